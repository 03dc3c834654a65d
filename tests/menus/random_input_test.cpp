// A seeded storm of taps, drags, back presses and system events over the landing, the menu,
// the header's pages, the games built so far, stand-ins and both interim scenes, on a start where
// interstitials are due; a second one over the grown-ups' pages and a third over the older games. Nothing may crash or leak, and the app must always end up on a scene.
// Between two actions (no finger down), whenever the menu is current and no change runs, its
// banner slot is hidden and its row rests on a whole page unless a page tween is under way.
#include <cmath>
#include <set>

#include "Classes/GameConfig.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"
#include "Scenes/scene-stand-in-game.hpp"
#include "common/scene-parents.hpp"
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
        for (int step = 0; step < 2500; ++step) {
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
                                  "Scenes.Games.CandyCatch", "Scenes.Games.Pinball", "Scenes.Games.Cleaning", "Scenes.Games.Running", "Scenes.Games.JumpUp", "Scenes.Games.Jump", "Scenes.Games.FruitTube", "Scenes.Games.FruitNinja", "Scenes.Games.Color", "Scenes.Games.IceCream", "Scenes.Games.RiverRide", "Scenes.Games.Space"})
            EXPECT_TRUE(visited.count(scene)) << "the storm got around to " << scene;
    }
}

// The older games no screen leads to, entered by name from the menu whenever the storm is back
// there. Their panels' Home, Replay and Next, the back key and stray touches must always lead
// back to a scene, and the menu must settle as it does after a live game.
TEST(RandomInput, NoSequenceBreaksTheOlderGames) {
    std::vector<std::string> built;
    for (const auto& row : Scenes::Games::old::declaredLegacyGames())
        if (row.build) built.push_back(row.scene);
    if (built.empty()) GTEST_SKIP() << "no older game is built";
    std::set<std::string> visited;  // over both seeds
    for (const std::uint64_t seed : {7u, 29u}) {
        SCOPED_TRACE(seed);
        TempFolder data;
        AppStart app(data.path());
        engine::Random dice(seed);
        engine::LogCapture quiet;
        const double W = app.W(), H = app.H();
        for (int step = 0; step < 1500; ++step) {
            if (!app.scenes().isChanging() && app.current() == kMenu)
                app.scenes().gotoScene(built[dice.range(0, static_cast<int>(built.size()) - 1)]);
            const double x = dice.unit() * W, y = dice.unit() * H;
            switch (dice.range(1, 10)) {
                case 1: case 2: case 3: case 4: app.driver.tap(x, y); break;
                case 5: case 6: app.driver.drag({x, y}, {dice.unit() * W, dice.unit() * H}, 4, 60); break;
                case 7: app.driver.back(); break;
                default: app.driver.advance(dice.range(1, 900)); break;
            }
            visited.insert(app.current());
            ASSERT_EQ(settledMenuFault(app), "") << "after step " << step;
        }
        app.driver.advance(5000);
        EXPECT_FALSE(app.current().empty());
        EXPECT_FALSE(app.scenes().isChanging());
    }
    for (const auto& scene : built) EXPECT_TRUE(visited.count(scene)) << "the storms got around to " << scene;
}

// What is wrong with a settled grown-ups' page, or nothing: its back handler alone on the
// stack (the privacy page's close above it while that is open), one page shown.
std::string settledGrownUpsFault(AppStart& app) {
    const std::string& scene = app.current();
    const bool parents = scene == "common.scene-parents" || scene == "common.scene-parents2";
    if ((!parents && scene != "common.scene-more-apps") || app.scenes().isChanging()) return "";
    const std::size_t expected = app.scenes().overlayName().empty() ? 1 : 2;
    if (ctx().backbutton->size() != expected)
        return "the back-key stack holds " + std::to_string(ctx().backbutton->size()) + " on " + scene;
    if (!parents) return "";
    const auto* page = dynamic_cast<const common::scene_parents::ParentsScene*>(app.scenes().currentScene());
    int shown = 0;
    for (const auto& p : page->pages()) shown += p->isVisible;
    return shown == 1 ? "" : std::to_string(shown) + " pages shown";
}

const char* const kGrownUpsButtons[] = {
    "tab-info", "tab-heart", "tab-plus", "tab-more", "parents-privacy", "parents-back", "privacy-close",
    "spot-about-mail", "spot-rate", "spot-search", "spot-connect-mail", "spot-social", "slide-next",
    "slide-previous", "more-apps-back", "banner-org.tinyplay.music",
};

TEST(RandomInput, NoSequenceBreaksTheGrownUpsPages) {
    const char* const entries[] = {"common.scene-parents", "common.scene-more-apps", "common.scene-parents2"};
    for (const std::uint64_t seed : {5u, 23u}) {
        SCOPED_TRACE(seed);
        TempFolder data;
        AppStart app(data.path());
        engine::Random dice(seed);
        engine::LogCapture quiet;
        std::set<std::string> visited;
        const double W = app.W(), H = app.H();
        for (int step = 0; step < 1200; ++step) {
            // Back on a screen that is not the grown-ups': enter one of them again.
            if (!app.scenes().isChanging() && (app.current() == kLanding || app.current() == kMenu))
                app.scenes().gotoScene(entries[dice.range(0, 2)], {engine::SceneEffect::SlideRight, 400});
            const double x = dice.unit() * W, y = dice.unit() * H;
            switch (dice.range(1, 10)) {
                case 1: case 2: case 3: case 4: app.driver.tap(x, y); break;
                case 5: {  // a tap on one of the pages' own buttons, where it shows
                    const char* name = kGrownUpsButtons[dice.range(0, std::size(kGrownUpsButtons) - 1)];
                    if (app.driver.findObject(name)) app.driver.tapObject(name);
                    break;
                }
                case 6: case 7: app.driver.drag({x, y}, {dice.unit() * W, y}, 3, 50); break;
                case 8: app.driver.back(); break;
                default: app.driver.advance(dice.range(1, 600)); break;
            }
            visited.insert(app.current());
            if (!app.scenes().overlayName().empty()) visited.insert(app.scenes().overlayName());
            ASSERT_EQ(settledGrownUpsFault(app), "") << "after step " << step;
        }
        for (const char* scene : {"common.scene-parents", "common.scene-parents2", "common.scene-more-apps", "scene-privacy"})
            EXPECT_TRUE(visited.count(scene)) << "the storm got around to " << scene;
    }
}

}  // namespace
