// The older physics games drawn headless at two screens into build/screenshots/ for people to
// look at: each at its start, mid-game and under its game-over panel, and the dinosaurs of the
// ball-throw game with their bodies drawn over them. What a broken screen would
// change is checked: the game's own pictures show where they stand.
#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Images/Games/ball-throw/BallThrow.hpp"
#include "Assets/Images/Games/ball-throw/dinopolygons.hpp"
#include "Classes/_____OLD___Games/Racing/Racing.hpp"
#include "Scenes/Games/___OLD/BallThrow.hpp"
#include "engine/Shapes.hpp"
#include "legacy/ball_throw_driver.hpp"
#include "Scenes/Games/___OLD/Bubbles.hpp"
#include "Scenes/Games/___OLD/Racing.hpp"
#include "legacy/physics_drivers.hpp"

namespace {

namespace fs = std::filesystem;
using Size = std::pair<int, int>;

// Builds names such as bubbles-start-540x960.png and creates the folder on first use; a folder
// that already exists is no error.
std::string shotPath(const std::string& game, const char* moment, const Size& s) {
    const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(f);
    // The path is made canonical after the folder exists, which takes the ".." out of it.
    return (fs::weakly_canonical(f) / (game + "-" + moment + "-" + std::to_string(s.first) + "x" + std::to_string(s.second) + ".png")).string();
}

class PhysicsGamesScreens : public ::testing::TestWithParam<Size> {
protected:
    // A failed picture is reported without ending the test, so the later moments are still played
    // and drawn.
    void shoot(legacytest::LegacyRun& run, const std::string& game, const char* moment) {
        EXPECT_TRUE(run.driver.screenshot(shotPath(game, moment, GetParam()))) << game << " " << moment;
    }
};

TEST_P(PhysicsGamesScreens, Bubbles) {
    legacytest::LegacyRun run{Scenes::Games::old::Bubbles::kSceneName, {GetParam().first, GetParam().second}};
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    run.advance(600);
    shoot(run, "bubbles", "start");
    // Plays at most 12 s, in steps of 17 ms with a push tried every 510 ms, and returns early if
    // the panel appears. The longer call below carries on with the same game.
    legacytest::playBubbles(run, 12000);
    shoot(run, "bubbles", "mid");
    legacytest::playBubbles(run, 400000);
    // The star count is negative while no panel stands, so this also proves that the game ended
    // within the time allowed.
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
    // The race needs no input, so stepping is enough. The limit is 18000 steps, five minutes at 60
    // a second, and keeps a race that never ends from hanging the test.
    for (int i = 0; i < 60 * 300 && run.panelStars() < 0; ++i) run.rt.step();
    ASSERT_GE(run.panelStars(), 1);
    EXPECT_TRUE(game->shown().finished);
    run.advance(3000);
    shoot(run, "racing", "panel");
}

TEST_P(PhysicsGamesScreens, BallThrow) {
    legacytest::LegacyRun run{Scenes::Games::old::BallThrow::kSceneName, {GetParam().first, GetParam().second}};
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    run.advance(1500);
    shoot(run, "ball-throw", "start");
    auto* game = run.game<Classes::old_games::BallThrow::BallThrow>();
    // Plays in slices of 17 ms so that the count of knocked-out dinosaurs is read between them and
    // the loop stops at five, for a picture with some down and some standing.
    for (int i = 0; i < 3000 && game->shown().knockedOut < 5; ++i) legacytest::playBallThrow(run, 17);
    // Goes on, for at most 30 slices, until a flick has begun or the ball no longer waits, so that
    // the 300 ms below fall in a throw.
    for (int i = 0; i < 30 && !game->shown().flicking && game->shown().ballWaiting; ++i) legacytest::playBallThrow(run, 17);
    run.advance(300);  // the ball in flight
    shoot(run, "ball-throw", "mid");
    legacytest::playBallThrow(run, 400000);
    ASSERT_GE(run.panelStars(), 1);
    run.advance(3000);
    shoot(run, "ball-throw", "panel");
}

// The six dinosaurs with their bodies' outlines drawn over them, for people to look at.
TEST_P(PhysicsGamesScreens, BallThrowDinosaurOutlines) {
    // The sheet is laid out in fixed positions, so a second screen size would add nothing.
    if (GetParam().first != 540) GTEST_SKIP() << "one picture is enough";
    legacytest::LegacyRun run{"Scenes.scene-main-menu", {GetParam().first, GetParam().second}};
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    auto sheet = engine::newGroup(nullptr);
    engine::placeNew(sheet, nullptr);
    auto backdrop = engine::newRect(sheet.get(), 0, 0, run.rt.content().width, run.rt.content().height);
    // With its anchor at the top left corner the rectangle covers the screen from 0, 0 instead of
    // being centred on that point.
    backdrop->anchorX = backdrop->anchorY = 0;
    backdrop->setFillColor(engine::Color::white());
    const double scale = 1.5;  // of the frame; the outlines are at double resolution
    // Half the picture's scale, because the outlines have twice its resolution: a point 50 units
    // out in the picture is 100 in the outline, and both land at 75.
    const auto shapes = Assets::Images::Games::ball_throw::dinopolygons::physicsData(scale / 2);
    for (int k = 1; k <= 6; ++k) {
        const std::string frame = "dino_" + std::to_string(k);
        auto dino = Assets::Images::Games::ball_throw::BallThrow().image(sheet.get(), frame);
        // The outline points are added to the dinosaur's x and y below, so the picture has to be
        // centred there for the two to match.
        dino->anchorX = dino->anchorY = 0.5;
        dino->xScale = dino->yScale = scale;
        // Three columns at x 90, 243 and 396 and two rows at y 250 and 550; dinosaur 5, for
        // example, stands at 243, 550.
        dino->x = 90 + ((k - 1) % 3) * 153, dino->y = 250 + ((k - 1) / 3) * 300;
        for (const auto& f : *shapes.body(frame)) {
            std::vector<engine::Vec2> pts;
            // The shape is a flat list of x and y in turn; testing i + 1 keeps the read inside the
            // list even if its length is odd.
            for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) pts.push_back({dino->x + f.shape[i], dino->y + f.shape[i + 1]});
            for (std::size_t i = 0; i < pts.size(); ++i) {
                // The remainder joins the last point to the first and so closes the outline: of
                // four points, point 3 runs back to point 0.
                const auto& to = pts[(i + 1) % pts.size()];
                auto l = engine::newLine(sheet.get(), pts[i].x, pts[i].y, to.x, to.y);
                l->strokeWidth = 2;
                l->setStrokeColor(engine::Color::rgb255(230, 0, 60));
            }
        }
    }
    run.rt.step();
    EXPECT_TRUE(run.driver.screenshot(shotPath("ball-throw-dino-outlines", "sheet", GetParam())));
    sheet->removeSelf();
}

// The name generator ends each test's name with its size, such as 540x960, in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Screens, PhysicsGamesScreens, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
