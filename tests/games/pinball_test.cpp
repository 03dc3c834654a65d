// The table ball on its scene: the board at four ratios with its walls, goals, paddles and
// bumpers; the ball's body; the push a contact's end gives and the damping by speed; push-offs
// over seeds; goals counted once; the tenth goal and its stars; a pause inside a goal's pause;
// the computer's paddle; the child's paddle on the arrows, and after clean; one seed, one game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/Games/Pinball/Pinball.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Text.hpp"
#include "engine/Value.hpp"
#include "games/game_fixture.hpp"
#include "Scenes/Games/Pinball.hpp"

namespace {

using Classes::Games::Pinball::Ball;
using Classes::Games::Pinball::Pinball;
using Classes::Games::Pinball::Player;
constexpr double kFrameMs = 1000.0 / 60;

class PinballFixture : public ::testing::Test {
protected:
    explicit PinballFixture(gametest::Screen screen = {}, std::uint64_t seed = 5)
        : run(screen, gametest::GameRun::defaultPrefs(), seed) {
        run.enter(Scenes::Games::Pinball::kSceneName);
        game().addEventListener("onGameEnd", [this](engine::Event& e) {
            ends.push_back({run.rt.now(), e["stars"].get<int>()});
            return false;
        });
    }

    Pinball& game() { return *dynamic_cast<Pinball*>(run.gameScene()->game()); }
    engine::Physics& world() { return engine::physics(run.rt); }
    double W() { return run.rt.content().width; }
    double H() { return run.rt.content().height; }
    double L() { return game().table()->getMaxLeft(); }
    double R() { return game().table()->getMaxRight(); }
    double T() { return game().table()->getGoal1Position(); }
    double B() { return game().table()->getGoal2Position(); }
    int goals() { return game().childScore() + game().computerScore(); }

    // Frames until the ball is in play again after a goal (or at once when it is).
    void waitForPlay() {
        for (int i = 0; i < 400 && (world().isPaused() || game().ball()->hasCollided); ++i) run.advance(kFrameMs);
        ASSERT_FALSE(world().isPaused());
    }
    // Both paddles out of the way at the left, the computer's still.
    void paddlesAside() {
        run.rt.tweens().cancel(game().enemyPaddle());
        game().enemyPaddle()->x = L() + 61;
        game().playerPaddle()->x = L() + 61;
    }
    // The ball (and its look) just in front of a goal, flying straight at it.
    void shootAt(bool topGoal, double speed = 400) {
        Ball& ball = *game().ball();
        const double y = topGoal ? T() + 27.5 + 30 : B() - 27.5 - 30;
        for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(&ball), ball.look()}) {
            o->x = W() / 2, o->y = y;
            if (auto body = world().bodyOf(*o)) body->setLinearVelocity(0, topGoal ? -speed : speed);
        }
    }
    // Frames until the score changes; the time it did.
    double untilAGoal(int frames = 120) {
        const int before = goals();
        for (int i = 0; i < frames && goals() == before; ++i) run.advance(kFrameMs);
        EXPECT_EQ(goals(), before + 1);
        return run.rt.now();
    }
    std::string labelText(const Classes::Games::Pinball::ScoreText* label) { return label->label()->mainText()->text(); }

    gametest::GameRun run;
    struct End {
        double at;
        int stars;
    };
    std::vector<End> ends;
};

// --- the board ------------------------------------------------------------------------------

struct BoardCase {
    gametest::Screen screen;
    double ratio, boardHeight;
};

class PinballBoardFixture : public PinballFixture, public ::testing::WithParamInterface<BoardCase> {
protected:
    PinballBoardFixture() : PinballFixture(GetParam().screen) {}
};

TEST_P(PinballBoardFixture, TheBoardAndItsPiecesAreWhereTheRatioPutsThem) {
    const BoardCase& c = GetParam();
    ASSERT_DOUBLE_EQ(ctx().aspectRatio, c.ratio);
    const double bw = 447.6, bh = c.boardHeight;
    EXPECT_NEAR(L(), (W() - bw) / 2, 1e-6);
    EXPECT_NEAR(T(), (H() - bh) / 2 - 10 + 40, 1e-6);
    EXPECT_NEAR(R() - L(), bw, 1e-6);
    EXPECT_NEAR(B() - T(), bh, 1e-6);

    // Walls along the rails, in content units.
    const auto box = [](const engine::DisplayObject* o) { return o->contentBounds(); };
    const auto* table = game().table();
    const struct { const char* name; double x0, x1, y0, y1; } walls[] = {
        {"lwall", L(), L() + 15, T(), B()},
        {"rwall", R() - 15, R(), T(), B()},
        {"uwall", L(), R(), T() + 5, T() + 20},
        {"dwall", L(), R(), B() - 25, B() - 5},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(walls[i].name);
        const engine::Bounds b = box(table->wall(i));
        EXPECT_EQ(table->wall(i)->name, walls[i].name);
        EXPECT_EQ(table->wall(i)->data().value("myName", ""), "wall");
        EXPECT_NEAR(b.xMin, walls[i].x0, 1e-6);
        EXPECT_NEAR(b.xMax, walls[i].x1, 1e-6);
        EXPECT_NEAR(b.yMin, walls[i].y0, 1e-6);
        EXPECT_NEAR(b.yMax, walls[i].y1, 1e-6);
        ASSERT_TRUE(world().bodyOf(*table->wall(i)));
    }
    // Goals: T to T + 27.5 and B - 27.5 to B, 170 wide; the paddles 25 inside them.
    EXPECT_NEAR(box(game().topGoal()).yMin, T(), 1e-6);
    EXPECT_NEAR(box(game().topGoal()).yMax, T() + 27.5, 1e-6);
    EXPECT_NEAR(box(game().bottomGoal()).yMin, B() - 27.5, 1e-6);
    EXPECT_NEAR(box(game().bottomGoal()).yMax, B(), 1e-6);
    EXPECT_NEAR(box(game().bottomGoal()).xMax - box(game().bottomGoal()).xMin, 170, 1e-6);
    // (The paddles' bodies write their places back in single precision.)
    EXPECT_NEAR(box(game().enemyPaddle()).yMin, T() + 52.5, 1e-3);
    EXPECT_NEAR(box(game().playerPaddle()).yMin, B() - 80, 1e-3);
    EXPECT_NEAR(game().playerPaddle()->x, W() / 2, 1e-3);
    // Bumpers at a quarter and three quarters across, 40 below the middle of the declared height.
    const double C = run.rt.content().declaredHeight / 2;
    EXPECT_NEAR(game().bumper(0)->x, W() / 4, 1e-6);
    EXPECT_NEAR(game().bumper(1)->x, 3 * W() / 4, 1e-6);
    EXPECT_NEAR(game().bumper(0)->y, C + 40, 1e-6);
    // Labels just outside the board; arrows 10 from the bottom corners, their touch areas twice
    // their size.
    const engine::Bounds child = box(game().childLabel()), computer = box(game().computerLabel());
    EXPECT_NEAR((child.yMin + child.yMax) / 2, B() + (child.yMax - child.yMin) / 2, 1.5);
    EXPECT_NEAR((computer.yMin + computer.yMax) / 2, T() - (child.yMax - child.yMin) / 2, 1.5);
    const engine::Bounds left = box(game().arrow(false)), right = box(game().arrow(true));
    EXPECT_NEAR(left.xMin, 10, 1e-6);
    EXPECT_NEAR(left.xMax, 190, 1e-6);
    EXPECT_NEAR(left.yMin, H() - 122.5, 1e-6);
    EXPECT_NEAR(left.yMax, H() - 10, 1e-6);
    EXPECT_NEAR(right.xMin, W() - 190, 1e-6);
    EXPECT_NEAR(right.xMax, W() - 10, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PinballBoardFixture,
                         ::testing::Values(BoardCase{{768, 1024}, 1.3, 520.3}, BoardCase{{540, 960}, 1.7, 520.3},
                                           BoardCase{{540, 1000}, 1.8, 662.2}, BoardCase{{540, 1080}, 2.0, 662.2}),
                         [](const auto& info) {
                             return std::to_string(info.param.screen.width) + "x" + std::to_string(info.param.screen.height);
                         });

// --- the ball -----------------------------------------------------------------------------------

TEST(PinballShapes, TheBallsSmallPiecesStayInItsBodyWithNoMessage) {
    engine::LogCapture log;
    gametest::GameRun run;
    run.enter(Scenes::Games::Pinball::kSceneName);
    auto& game = *dynamic_cast<Pinball*>(run.gameScene()->game());
    engine::Physics& world = engine::physics(run.rt);
    world.pause();
    Ball& ball = *game.ball();
    EXPECT_EQ(world.bodyOf(ball)->fixtureCount(), 6);
    // Inside fixtures 5 and 6 only (the picture's centre lies 2.1 below the ball's anchor).
    const double cx = ball.x, cy = ball.y + 28 * (0.5 - Ball::kAnchorY);
    for (const engine::Vec2 p : {engine::Vec2{10.83, 8.17}, engine::Vec2{-10.33, 8.67}}) {
        const auto found = world.objectsAt(cx + p.x, cy + p.y);
        EXPECT_NE(std::find_if(found.begin(), found.end(), [&](const auto& o) { return o.get() == &ball; }), found.end())
            << "no ball fixture at " << p.x << ", " << p.y;
    }
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("physics"), std::string::npos) << line;
}

TEST(PinballContacts, AContactsEndPushesAtLeastFiftyAcrossTimesItsShare) {
    const struct Case {
        double component, atWall, atPaddle;
    } cases[] = {{30, 2.5, 4}, {-400, -20, -32}, {0, 2.5, 4}, {50, 2.5, 4}, {-49, -2.5, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        EXPECT_DOUBLE_EQ(Ball::contactForce({c.component, 0}, false).x, c.atWall);
        EXPECT_DOUBLE_EQ(Ball::contactForce({0, c.component}, true).y, c.atPaddle);
    }
}

TEST_F(PinballFixture, TheDampingFollowsTheFastestComponentEachFrame) {
    const struct Case {
        double vx, vy, damping;
    } cases[] = {{299, 0, 0}, {0, -300, 1}, {-600, 100, 2}, {100, 950, 3}};
    Ball& ball = *game().ball();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vx) + ", " + std::to_string(c.vy));
        EXPECT_DOUBLE_EQ(Ball::dampingFor({c.vx, c.vy}), c.damping);
    }
    world().pause();
    ball.body()->setLinearVelocity(0, 650);
    run.advance(kFrameMs);
    EXPECT_DOUBLE_EQ(ball.body()->linearDamping(), 2);
    ball.body()->setLinearVelocity(120, -30);
    run.advance(kFrameMs);
    EXPECT_DOUBLE_EQ(ball.body()->linearDamping(), 0);
}

// Over seeds the first push is (30, 20), (20, 30) or (30, 30) newtons for one step: 75 to 115
// units per second along each axis, always to the right and down.
TEST(PinballPushOffs, EveryFirstPushGoesRightAndDown) {
    std::set<int> kinds;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        gametest::GameRun run({}, gametest::GameRun::defaultPrefs(), seed);
        run.enter(Scenes::Games::Pinball::kSceneName);
        const engine::Vec2 v = dynamic_cast<Pinball*>(run.gameScene()->game())->ball()->body()->linearVelocity();
        EXPECT_GT(v.x, 60);
        EXPECT_GT(v.y, 60);
        EXPECT_LT(v.x, 130);
        EXPECT_LT(v.y, 130);
        kinds.insert(static_cast<int>(std::lround(10 * v.x / v.y)));
    }
    EXPECT_EQ(kinds.size(), 3u) << "the three pushes should all come up";
}

TEST_F(PinballFixture, APushOffAfterAGoalAddsToTheBallsVelocity) {
    paddlesAside();
    shootAt(false);
    untilAGoal();
    const engine::Vec2 inGoal = game().ball()->body()->linearVelocity();
    waitForPlay();
    run.advance(kFrameMs);
    const engine::Vec2 after = game().ball()->body()->linearVelocity();
    EXPECT_GT(after.x, inGoal.x + 40);
    EXPECT_GT(after.y, inGoal.y + 40);
    EXPECT_NEAR(game().ball()->x, W() / 2, 30);
}

// --- goals --------------------------------------------------------------------------------------

TEST_F(PinballFixture, AGoalCountsOnceUntilTheNextBall) {
    paddlesAside();
    shootAt(false);
    const double at = untilAGoal();
    EXPECT_EQ(game().computerScore(), 1);
    EXPECT_EQ(game().childScore(), 0);
    EXPECT_TRUE(world().isPaused());
    EXPECT_FALSE(game().ball()->isVisible);
    EXPECT_FALSE(game().ball()->look()->isVisible);
    EXPECT_EQ(run.plays("no.mp3"), 1);

    // The world running again in the goal's pause (a resume does that): the hidden ball touches
    // the same goal again, then the other one; neither counts.
    game().pause();
    game().resume();
    ASSERT_FALSE(world().isPaused());
    shootAt(false);
    run.advance(400);
    shootAt(true);
    run.advance(400);
    EXPECT_EQ(game().computerScore(), 1);
    EXPECT_EQ(game().childScore(), 0);
    EXPECT_EQ(run.plays("yes.mp3"), 0);

    // The next ball comes 2000 ms after the goal, at the centre, and counts again.
    run.advance(at + 2000 + 2 * kFrameMs - run.rt.now());
    EXPECT_TRUE(game().ball()->isVisible);
    EXPECT_FALSE(game().ball()->hasCollided);
    waitForPlay();
    paddlesAside();
    shootAt(true);
    untilAGoal();
    EXPECT_EQ(game().childScore(), 1);
    EXPECT_EQ(labelText(game().computerLabel()), "1");
    EXPECT_EQ(run.plays("yes.mp3"), 1);
}

TEST_F(PinballFixture, TheTenthGoalEndsTheGameThreeSecondsLaterOnceWithItsStars) {
    const struct Case {
        bool byChild;
        int stars;
    } cases[] = {{true, 3}, {false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byChild ? "the child wins" : "the computer wins");
        if (&c != &cases[0]) {
            ends.clear();
            run.enter("Scenes.scene-main-menu");
            run.enter(Scenes::Games::Pinball::kSceneName);
            game().addEventListener("onGameEnd", [this](engine::Event& e) {
                ends.push_back({run.rt.now(), e["stars"].get<int>()});
                return false;
            });
        }
        double tenth = 0;
        for (int goal = 1; goal <= Pinball::kWinningScore; ++goal) {
            waitForPlay();
            paddlesAside();
            shootAt(c.byChild);
            tenth = untilAGoal();
            ASSERT_EQ(c.byChild ? game().childScore() : game().computerScore(), goal);
        }
        EXPECT_EQ(c.byChild ? game().computerScore() : game().childScore(), 0);
        run.advance(tenth + 3000 - 2 * kFrameMs - run.rt.now());
        EXPECT_TRUE(ends.empty());
        run.advance(4 * kFrameMs);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0].at, tenth + 3000, 2 * kFrameMs);
        EXPECT_EQ(ends[0].stars, c.stars);
        EXPECT_EQ(labelText(c.byChild ? game().childLabel() : game().computerLabel()), "10");
        // The world stays held with the ball at the centre, and the computer's paddle stops.
        const double enemyX = game().enemyPaddle()->x;
        run.advance(5000);
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_TRUE(world().isPaused());
        EXPECT_NEAR(game().ball()->x, W() / 2, 1e-6);
        EXPECT_EQ(game().enemyPaddle()->x, enemyX);
    }
}

TEST_F(PinballFixture, APauseInAGoalsPauseHoldsItAndTheResumeLetsTheHiddenBallFly) {
    paddlesAside();
    shootAt(false);
    const double at = untilAGoal();
    run.advance(500);
    ASSERT_TRUE(run.driver.tapObject("btn-pause"));
    run.advance(100);
    ASSERT_TRUE(game().isPaused());
    run.advance(5000);
    EXPECT_FALSE(game().ball()->isVisible) << "the goal's pause is held";
    EXPECT_TRUE(world().isPaused());
    const double paused = run.rt.now();
    game().resume();
    EXPECT_FALSE(world().isPaused()) << "a resume starts the world, ball hidden or not";
    const double yHidden = game().ball()->y;
    run.advance(300);
    EXPECT_NE(game().ball()->y, yHidden) << "the hidden ball flies on";
    EXPECT_FALSE(game().ball()->isVisible);
    // The rest of the 2000 ms, then the ball back at the centre (the world still runs).
    run.advance(at + 2000 + (paused - at - 500) + 2 * kFrameMs - run.rt.now());
    EXPECT_TRUE(game().ball()->isVisible);
    EXPECT_FALSE(game().ball()->hasCollided);
    EXPECT_NEAR(game().ball()->y, H() / 2, 25);
}

// --- the paddles --------------------------------------------------------------------------------

TEST_F(PinballFixture, TheComputersPaddleGoesToOneSideOrTheOtherIn500To1100Ms) {
    const double left = L() + 71.5, right = R() - 71.5;
    engine::DisplayObject& enemy = *game().enemyPaddle();
    world().pause();  // the ball stays out of it
    double lastAt = -1, lastTarget = 0;
    int crossings = 0;
    std::set<long> seen;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        run.advance(kFrameMs);
        const double x = enemy.x;
        EXPECT_GE(x, left - 1e-6);
        EXPECT_LE(x, right + 1e-6);
        const bool atLeft = std::fabs(x - left) < 1e-6, atRight = std::fabs(x - right) < 1e-6;
        if (!atLeft && !atRight) continue;
        const double target = atLeft ? left : right;
        if (lastAt >= 0 && target != lastTarget) {
            const double took = run.rt.now() - lastAt;
            EXPECT_GE(took, 500 - kFrameMs);
            EXPECT_LE(took, 1100 + 2 * kFrameMs);
            ++crossings;
        }
        seen.insert(std::lround(target));
        lastAt = run.rt.now(), lastTarget = target;
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(crossings, 10);
    const struct Case {
        long long draw;
        double target;
    } draws[] = {{1, 71.5}, {4, 71.5}, {5, -71.5}, {10, -71.5}};
    for (const auto& d : draws)
        EXPECT_DOUBLE_EQ(Player::targetFor(d.draw, 113, L() + 5, R() - 5), d.target > 0 ? L() + d.target : R() + d.target);
}

TEST_F(PinballFixture, TheArrowsMoveTheChildsPaddleFiveUnitsAFrameBetweenItsBounds) {
    engine::DisplayObject& paddle = *game().playerPaddle();
    const auto centre = [](const engine::DisplayObject* o) {
        const engine::Bounds b = o->contentBounds();
        return engine::Vec2{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    };
    const struct Case {
        bool right;
        double bound;
    } cases[] = {{false, L() + 61}, {true, R() - 61}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right ? "right" : "left");
        const engine::Vec2 at = centre(game().arrow(c.right));
        run.driver.press(at.x, at.y);
        const double x0 = paddle.x;
        run.advance(kFrameMs);
        run.advance(kFrameMs);
        // The body writes the paddle's place back in single precision.
        EXPECT_NEAR(std::fabs(paddle.x - x0), 10, 1e-3);
        run.advance(3000);
        EXPECT_NEAR(paddle.x, c.bound, 1e-3);
        run.driver.release(at.x, at.y);
        EXPECT_FALSE(game().maker()->isMoving());
    }
    // A lift elsewhere leaves the step on (as a finger slid off the arrow would).
    const engine::Vec2 at = centre(game().arrow(false));
    run.driver.press(at.x, at.y);
    run.driver.release(W() / 2, H() / 2);
    run.advance(200);
    EXPECT_TRUE(game().maker()->isMoving());
    EXPECT_LT(paddle.x, R() - 61);
}

// As written: the arrows' steps are not the game's, so the back key's pause leaves a held arrow
// moving the paddle on to its bound under the dialog.
TEST_F(PinballFixture, TheBackKeyPausesTheGameButAHeldArrowMovesOn) {
    engine::DisplayObject& paddle = *game().playerPaddle();
    const engine::Bounds b = game().arrow(false)->contentBounds();
    run.driver.press((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    run.advance(100);
    run.driver.back();
    run.advance(100);
    ASSERT_TRUE(game().isPaused());
    EXPECT_TRUE(world().isPaused());
    run.advance(2000);
    EXPECT_NEAR(paddle.x, L() + 61, 1e-3);
}

TEST_F(PinballFixture, CleanWithAnArrowHeldLeavesNoStep) {
    auto maker = game().maker()->selfAs<Player>();
    auto paddle = game().playerPaddle()->self();
    const engine::Bounds b = game().arrow(true)->contentBounds();
    run.driver.press((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    run.advance(100);
    ASSERT_TRUE(maker->isMoving());
    run.enter("Scenes.scene-main-menu");
    EXPECT_FALSE(maker->isMoving());
    const double x = paddle->x;
    run.advance(500);
    EXPECT_EQ(paddle->x, x) << "nothing moves the paddle once the game is cleaned";
}

// --- one seed, one game ---------------------------------------------------------------------------

TEST(PinballSeeds, TwoRunsOfOneSeedScoreTheSameGoals) {
    const auto play = [](std::uint64_t seed) {
        gametest::GameRun run({}, gametest::GameRun::defaultPrefs(), seed);
        run.enter(Scenes::Games::Pinball::kSceneName);
        auto& game = *dynamic_cast<Pinball*>(run.gameScene()->game());
        std::vector<std::pair<double, int>> goals;
        int before = 0;
        for (int frame = 0; frame < 90 * 60; ++frame) {
            run.advance(kFrameMs);
            const int now = game.childScore() * 100 + game.computerScore();
            if (now != before) goals.emplace_back(run.rt.now(), now), before = now;
        }
        return goals;
    };
    const auto first = play(9);
    EXPECT_GE(first.size(), 2u) << "a minute and a half without a hand should see goals";
    EXPECT_EQ(play(9), first);
}

}  // namespace
