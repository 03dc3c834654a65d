// A seeded storm of taps, drags, back presses and system events over the landing, the menu,
// the header's pages, the candy game, stand-in games and both interim scenes, on a start where
// interstitials are due. Nothing may crash or leak, and the app must always end up on a scene.
#include <set>

#include "Classes/GameConfig.hpp"
#include "Scenes/scene-stand-in-game.hpp"
#include "main.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;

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
        }
        app.driver.advance(5000);
        EXPECT_FALSE(app.current().empty());
        EXPECT_FALSE(app.scenes().isChanging());
        for (const char* scene : {kMenu, "transition-helper-ADS", "replay-helper", "common.scene-more-apps",
                                  "Scenes.Games.CandyCatch"})
            EXPECT_TRUE(visited.count(scene)) << "the storm got around to " << scene;
    }
}

}  // namespace
