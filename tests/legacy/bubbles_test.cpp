// The bubbles game on its scene: nothing counted before the first touch, the five-food cap, the
// push near the centre, the settle count, one eat a food, what a pause holds and the end at the
// twentieth food; and a seeded run from the menu that pushes towards the nearest food.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/_____OLD___Games/Bubbles/Bubbles.hpp"
#include "Scenes/Games/___OLD/Bubbles.hpp"
#include "engine/Physics.hpp"
#include "engine/Tween.hpp"
#include "legacy/physics_drivers.hpp"

namespace {

using Classes::old_games::Bubbles::Bubbles;
using Classes::old_games::Bubbles::View;

class BubblesFixture : public ::testing::Test {
protected:
    Bubbles& game() { return *run.game<Bubbles>(); }
    View view() { return game().shown(); }
    engine::Physics& world() { return engine::physics(run.rt); }
    engine::Vec2 velocity() { return world().bodyOf(game().bubbleObject())->linearVelocity(); }
    void touchAt(double x, double y) {
        run.driver.press(x, y);
        run.driver.release(x, y);
    }
    void firstTouch() {
        const View v = view();
        touchAt(v.bubble.x + 40, v.bubble.y + 40);
    }
    // Puts the bubble (and the dinosaur welded to it) on a food: the next step eats it.
    void eatOne() {
        for (int i = 0; i < 800 && view().foods.empty(); ++i) run.advance(20);
        ASSERT_FALSE(view().foods.empty()) << view().eaten << " eaten, " << view().spawnSteps << " steps, scene " << run.current();
        game().moveBubble();
        const engine::Vec2 food = view().foods.front();
        game().bubbleObject().x = food.x, game().bubbleObject().y = food.y;
        game().dinoObject().x = food.x, game().dinoObject().y = food.y;
        run.advance(20);
        // Held still afterwards, so that it eats nothing by itself meanwhile.
        world().bodyOf(game().bubbleObject())->setBodyType(engine::BodyType::Static);
        world().bodyOf(game().dinoObject())->setBodyType(engine::BodyType::Static);
    }

    legacytest::LegacyRun run{Scenes::Games::old::Bubbles::kSceneName};
};

TEST_F(BubblesFixture, NothingCountsBeforeTheFirstTouch) {
    EXPECT_FALSE(view().moving);
    EXPECT_EQ(view().foods.size(), 2u);
    run.advance(1200);
    EXPECT_GT(view().handAlpha, 0) << "show runs the hint hand";
    run.advance(10000);
    EXPECT_EQ(game().seconds(), 0);
    EXPECT_EQ(view().foods.size(), 2u) << "no food chain yet";
    EXPECT_EQ(view().spawnSteps, 0);

    firstTouch();
    EXPECT_TRUE(view().moving);
    EXPECT_EQ(view().handAlpha, 0);
    EXPECT_EQ(view().spawnSteps, 1);
    run.advance(3050);
    EXPECT_EQ(game().seconds(), 3);
}

TEST_F(BubblesFixture, NeverMoreThanFiveFoods) {
    firstTouch();
    // Held still where it is, so that it eats nothing while the chain runs.
    world().bodyOf(game().bubbleObject())->setBodyType(engine::BodyType::Static);
    world().bodyOf(game().dinoObject())->setBodyType(engine::BodyType::Static);
    std::size_t most = 0;
    for (int i = 0; i < 3000; ++i) {
        run.advance(20);
        most = std::max(most, view().foods.size());
        ASSERT_LE(view().foods.size(), 5u);
    }
    EXPECT_EQ(most, 5u);
    EXPECT_GT(view().spawnSteps, 12) << "the chain goes on with five on screen";
}

// The push is straight away from the finger; near the centre a small hop up and away from the
// touch's side follows, to the right at the very centre.
TEST_F(BubblesFixture, PushesAwayFromTheFingerAndHopsNearTheCentre) {
    struct Case {
        double dx, dy;
        int side;  // sign of the sideways speed after the push
        bool small;
    };
    const Case cases[] = {{0, 0, +1, true}, {20, 0, -1, false}, {-20, 0, +1, false}, {40, 60, -1, false}, {-45, 45, +1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        run.enter("Scenes.scene-main-menu");
        run.enter(Scenes::Games::old::Bubbles::kSceneName);
        game().moveBubble();
        const View v = view();
        game().bubbleJump(v.bubble.x + c.dx, v.bubble.y + c.dy);
        run.advance(17);
        const engine::Vec2 vel = velocity();
        EXPECT_EQ(vel.x > 0 ? 1 : -1, c.side);
        EXPECT_LT(vel.y, c.dy > 0 ? 0 : 1e9) << "a touch below pushes up";
        if (c.small) EXPECT_LT(std::hypot(vel.x, vel.y), 200);
        else EXPECT_GT(std::abs(vel.x), 200);
    }
}

TEST_F(BubblesFixture, APushRestartsTheSettleCount) {
    firstTouch();
    EXPECT_TRUE(view().squeezed);
    run.advance(500);  // 30 frames
    touchAt(view().bubble.x + 40, view().bubble.y + 40);
    EXPECT_EQ(view().settleCountdown, 50);
    for (int frame = 0; frame < 48; ++frame) {
        run.rt.step();
        ASSERT_TRUE(view().squeezed) << "frame " << frame;
    }
    // Once the count is out it settles as soon as the bubble is slow; stop it to see that.
    world().bodyOf(game().bubbleObject())->setLinearVelocity(0, 0);
    world().bodyOf(game().bubbleObject())->setGravityScale(0);
    world().bodyOf(game().dinoObject())->setGravityScale(0);
    world().bodyOf(game().dinoObject())->setLinearVelocity(0, 0);
    run.advance(100);
    EXPECT_FALSE(view().squeezed);
}

TEST_F(BubblesFixture, AFoodTouchedByTheBubbleAndTheDinosaurInOneStepIsEatenOnce) {
    eatOne();
    EXPECT_EQ(view().eaten, 1);
    EXPECT_EQ(view().foods.size(), 1u);
    EXPECT_EQ(run.plays("fruit-eating.mp3"), 1);
}

TEST_F(BubblesFixture, APauseHoldsTheChainTheTweensAndTheWorld) {
    firstTouch();
    run.advance(50);
    game().pause();
    const View before = view();
    const double scale = game().bubbleObject().xScale;
    run.advance(10000);
    EXPECT_EQ(view().spawnSteps, before.spawnSteps);
    EXPECT_EQ(view().foods.size(), before.foods.size());
    EXPECT_EQ(view().bubble.x, before.bubble.x);
    EXPECT_EQ(view().bubble.y, before.bubble.y);
    EXPECT_EQ(game().bubbleObject().xScale, scale) << "the squeeze is held";
    EXPECT_TRUE(world().isPaused());
    EXPECT_EQ(game().seconds(), 0);
    game().resume();
    EXPECT_FALSE(world().isPaused());
    run.advance(6000);
    EXPECT_GT(view().spawnSteps, before.spawnSteps);
}

// The twentieth food ends the game though others remain; the 200 ms before the panel is not
// held by a pause.
TEST_F(BubblesFixture, TheTwentiethFoodEndsTheGameWithOthersLeft) {
    firstTouch();
    for (int i = 0; i < 19; ++i) {
        eatOne();
        if (HasFatalFailure()) return;
    }
    for (int i = 0; i < 800 && view().foods.size() < 2; ++i) run.advance(20);
    ASSERT_GE(view().foods.size(), 2u);
    eatOne();
    EXPECT_TRUE(view().ended);
    EXPECT_EQ(view().eaten, 20);
    const std::vector<engine::Vec2> left = view().foods;
    EXPECT_FALSE(left.empty());
    game().pause();
    EXPECT_EQ(run.scene()->gameOverPanel(), nullptr);
    run.advance(250);
    EXPECT_NE(run.scene()->gameOverPanel(), nullptr) << "the delay runs through a pause";
    EXPECT_EQ(view().foods.size(), left.size()) << "the others stay";
    const int seconds = game().seconds();
    EXPECT_EQ(run.panelStars(), seconds <= 60 ? 3 : seconds <= 90 ? 2 : 1);
}

// A seeded run from the menu: each touch pushes the bubble towards the nearest food, on the
// bubble's far side from it.
TEST(BubblesRun, PushingTowardsTheNearestFoodEatsTwentyAndEnds) {
    legacytest::LegacyRun run{Scenes::Games::old::Bubbles::kSceneName};
    auto* game = run.game<Bubbles>();
    ASSERT_NE(game, nullptr);
    const int touches = legacytest::playBubbles(run, 400000);
    ASSERT_GE(run.panelStars(), 1) << touches << " touches, " << game->shown().eaten << " eaten";
    const int seconds = game->seconds();
    EXPECT_EQ(run.panelStars(), Classes::old_games::Bubbles::kStars.starsFor(seconds)) << seconds << " s";
    std::printf("bubbles: %d touches, %d s, %d stars\n", touches, seconds, run.panelStars());
    run.replayThenHome();
}

}  // namespace
