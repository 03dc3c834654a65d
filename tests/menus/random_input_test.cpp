// A seeded storm of taps, drags, back presses and system events over the landing, the menu,
// the header's pages, the candy game, the two rides, stand-in games and both interim scenes, on a start where
// interstitials are due. Nothing may crash or leak, and the app must always end up on a scene.
// Between two actions (no finger down), whenever the menu is current and no change runs, its
// banner slot is hidden and its row rests on a whole page unless a page tween is under way.
#include <cmath>
#include <set>

#include "Classes/GameConfig.hpp"
#include "Scenes/scene-stand-in-game.hpp"
#include "main.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;

// What is wrong with the settled menu, or nothing.
std::string settledMenuFault(AppStart& app) {
    if (app.current() != kMenu || app.scenes().isChanging()) return "";
    if (ctx().grayRect->isVisible) return "the banner slot shows over the menu";
    const auto* slider = app.slider();
    const double rest = -app.W() * (slider->currentPage() - 1);
    if (!slider->isTurning() && std::fabs(slider->row()->x - rest) > 1e-6)
        return "the row rests at " + std::to_string(slider->row()->x) + ", not on page " +
               std::to_string(slider->currentPage());
    return "";
}

TEST(RandomInput, NoSequenceBreaksTheMenusOrTheInterimScenes) {
    for (const std::uint64_t seed : {3u, 17u}) {
        SCOPED_TRACE(seed);
        TempFolder data;
        AppStart app(data.path(), {540, 960, "device", 4});
        registerStandInGames(app.scenes());
        app.plugin()->settings().autoCloseMs = 1500;  // advertisements close by themselves
        engine::Random dice(seed);
        engine::LogCapture quiet;
        std::set<std::string> visited;
        const double W = app.W(), H = app.H();
        for (int step = 0; step < 1500; ++step) {
            const double x = dice.unit() * W, y = dice.unit() * H;
            switch (dice.range(1, 10)) {
                case 1: case 2: case 3: case 4: app.driver.tap(x, y); break;
                case 5: case 6: app.driver.drag({x, y}, {dice.unit() * W, y}, 3, 50); break;
                case 7: app.driver.back(); break;
                case 8: app.driver.systemEvent(dice.range(1, 2) == 1 ? engine::SystemEventType::Suspend
                                                                     : engine::SystemEventType::Resume); break;
                default: app.driver.advance(dice.range(1, 600)); break;
            }
            visited.insert(app.current());
            const std::string fault = settledMenuFault(app);
            ASSERT_EQ(fault, "") << "after step " << step;
        }
        app.driver.advance(5000);
        EXPECT_FALSE(app.current().empty());
        EXPECT_FALSE(app.scenes().isChanging());
        for (const char* scene : {kMenu, "transition-helper-ADS", "replay-helper", "common.scene-more-apps",
                                  "Scenes.Games.CandyCatch", "Scenes.Games.RiverRide", "Scenes.Games.Space"})
            EXPECT_TRUE(visited.count(scene)) << "the storm got around to " << scene;
    }
}

}  // namespace
