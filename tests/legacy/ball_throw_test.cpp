// The ball-throw game through its host: the flick's impulses, the strikes by the lines crossed
// and the ledge, one strike a ball, the dinosaurs' outlines, the edge rule as written, a
// flick under way when the game is cleaned; and a run from the menu that aims at the walking
// dinosaurs for the twelve knock-outs.
#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Images/Games/ball-throw/dinopolygons.hpp"
#include "Classes/_____OLD___Games/BallThrow/BallThrow.hpp"
#include "Scenes/Games/___OLD/BallThrow.hpp"
#include "engine/Physics.hpp"
#include "engine/Tween.hpp"
#include "legacy/ball_throw_driver.hpp"

namespace {

using namespace Classes::old_games::BallThrow;

class BallThrowFixture : public ::testing::Test {
protected:
    BallThrow& game() { return *run.game<BallThrow>(); }
    Ball& ball() { return *game().stage().ball(); }
    engine::Physics& world() { return engine::physics(run.rt); }
    // The impulse the ball took, read back from its speed (newton seconds).
    engine::Vec2 impulse() {
        auto body = world().bodyOf(ball());
        const engine::Vec2 v = body->linearVelocity();
        return {v.x / world().scale() * body->mass(), v.y / world().scale() * body->mass()};
    }
    void flick(double dx, double dy) {
        run.driver.press(ball().x, ball().y);
        run.driver.release(ball().x + dx, ball().y + dy);
    }
    void fresh() {
        run.enter("Scenes.scene-main-menu");
        run.enter(Scenes::Games::old::BallThrow::kSceneName);
        run.advance(1300);  // the ball has come in
    }

    legacytest::LegacyRun run{Scenes::Games::old::BallThrow::kSceneName};
};

TEST_F(BallThrowFixture, TheFlicksImpulses) {
    struct Case {
        const char* what;
        double dx, dy;
        double ix, iyLow, iyHigh;
    };
    const Case cases[] = {
        {"no move", 0, 0, -5, -110, -75},
        {"300 up", 30, -300, 15, -150, -150},
        {"500 up, capped", 30, -500, 15, -150, -150},
        {"far sideways, capped", -400, -200, -50, -100, -100},
        {"a small vertical move", 40, 5, 20, -110, -75},
        {"down", 20, 100, 10, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        flick(c.dx, c.dy);
        ASSERT_TRUE(ball().wasThrown);
        const engine::Vec2 i = impulse();
        EXPECT_NEAR(i.x, c.ix, 0.01);
        EXPECT_GE(i.y, c.iyLow - 0.01);
        EXPECT_LE(i.y, c.iyHigh + 0.01);
        EXPECT_EQ(world().bodyOf(ball())->bodyType(), engine::BodyType::Dynamic);
    }
}

TEST_F(BallThrowFixture, AFlickDownDropsTheBallAndANewOneComes) {
    run.advance(1300);
    Ball* first = &ball();
    flick(0, 100);
    for (int i = 0; i < 300 && game().stage().ball() == first; ++i) run.advance(20);
    ASSERT_NE(game().stage().ball(), first);
    EXPECT_FALSE(ball().wasThrown);
    EXPECT_EQ(game().shown().knockedOut, 0);
}

// The flick's end is watched wherever it lands: over the home button it still throws.
TEST_F(BallThrowFixture, AFlickEndingOverTheHomeButtonStillThrows) {
    run.advance(1300);
    const auto home = run.scene()->homeButton()->contentBounds();
    run.driver.press(ball().x, ball().y);
    EXPECT_TRUE(game().shown().flicking);
    run.driver.release((home.xMin + home.xMax) / 2, (home.yMin + home.yMax) / 2);
    EXPECT_TRUE(ball().wasThrown);
    EXPECT_FALSE(game().shown().flicking);
    EXPECT_LT(impulse().y, 0) << "up, towards the button";
}

// Strikes by the highest line the ball crossed and the dinosaur's ledge; a ball strikes once.
TEST_F(BallThrowFixture, StrikesByTheLineCrossedAndTheLedge) {
    struct Case {
        int passedLevel, levelIndex;
        bool strikes;
    };
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, false}, {0, 2, false}, {1, 2, true}, {2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("passed " + std::to_string(c.passedLevel) + ", ledge " + std::to_string(c.levelIndex));
        fresh();
        Dino& dino = *game().stage().near().dino;
        dino.levelIndex = c.levelIndex;
        engine::rt().tweens().cancel(&dino);
        const int hits = run.plays("hit.mp3");
        ball().passedLevel = c.passedLevel;
        ball().wasThrown = true;
        auto body = world().bodyOf(ball());
        body->setBodyType(engine::BodyType::Dynamic);
        body->setGravityScale(0);
        ball().x = dino.x, ball().y = dino.y - 30;  // clear of the line above the ledge
        run.advance(50);
        EXPECT_EQ(ball().hasHit, c.strikes);
        EXPECT_EQ(dino.isOut, c.strikes);
        EXPECT_EQ(run.plays("hit.mp3"), hits + (c.strikes ? 1 : 0));
        if (!c.strikes) continue;
        // The same ball on the other dinosaur, which it could reach: no second strike.
        Dino& other = *game().stage().far().dino;
        engine::rt().tweens().cancel(&other);
        other.levelIndex = c.levelIndex;
        body->setLinearVelocity(0, 0);
        ball().x = other.x, ball().y = other.y - 50;
        run.advance(50);
        EXPECT_FALSE(other.isOut);
    }
}

// Each dinosaur's body is one convex outline, clockwise on screen, inside its double-resolution
// frame (180 x 200) and covering most of it, so that a ball meets what it sees.
TEST(BallThrowRules, TheDinosaurOutlinesFitTheirFrames) {
    const auto shapes = Assets::Images::Games::ball_throw::dinopolygons::physicsData();
    ASSERT_EQ(shapes.data.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
        const std::string frame = "dino_" + std::to_string(k);
        SCOPED_TRACE(frame);
        ASSERT_NE(shapes.body(frame), nullptr);
        ASSERT_EQ(shapes.body(frame)->size(), 1u);
        const auto& s = shapes.body(frame)->front().shape;
        const std::size_t n = s.size() / 2;
        double area2 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n, m = (i + 2) % n;
            EXPECT_LE(std::abs(s[2 * i]), 90);
            EXPECT_LE(std::abs(s[2 * i + 1]), 100);
            const double cross = (s[2 * j] - s[2 * i]) * (s[2 * m + 1] - s[2 * j + 1]) - (s[2 * j + 1] - s[2 * i + 1]) * (s[2 * m] - s[2 * j]);
            EXPECT_GT(cross, 0) << "convex, clockwise";
            area2 += s[2 * i] * s[2 * j + 1] - s[2 * j] * s[2 * i + 1];
        }
        EXPECT_GT(area2 / 2, 0.6 * 180 * 200) << "covers most of the frame";
    }
    const auto atPlay = Assets::Images::Games::ball_throw::dinopolygons::physicsData(1.25 * 0.5);
    EXPECT_DOUBLE_EQ(atPlay.body("dino_1")->front().shape[0], -40 * 0.625);
}

// The edge rule as written: a mirrored dinosaur within 100 of the right edge turns about and
// walks out, then turns back, between the same two places for good.
TEST_F(BallThrowFixture, TheEdgeRuleAsWritten) {
    const double W = run.rt.content().width;
    Dino& dino = *game().stage().far().dino;
    run.advance(1000);  // risen
    engine::rt().tweens().cancel(&dino);
    const double start = std::ceil(W - 100) + 1;
    dino.x = start;
    dino.xScale = -std::abs(dino.xScale);
    dino.move();
    double least = 1e9, most = -1e9;
    for (int i = 0; i < 1500; ++i) {
        run.advance(20);
        least = std::min(least, dino.x);
        most = std::max(most, dino.x);
    }
    EXPECT_NEAR(least, start, 0.01);
    EXPECT_NEAR(most, start + 100, 0.01) << "out past the right edge and back";
}

// Cleaning the game (the host's hide) while a finger is on the ball removes the flick's
// screen-wide listener: the finger lifted later throws nothing and touches nothing removed.
TEST_F(BallThrowFixture, CleanDuringAFlick) {
    run.advance(1300);
    run.driver.press(ball().x, ball().y);
    ASSERT_TRUE(game().shown().flicking);
    run.driver.back();  // the pause panel
    run.driver.back();  // home, with the panel open
    run.advance(1500);
    EXPECT_EQ(run.current(), "Scenes.scene-main-menu");
    run.driver.release(100, 100);
    run.advance(100);
    run.driver.tap(100, 100);
    run.advance(100);
}

TEST_F(BallThrowFixture, TheHostsRow) {
    EXPECT_TRUE(world().isRunning()) << "the game started it";
    EXPECT_EQ(game().stage().near().dino->levelIndex, 1);
    EXPECT_EQ(game().stage().far().dino->levelIndex, 2);
    EXPECT_LT(game().stage().far().dino->xScale, 0) << "the far one mirrored";
    EXPECT_LT(run.scene()->homeButton()->y, 200) << "at the top";
    run.driver.back();
    ASSERT_NE(run.scene()->pausePanel(), nullptr);
    EXPECT_TRUE(game().isPaused());
    EXPECT_TRUE(world().isRunning()) << "the pause leaves the world running";
    run.driver.back();
    run.advance(1500);
    EXPECT_FALSE(world().hasWorld()) << "the hide stops it";
}

// A seeded run from the menu: the driver aims at the walking dinosaurs until twelve are out.
TEST(BallThrowRun, AimingAtTheDinosaursKnocksOutTwelve) {
    legacytest::LegacyRun run{Scenes::Games::old::BallThrow::kSceneName};
    auto* game = run.game<BallThrow>();
    ASSERT_NE(game, nullptr);
    const int flicks = legacytest::playBallThrow(run, 600000);
    std::string dinos;
    for (const auto& d : game->shown().dinos)
        dinos += " (" + std::to_string(d.at.x) + "," + std::to_string(d.at.y) + " home " + std::to_string(d.homeY) + " out " + std::to_string(d.out) + ")";
    ASSERT_GE(run.panelStars(), 1) << flicks << " flicks, " << game->shown().knockedOut << " out" << dinos << " waiting " << game->shown().ballWaiting
                                   << " ball " << game->shown().ball.x << "," << game->shown().ball.y;
    EXPECT_EQ(game->shown().knockedOut, 12);
    const int seconds = BallThrow::secondsOf(game->playedMs());
    EXPECT_EQ(run.panelStars(), kStars.starsFor(seconds)) << seconds << " s";
    std::printf("ball throw: %d flicks, %d s, %d stars\n", flicks, seconds, run.panelStars());
    run.replayThenHome();
}

}  // namespace
