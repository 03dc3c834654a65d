// The falling-food game: the first drop above the head, the guide lines, runs of catches, rocks
// and misses against the world's gravity, the walk's bounds and turn, a pause during a drop wait,
// the gravity after the world stops, crumbs after leaving, and a whole game by the view.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/Falling/Falling.hpp"
#include "Classes/_____OLD___Games/Falling/FallingFood.hpp"
#include "Classes/_____OLD___Games/Falling/FallingRock.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/Falling.hpp"
#include "engine/Physics.hpp"
#include "legacy/food_games_run.hpp"

namespace {

using namespace Classes::old_games::Falling;

// Puts the test inside the running falling scene and gives it the view to read, the arrow zones to
// press and items of its own to drop. The game is looked up again at every call, so the helpers
// follow a Replay or a new entry to the scene. On the menu there is no such game, so game() and
// view() must not be called there; world() asks the runtime and still works.
class FallingFixture : public ::testing::Test {
protected:
    FallingFixture() : play(Scenes::Games::old::Falling::kSceneName) {}

    Falling& game() { return *play.game(); }
    FallingView view() { return game().shown(); }
    engine::Physics& world() { return engine::physics(play.run.rt); }
    double W() { return play.run.rt.content().width; }
    double H() { return play.run.rt.content().height; }

    // An item of the test's own, put where the mouth or the floor meets it at the next step.
    void meet(char what) {
        // The two flags are independent: 'F' sets both, 'f' the fruit alone, 'R' the mouth alone
        // and 'r' neither.
        const bool fruit = what == 'F' || what == 'f', onMouth = what == 'F' || what == 'R';
        const FallingView v = view();
        std::shared_ptr<FallingItem> item;
        if (fruit)
            item = FallingFood::construct(v.mouth.x);
        else
            item = FallingRock::construct();
        game().insert(item);
        // A floor item starts in the middle of the width and 20 below the bottom edge, so it has
        // no fall to wait for.
        item->picture->x = onMouth ? v.mouth.x : W() / 2;
        item->picture->y = onMouth ? v.mouth.y : H() + 20;
        item->fall();
        play.run.advance(34);
        // The test's own shared pointer keeps the item alive to be asked after the game has let it
        // go. A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(item->isGone()) << what;
    }
    void press(const engine::Bounds& zone) { play.run.driver.press((zone.xMin + zone.xMax) / 2, (zone.yMin + zone.yMax) / 2); }
    void release(const engine::Bounds& zone) { play.run.driver.release((zone.xMin + zone.xMax) / 2, (zone.yMin + zone.yMax) / 2); }

    foodgames::FoodGameRun<Falling> play;
};

TEST_F(FallingFixture, TheFirstDropIsAFruitAboveTheHeadWithinOneToThreeSeconds) {
    // Read before the wait, as the place the fruit is later measured from.
    const double headLeft = game().dino().getHeadPosition().x;
    EXPECT_TRUE(view().waiting);
    play.run.advance(950);
    EXPECT_TRUE(view().items.empty());
    // With the 950 ms already gone this allows 3050 ms in all. Steps of 17 ms catch the fruit soon
    // after it is made, while it is still above the screen.
    ASSERT_TRUE(play.until([this] { return !view().items.empty(); }, 2100, 17));
    const FallingView v = view();
    EXPECT_TRUE(v.items.front().fruit);
    EXPECT_NEAR(v.items.front().centre.x, headLeft + 50, 0.5);
    EXPECT_LT(v.items.front().centre.y, 0) << "above the screen";
}

TEST_F(FallingFixture, OnlyTheFirstThreeFruitsCarryAGuideLine) {
    int fruits = 0, rocks = 0;
    std::size_t seen = 0;
    int dropped = 0;
    // Ends as soon as six fruits and one rock have been seen; the 60000 ms only bound a run where
    // they do not come.
    for (int t = 0; t < 60000 && (fruits < 6 || rocks < 1); t += 17) {
        play.run.advance(17);
        const FallingView v = view();
        // The list's length alone would miss an item that arrives in the step another one leaves,
        // as the length stays the same; the dropped count shows that case.
        if (v.dropped != dropped || v.items.size() > seen) {
            ASSERT_FALSE(v.items.empty());
            const FallingView::Item& newest = v.items.back();
            if (newest.fruit) {
                ++fruits;
                // The fruit is already counted here, so the third compares 3 <= 3 and has a line,
                // and the fourth does not.
                EXPECT_EQ(newest.guided, fruits <= 3) << "fruit " << fruits;
            } else {
                ++rocks;
                EXPECT_FALSE(newest.guided) << "rock " << rocks;
            }
        }
        dropped = v.dropped;
        seen = v.items.size();
    }
    // Without these two checks a loop that ran out of time would pass having compared too little.
    EXPECT_GE(fruits, 6);
    EXPECT_GE(rocks, 1);
}

// F a fruit caught, R a rock caught, f and r the same reaching the floor.
TEST_F(FallingFixture, RunsOfThreeCatchesRaiseTheGravityTwiceAndAnythingElseBreaksTheRun) {
    struct Case {
        const char* sequence;
        double gravity;
    };
    // From 6, three fruits in a row give 8 and six give 10, where nine stay too. In "FFRFFF" the
    // rock ends a run of two and the three fruits after it make the one rise, to 8. In "FrFF" a
    // rock that merely reaches the floor breaks the run as well.
    const Case cases[] = {
        {"", 6},          {"FF", 6},       {"FFF", 8},       {"FFFFFF", 10}, {"FFFFFFFFF", 10},
        {"FRFF", 6},      {"FrFF", 6},     {"FFfF", 6},      {"FFRFFF", 8},  {"RRRrrr", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        // Going through the menu gives each row a new game with its run and gravity at the start.
        // The longest row takes 9 x 34 = 306 ms, less than the shortest wait for the game's own
        // first drop, so no other item joins the run.
        play.run.enter(foodgames::kMenu);
        play.run.enter(Scenes::Games::old::Falling::kSceneName);
        int caught = 0;
        for (const char* s = c.sequence; *s; ++s) {
            meet(*s);
            caught += *s == 'F';
        }
        EXPECT_EQ(view().caught, caught);
        EXPECT_DOUBLE_EQ(view().gravity, c.gravity);
        // The view's number and the world's are both compared, since it is the world's that moves
        // the items.
        EXPECT_DOUBLE_EQ(world().gravity().y, c.gravity);
    }
}

TEST_F(FallingFixture, HoldingAnArrowWalksToTwentyFromTheEdgeAndTurningShiftsSixty) {
    Dino& dino = game().dino();
    // Half the dinosaur's width as it is now (its wobbling head changes it a little).
    auto edgeGap = [&] { return dino.width() / 2 + 20; };
    press(view().rightZone);
    play.run.advance(8000);
    EXPECT_NEAR(view().dinoX, W() - edgeGap(), 8);
    play.run.advance(500);
    EXPECT_NEAR(view().dinoX, W() - edgeGap(), 8) << "no further";
    release(view().rightZone);
    play.run.advance(100);
    EXPECT_EQ(view().walking, 0);
    const double before = view().dinoX;
    press(view().leftZone);
    // No time passes between the press and this check, so the 60 come from the turn itself and not
    // from walking. They go to the right although the dinosaur now faces left.
    EXPECT_DOUBLE_EQ(view().dinoX, before + 60) << "the turn";
    EXPECT_FALSE(dino.facesRight());
    play.run.advance(8000);
    EXPECT_NEAR(view().dinoX, edgeGap(), 8);
    release(view().leftZone);
}

TEST_F(FallingFixture, APauseDuringADropWaitHangsTheItemUntilResume) {
    ASSERT_TRUE(view().waiting);
    play.run.tap(*play.scene()->homeButton());
    // Longer than the longest drop wait of three seconds, so the wait begun before the pause is
    // sure to have ended.
    play.run.advance(3100);
    ASSERT_EQ(view().items.size(), 1u) << "the wait ran on and made its item";
    EXPECT_FALSE(view().waiting) << "no next wait while paused";
    const double hanging = view().items.front().centre.y;
    const int seconds = game().seconds();
    play.run.advance(1000);
    EXPECT_DOUBLE_EQ(view().items.front().centre.y, hanging);
    EXPECT_EQ(game().seconds(), seconds);
    // Choosing lets 3000 ms go by for the buttons to rise before it taps, and the item hangs
    // through those too.
    play.choose(play.scene()->pausePanel(), "Resume");
    play.run.advance(300);
    EXPECT_TRUE(view().waiting) << "the drops go on";
    ASSERT_FALSE(view().items.empty());
    EXPECT_GT(view().items.front().centre.y, hanging);
}

TEST_F(FallingFixture, AWorldStartedAfterTheGameHasTheDefaultGravity) {
    // Two full runs, 6 to 8 to 10, so that a gravity left over from the game would differ from the
    // default.
    for (char c : std::string("FFFFFF")) meet(c);
    ASSERT_DOUBLE_EQ(world().gravity().y, 10);
    play.run.enter(foodgames::kMenu);
    EXPECT_FALSE(world().hasWorld());
    world().start();
    EXPECT_DOUBLE_EQ(world().gravity().y, engine::Physics::kDefaultGravityY);
    world().stop();
}

TEST_F(FallingFixture, LeavingWithinASecondOfACatchLeavesNoCrumbOnTheMenu) {
    meet('F');
    play.run.advance(100);
    // Shows that there was something to clear; without it the zero on the menu would prove
    // nothing.
    ASSERT_GT(play.loosePiecesOnStage(), 0) << "crumbs fly";
    play.run.enter(foodgames::kMenu);
    play.run.advance(1000);
    EXPECT_EQ(play.loosePiecesOnStage(), 0);
}

TEST_F(FallingFixture, AWholeGameEndsOnThePanelWithItsStarsThenReplaysAndGoesHome) {
    foodgames::Walker walker;
    ASSERT_TRUE(walker.playToTheEnd(play, 240000));
    EXPECT_EQ(view().caught, kGoal);
    ASSERT_TRUE(play.until([this] { return play.scene()->gameOverPanel() != nullptr; }, 1000));
    auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(play.scene()->gameOverPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, kStars.starsFor(game().seconds()));
    EXPECT_GE(panel->stars, 2) << game().seconds() << " s";
    play.choose(panel, "Replay");
    // The game is tested for null first because the scene may be changing. A caught count of 0
    // tells the new game from the finished one, which has the same scene name.
    ASSERT_TRUE(play.until([this] { return play.game() && play.game()->shown().caught == 0 && play.run.current() == Scenes::Games::old::Falling::kSceneName; }, 3000));
    EXPECT_DOUBLE_EQ(world().gravity().y, kStartGravity);
    play.run.advance(1000);
    play.run.tap(*play.scene()->homeButton());
    play.choose(play.scene()->pausePanel(), "Home");
    ASSERT_TRUE(play.until([this] { return play.run.current() == foodgames::kMenu; }, 3000));
}

}  // namespace
