// The older physics games drawn headless at two screens into build/screenshots/ for people to
// look at: each at its start, mid-game and under its game-over panel. What a broken screen would
// change is checked: the game's own pictures show where they stand.
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/_____OLD___Games/Racing/Racing.hpp"
#include "Scenes/Games/___OLD/Bubbles.hpp"
#include "Scenes/Games/___OLD/Racing.hpp"
#include "legacy/physics_drivers.hpp"

namespace {

namespace fs = std::filesystem;
using Size = std::pair<int, int>;

std::string shotPath(const std::string& game, const char* moment, const Size& s) {
    const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(f);
    return (fs::weakly_canonical(f) / (game + "-" + moment + "-" + std::to_string(s.first) + "x" + std::to_string(s.second) + ".png")).string();
}

class PhysicsGamesScreens : public ::testing::TestWithParam<Size> {
protected:
    void shoot(legacytest::LegacyRun& run, const std::string& game, const char* moment) {
        EXPECT_TRUE(run.driver.screenshot(shotPath(game, moment, GetParam()))) << game << " " << moment;
    }
};

TEST_P(PhysicsGamesScreens, Bubbles) {
    legacytest::LegacyRun run{Scenes::Games::old::Bubbles::kSceneName, {GetParam().first, GetParam().second}};
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    run.advance(600);
    shoot(run, "bubbles", "start");
    legacytest::playBubbles(run, 12000);
    shoot(run, "bubbles", "mid");
    legacytest::playBubbles(run, 400000);
    ASSERT_GE(run.panelStars(), 1);
    run.advance(3000);
    shoot(run, "bubbles", "panel");
}

TEST_P(PhysicsGamesScreens, Racing) {
    legacytest::LegacyRun run{Scenes::Games::old::Racing::kSceneName, {GetParam().first, GetParam().second}};
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    auto* game = run.game<Classes::old_games::Racing::Racing>();
    run.advance(600);
    shoot(run, "racing", "start");
    run.advance(20000);
    shoot(run, "racing", "mid");
    for (int i = 0; i < 60 * 300 && run.panelStars() < 0; ++i) run.rt.step();
    ASSERT_GE(run.panelStars(), 1);
    EXPECT_TRUE(game->shown().finished);
    run.advance(3000);
    shoot(run, "racing", "panel");
}

INSTANTIATE_TEST_SUITE_P(Screens, PhysicsGamesScreens, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
