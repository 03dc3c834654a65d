// The washing game played from the main menu, seeded: the scene entered by its name, the
// stains scrubbed, the foam rinsed, the game-over panel with the stars for the seconds counted,
// then Replay (a fresh game) and Home. At two screens, with pictures at the start, mid-game
// and at the panel in build/screenshots/ for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "legacy/washing_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using washingtest::kChangeOverMs;
using washingtest::kSuccessMs;
constexpr const char* kMenu = "Scenes.scene-main-menu";

std::string shotPath(const std::string& what, const gametest::Screen& s) {
    const fs::path folder = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(folder);
    return (folder / ("washing-" + what + "-" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png")).string();
}

class WashingRoadFixture : public ::testing::TestWithParam<gametest::Screen> {};

TEST_P(WashingRoadFixture, FromTheMenuToItsStarsThenReplayAndHome) {
    const gametest::Screen screen = GetParam();
    washingtest::WashingRun w(screen);
    w.run.testAds();  // no interstitial on the ways out
    const bool pictures = w.run.driver.attachRenderer();
    auto shoot = [&](const char* what) {
        if (pictures) EXPECT_TRUE(w.run.driver.screenshot(shotPath(what, screen)));
    };
    ASSERT_EQ(w.run.current(), kMenu);
    w.enter();
    ASSERT_NE(w.game(), nullptr);
    shoot("start");
    w.holdSpongeOver(0, 21);
    shoot("scrubbing");
    w.releaseSponge();
    w.scrubAllClean();
    w.run.advance(kChangeOverMs + 100);
    w.grabHoseAndMove();
    w.run.advance(300);
    shoot("rinsing");
    for (int guard = 0; guard < 200 && w.view().foamPieces > 0; ++guard) w.run.advance(50);
    w.releaseHose();
    w.run.advance(kSuccessMs - 1000);
    shoot("sparkles");
    w.run.advance(1100);
    auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(w.scene()->gameOverPanel());
    ASSERT_NE(panel, nullptr);
    const int seconds = w.view().seconds;
    EXPECT_EQ(panel->stars, Classes::old_games::Washing::kStarLimits.starsFor(seconds)) << seconds << " s";
    EXPECT_EQ(panel->stars, 3) << "played well, it takes " << seconds << " s";
    w.run.advance(3000);
    shoot("panel");
    EXPECT_TRUE(w.everyLoopStopped());

    const std::weak_ptr<washingtest::Washing> first = w.game()->selfAs<washingtest::Washing>();
    ASSERT_NE(panel->button("Replay"), nullptr);
    w.run.tap(*panel->button("Replay"));
    w.run.advance(1500);
    ASSERT_EQ(w.run.current(), Scenes::Games::old::Washing::kSceneName);
    ASSERT_NE(w.game(), nullptr);
    EXPECT_TRUE(first.expired()) << "the game left is gone, this one is fresh";
    EXPECT_EQ(w.view().foamPieces, 0);
    EXPECT_FALSE(w.view().stains[0].clean);
    w.run.advance(3500);
    ASSERT_TRUE(w.run.driver.tapObject("btn-home"));
    w.run.advance(1200);
    auto* pause = w.scene()->pausePanel();
    ASSERT_NE(pause, nullptr);
    w.run.tap(*pause->button("Home"));
    w.run.advance(1500);
    EXPECT_EQ(w.run.current(), kMenu);
}

INSTANTIATE_TEST_SUITE_P(Screens, WashingRoadFixture, ::testing::Values(gametest::Screen{540, 960}, gametest::Screen{768, 1024}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
