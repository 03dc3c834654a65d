// The feeding and falling-food games in a real window: each entered by the script's scene line
// and played by the script's own touches (three foods dragged beside the mouth; the right arrow
// held),
// then paused with the back key, so that the window comes to rest on what the headless run of
// the same script shows; Escape on the pause panel then goes home there too.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "window_fixture.hpp"
#include "Scenes/Games/___OLD/Falling.hpp"
#include "Scenes/Games/___OLD/Feed.hpp"
#include "legacy/food_games_run.hpp"

namespace {

using namespace windowtest;

std::string at(engine::Vec2 v) { return std::to_string(v.x) + " " + std::to_string(v.y); }

// The slots of the first set and the mouth, found in a run of this process on the same screen:
// each food is dragged beside the mouth and goes back, the eyes following the finger. (A food
// eaten would throw crumbs, whose emitter reseeds the app's generator from the wall clock, and
// the two runs would part.)
std::string feedingMoves() {
    foodgames::FeedingRun play(Scenes::Games::old::Feed::kSceneName, {kScreenW, kScreenH});
    std::ostringstream moves;
    if (!foodgames::feedingSetIn(play)) return {};
    const auto v = play.game()->shown();
    const engine::Vec2 beside{v.mouth.xMin - 70, (v.mouth.yMin + v.mouth.yMax) / 2};
    for (const auto& food : v.foods) moves << "drag " << at(food.centre) << " " << at(beside) << " 300\nwait 800\n";
    return moves.str();
}

std::string fallingMoves() {
    foodgames::FallingRun play(Scenes::Games::old::Falling::kSceneName, {kScreenW, kScreenH});
    const engine::Vec2 right = foodgames::centreOf(play.game()->shown().rightZone);
    return "press " + at(right) + "\nwait 2000\nrelease " + at(right) + "\nwait 1000\n";
}

class CareGamesWindow : public RealWindowFixture {
protected:
    void playInAWindow(const std::string& scene, const std::string& moves, double settleMs);
};

void CareGamesWindow::playInAWindow(const std::string& scene, const std::string& moves, double settleMs) {
    ASSERT_FALSE(moves.empty()) << "the places were not found";
    const std::string script = "wait 500\nscene Scenes.scene-main-menu\nwait 500\nscene " + scene + "\nwait 4500\n" + moves + "back\n";
    const HeadlessFrames frames(dir, script + "wait " + std::to_string(settleMs) + "\nscreenshot paused.png\nback\nwait 2500\nscreenshot menu.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path file = dir / "window-script.txt";
    std::ofstream(file) << script;
    WindowedApp app(*x, dir, {"--script", file.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["paused.png"], "paused", kExact)) << "the game played and paused as headless";
    x->key("Escape");
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact)) << "Escape on the pause panel goes home";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

TEST_F(CareGamesWindow, TheFeedingGamePlaysByTheScriptAndPausesAsHeadless) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    // The request closes and the next one begins during the pause: its moves wait for resume.
    playInAWindow(Scenes::Games::old::Feed::kSceneName, feedingMoves(), 9000);
}

TEST_F(CareGamesWindow, TheFallingGamePlaysByTheScriptAndPausesAsHeadless) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    playInAWindow(Scenes::Games::old::Falling::kSceneName, fallingMoves(), 5000);
}

}  // namespace
