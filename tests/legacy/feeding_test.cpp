// The feeding game: its rigged dinosaur (pupils, tail and arms, a reaction held by a pause, two
// "no"s in a row), the food sets, drops on and beside the mouth, the next request's time, the
// dinosaur's calls, the pause, leaving mid-chew, and a whole game to its panel, Replay and Home.
#include <gtest/gtest.h>

#include <set>

#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/Feed.hpp"
#include "engine/Runtime.hpp"
#include "legacy/food_games_run.hpp"

namespace {

using Classes::old_games::Feeding::Dino;
using Classes::old_games::Feeding::Feeding;
using Classes::old_games::Feeding::FeedingView;
using Classes::old_games::Feeding::kGoal;
using Classes::old_games::Feeding::kStars;

// The first request starts 500 ms after the show; its third food lands 3100 ms after that.
constexpr double kFirstSetInMs = 500 + 3100 + 100;

// Runs the feeding game through its scene, reading what is shown and dragging foods as a finger
// would, while the dinosaur can also be driven directly. A view is a picture of one moment, so the
// tests take a new one after time has passed. The food helpers need a complete set: setIn() waits
// until the request's bubble is shown and its three foods are in place and take touches, and a
// test calls it before it looks for a food.
class FeedingFixture : public ::testing::Test {
protected:
    FeedingFixture() : play(Scenes::Games::old::Feed::kSceneName) {}

    Feeding& game() { return *play.game(); }
    Dino& dino() { return game().dino(); }
    FeedingView view() { return game().shown(); }
    static engine::Vec2 centre(const engine::Bounds& b) { return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}; }

    bool setIn() { return foodgames::feedingSetIn(play); }
    FeedingView::ShownFood food(bool wanted) { return foodgames::feedingFood(play, wanted); }
    void dragTo(engine::Vec2 from, engine::Vec2 to) { foodgames::dragTo(play.run, from, to); }

    foodgames::FoodGameRun<Feeding> play;
};

// --- the dinosaur -----------------------------------------------------------------------------------

TEST_F(FeedingFixture, PupilsTurnTowardsAPointButNoFurtherThanTwentyAcrossAndFifteenUpOrDown) {
    struct Case {
        double x, y, dx, dy;
    };
    const engine::Vec2 eyes = dino().eyes().localToContent(0, 0);
    // The far points lie 5000 away on both axes, well past the limits, so the pupils stop at 20
    // across and 15 up or down; up is negative. The last row looks at the eyes' own middle and
    // brings the pupils back to rest.
    const Case cases[] = {
        {eyes.x + 5000, eyes.y - 5000, 20, -15},
        {eyes.x - 5000, eyes.y + 5000, -20, 15},
        {eyes.x, eyes.y, 0, 0},
    };
    for (const Case& c : cases) {
        dino().lookAt(c.x, c.y);
        // The pupils are numbered from 1, and their shift is measured from each one's own rest
        // place.
        for (int i : {1, 2}) {
            EXPECT_DOUBLE_EQ(dino().pupil(i).x - dino().pupilRest(i).x, c.dx) << c.x;
            EXPECT_DOUBLE_EQ(dino().pupil(i).y - dino().pupilRest(i).y, c.dy) << c.y;
        }
    }
}

TEST_F(FeedingFixture, TheTailFlapsOnceForTwoStartsAndStopsByItselfAfterASecond) {
    const int before = play.playsOf("tail-faster.mp3");
    dino().startTailFlap();
    dino().startTailFlap();
    play.run.advance(17);
    EXPECT_EQ(play.playsOf("tail-faster.mp3"), before + 1);
    // 17 + 950 = 967 ms after the starts the tail still flaps, and 60 ms later, at 1027 ms, it has
    // stopped. The second start neither plays the sound again nor makes the flapping longer.
    play.run.advance(950);
    EXPECT_TRUE(dino().isTailFlapping());
    play.run.advance(60);
    EXPECT_FALSE(dino().isTailFlapping()) << "one wait of 1000 ms";
    play.run.advance(420);
    EXPECT_DOUBLE_EQ(dino().tail().rotation, 0);
}

TEST_F(FeedingFixture, StoppingArmsThatDoNotFlapLeavesThemAsTheyAre) {
    // A turn that is not the rest of 0, so a stop that swung the arms back without a flap would
    // show.
    dino().hand(1).rotation = 7;
    dino().stopArmFlap();
    play.run.advance(500);
    EXPECT_DOUBLE_EQ(dino().hand(1).rotation, 7);
    dino().startArmFlap();
    play.run.advance(200);
    EXPECT_NE(dino().hand(1).rotation, 7);
    dino().stopArmFlap();
    // After a real flap the same call does bring the arm back to exactly 0, within 450 ms.
    play.run.advance(450);
    EXPECT_DOUBLE_EQ(dino().hand(1).rotation, 0);
}

TEST_F(FeedingFixture, AReactionStartedWhilePausedWaitsForTheResume) {
    // The rest places are read after this wait, or the rise would shift what the later checks
    // compare with.
    play.run.advance(600);  // the rise is over
    const double eyesX = dino().eyes().x, bodyX = dino().x;
    game().pause();
    dino().sayNo();
    play.run.advance(600);
    EXPECT_DOUBLE_EQ(dino().eyes().x, eyesX);
    EXPECT_DOUBLE_EQ(dino().x, bodyX);
    game().resume();
    // Eyes that have moved by now show that the reaction was held and not dropped; 600 ms later
    // they are back.
    play.run.advance(100);
    EXPECT_NE(dino().eyes().x, eyesX);
    play.run.advance(600);
    EXPECT_DOUBLE_EQ(dino().eyes().x, eyesX);
}

TEST_F(FeedingFixture, TwoNoesWithinHalfASecondEndWithTheFaceAtRest) {
    play.run.advance(600);
    const double eyesX = dino().eyes().x, bodyX = dino().x;
    // Three rounds, so that a small shift left by one interrupted shake would add up and be seen.
    for (int round = 0; round < 3; ++round) {
        dino().sayNo();
        play.run.advance(250);
        // Starts while the first shake is under way, with the face off its rest place. A shake
        // that took that place as its rest would end beside it.
        dino().sayNo();
        play.run.advance(700);
        EXPECT_DOUBLE_EQ(dino().eyes().x, eyesX) << "round " << round;
        EXPECT_DOUBLE_EQ(dino().x, bodyX) << "round " << round;
    }
}

// --- the game ------------------------------------------------------------------------------------------

TEST_F(FeedingFixture, EverySetHoldsThreeDifferentKindsWithTheWantedOne) {
    for (int wanted = 1; wanted <= 9; ++wanted) {
        // The table is asked directly for each of the nine kinds, with no request from the
        // dinosaur to wait for.
        game().table().showFood(wanted, 100 + wanted);
        std::set<int> kinds;
        for (const auto& f : game().table().currentSet()) kinds.insert(f->getIndex());
        // A set drops repeated kinds, so a size of three means three different ones.
        EXPECT_EQ(kinds.size(), 3u) << wanted;
        EXPECT_TRUE(kinds.count(wanted)) << wanted;
    }
}

TEST_F(FeedingFixture, ADropIsEatenOnlyWhenItIsTheWantedFoodOnTheMouth) {
    struct Case {
        const char* what;
        bool wanted, onMouth;
        int fed, noes;
    };
    // The right drop stands last because the rows share one set of foods and it uses that set up.
    // It also lets the fed column be compared with the game's running total, which stays 0 until
    // then.
    const Case cases[] = {
        {"wanted beside the mouth", true, false, 0, 0},
        {"other beside the mouth", false, false, 0, 0},
        {"other on the mouth", false, true, 0, 1},
        {"wanted on the mouth", true, true, 1, 0},
    };
    ASSERT_TRUE(setIn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int noes = play.playsOf("wrong-food.mp3");
        const FeedingView::ShownFood f = food(c.wanted);
        const engine::Bounds mouth = view().mouth;
        // The miss is aimed 80 to the left of the mouth and 100 below it, clear of its edges both
        // ways.
        const engine::Vec2 target = c.onMouth ? centre(mouth) : engine::Vec2{mouth.xMin - 80, mouth.yMax + 100};
        dragTo(f.centre, target);
        play.run.advance(700);
        EXPECT_EQ(view().feedings, c.fed);
        EXPECT_EQ(play.playsOf("wrong-food.mp3") - noes, c.noes);
        if (!c.fed) {
            EXPECT_NEAR(food(c.wanted).centre.x, f.centre.x, 1) << "back to its place";
            EXPECT_NEAR(food(c.wanted).centre.y, f.centre.y, 1);
            EXPECT_EQ(dino().getMouth()->sequence(), "mouth-normal");
        }
    }
}

TEST_F(FeedingFixture, TheNextRequestComesFiveSecondsAfterARightDrop) {
    ASSERT_TRUE(setIn());
    const int asked = play.playsOf("question-appearing.mp3");
    dragTo(food(true).centre, centre(view().mouth));
    // The drag ends with its release, so the times count from the drop: closed at 3100 ms, no new
    // request at 4900 ms, and one by 5050 ms.
    play.run.advance(3100);
    EXPECT_FALSE(view().bubbleShown) << "the request closes 3000 ms after the drop";
    play.run.advance(4900 - 3100);
    EXPECT_EQ(play.playsOf("question-appearing.mp3"), asked);
    play.run.advance(150);
    EXPECT_EQ(play.playsOf("question-appearing.mp3"), asked + 1);
    EXPECT_TRUE(view().bubbleShown);
}

TEST_F(FeedingFixture, TheDinosaurCallsNeitherWhileAFoodIsHeldNorSoonAfterItsDrop) {
    ASSERT_TRUE(setIn());
    // Either of the two sounds counts as a call, so the test does not depend on which one is
    // played.
    auto calls = [this] { return play.playsOf("dino1.mp3") + play.playsOf("dino2.mp3"); };
    const int before = calls();
    const engine::Vec2 at = food(false).centre;
    play.run.driver.press(at.x, at.y);
    // Two waits last at most 2 x 9 = 18 s, so both have ended within these 20 s.
    play.run.advance(20000);
    EXPECT_EQ(calls(), before) << "two waits of 7 to 9 s end while the food is held";
    EXPECT_FALSE(view().idle);
    play.run.driver.release(at.x, at.y);
    // The quiet goes on for about two seconds after the release: not idle at 1950 ms, idle at 2050
    // ms.
    play.run.advance(1950);
    EXPECT_FALSE(view().idle);
    EXPECT_EQ(calls(), before);
    play.run.advance(100);
    EXPECT_TRUE(view().idle);
    play.run.advance(18000);
    // The waits differ in length, so the number of calls is not fixed, just that there is one at
    // least.
    EXPECT_GT(calls(), before);
}

TEST_F(FeedingFixture, APauseHoldsTheArmsAndTheSecondsUntilResume) {
    ASSERT_TRUE(setIn());
    // The arms must be moving before the pause, or a hand that stays still would prove nothing.
    ASSERT_TRUE(dino().isArmFlapping());
    play.run.tap(*play.scene()->homeButton());
    play.run.advance(50);
    ASSERT_TRUE(game().isPaused());
    const int seconds = game().seconds();
    const double hand = dino().hand(1).rotation;
    play.run.advance(3000);
    EXPECT_EQ(game().seconds(), seconds);
    EXPECT_DOUBLE_EQ(dino().hand(1).rotation, hand);
    play.choose(play.scene()->pausePanel(), "Resume");
    // The panel was waited for with the game still paused, so the new seconds and the arm's turn
    // come from this 1500 ms.
    play.run.advance(1500);
    EXPECT_FALSE(game().isPaused());
    EXPECT_NE(dino().hand(1).rotation, hand);
    EXPECT_GT(game().seconds(), seconds);
}

TEST_F(FeedingFixture, LeavingWhileTheDinosaurChewsLeavesNoCrumbOnTheMenu) {
    ASSERT_TRUE(setIn());
    dragTo(food(true).centre, centre(view().mouth));
    // Soon enough after the drop for the crumbs to be in the air when the scene is left.
    play.run.advance(120);
    ASSERT_GT(play.loosePiecesOnStage(), 0) << "crumbs fly";
    play.run.enter(foodgames::kMenu);
    play.run.advance(1000);
    EXPECT_EQ(play.loosePiecesOnStage(), 0);
}

// From the menu to the panel by the view, with the stars the seconds give; Replay, then Home.
TEST_F(FeedingFixture, AWholeGameEndsOnThePanelWithItsStarsThenReplaysAndGoesHome) {
    for (int fed = 0; fed < kGoal; ++fed) {
        ASSERT_TRUE(foodgames::feedOnce(play)) << "set " << fed + 1;
        // feedOnce() reports that it made the drag, not that the food was eaten; this check stops
        // the game at the set where a drop did not count.
        ASSERT_EQ(view().feedings, fed + 1);
    }
    EXPECT_TRUE(view().finished);
    // The game is finished at once with the last food, while its panel may take up to 3500 ms to
    // come.
    ASSERT_TRUE(play.until([this] { return play.scene()->gameOverPanel() != nullptr; }, 3500));
    auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(play.scene()->gameOverPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, kStars.starsFor(game().seconds()));
    // The line above would pass for any stars that match the seconds; this one also asks that play
    // without a mistake is quick enough for three.
    EXPECT_EQ(panel->stars, 3) << game().seconds() << " s played without a wrong move";
    play.choose(panel, "Replay");
    ASSERT_TRUE(play.until([this] { return play.game() && play.game()->shown().feedings == 0 && play.run.current() == Scenes::Games::old::Feed::kSceneName; }, 3000));
    // The new game has to bring in a full set of its own before it is left through the pause
    // panel.
    ASSERT_TRUE(setIn());
    play.run.tap(*play.scene()->homeButton());
    play.choose(play.scene()->pausePanel(), "Home");
    ASSERT_TRUE(play.until([this] { return play.run.current() == foodgames::kMenu; }, 3000));
}

}  // namespace
