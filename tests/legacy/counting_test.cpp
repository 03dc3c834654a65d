// The older counting game, entered by its scene's name from the menu: the layout of the
// dinosaurs, every number asked once through a whole game to the panel, the panel's first two
// seconds, the hint pulse, what a pause holds, and leaving by the back key during a right
// answer's waits.
#include <gtest/gtest.h>

#include <set>

#include "Classes/_____OLD___Games/Counting/Counting.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Scenes/Games/___OLD/Counting.hpp"
#include "legacy/legacy_play.hpp"

namespace {

using namespace Classes::old_games::Counting;
using legacytest::LegacyPlay;
// Plays the old counting game by tapping number cells and checks it through the View, the panel's
// own objects and the sounds started. LegacyPlay holds the run and the entered scene, while game()
// and view() look up the game afresh, so they still work after Replay has put a new one in its
// place. The layout test stands apart and builds the dinosaurs without a game. The waits follow
// the game's timeline: the number panel comes after two seconds, and the next group about four
// seconds after a right answer.
constexpr const char* kScene = Scenes::Games::old::Counting::kSceneName;

class CountingFixture : public ::testing::Test {
protected:
    Counting& game() { return *play.game<Counting>(); }
    View view() { return game().shown(); }
    // Reads the position at the moment of the tap, so it also hits a number while the panel is
    // still sliding.
    void tapNumber(int k) {
        const engine::Vec2 at = view().numberAt(k);
        play.run.driver.tap(at.x, at.y);
        play.run.advance(20);
    }
    // Names here keep their extension, as in "pop.mp3"; only the folder is added.
    int plays(const char* file) { return play.run.plays(std::string("Counting/") + file); }
    // Gives 1, or 2 when 1 is the right answer, so the result is a number on the panel and never
    // the one asked for.
    int wrongNumber() { return view().number == 1 ? 2 : 1; }

    LegacyPlay play{kScene};
};

TEST(CountingLayout, RowsOfFiveOrForOfFiveToEightFourOrFiveAndTheGapIsTheColumnCount) {
    gametest::GameRun run;
    for (int n = 1; n <= 10; ++n) {
        std::set<int> columnsSeen;
        // One draw shows only one column count, so forty are gathered in a set; for 5 to 8
        // dinosaurs both 4 and 5 must turn up among them.
        for (int draw = 0; draw < 40; ++draw) {
            auto animals = Animals::construct(n);
            const int c = animals->columns();
            columnsSeen.insert(c);
            ASSERT_EQ(static_cast<int>(animals->dinos().size()), n);
            const double w = animals->getAnimalWidth(), h = animals->dinos()[0]->height();
            for (int i = 1; i <= n; ++i) {
                const auto& d = *animals->dinos()[i - 1];
                // Places fill row by row, with c as both column count and gap. With n = 7, c = 4
                // and i = 6, the column is 5 % 4 = 1 and the row 5 / 4 = 1, so x is w + 4 + w / 2
                // and y is h + 4 + w / 2 + 40. The first row's y uses half the width, not the
                // height, and groups below 6 sit 100 less.
                EXPECT_DOUBLE_EQ(d.x, ((i - 1) % c) * (w + c) + w / 2) << n << " " << i;
                EXPECT_DOUBLE_EQ(d.y, ((i - 1) / c) * (h + c) + w / 2 + 40 - (n < 6 ? 100 : 0)) << n << " " << i;
                EXPECT_FALSE(d.isVisible) << "hidden until show";
            }
        }
        const std::set<int> expected = n >= 5 && n <= 8 ? std::set<int>{4, 5} : std::set<int>{5};
        EXPECT_EQ(columnsSeen, expected) << n << " dinosaurs";
    }
}

TEST_F(CountingFixture, TheNumberPanelTakesNoTouchForTwoSecondsButDoesWhileItSlidesIn) {
    EXPECT_FALSE(view().panelShown);
    play.run.advance(1900);
    const engine::Vec2 resting = view().numberAt(wrongNumber());
    play.run.driver.tap(resting.x, resting.y);
    play.run.advance(20);
    EXPECT_EQ(plays("wrong-answer.mp3"), 0) << "hidden below the screen";
    play.run.advance(250);  // 2150 ms: on its way up
    ASSERT_TRUE(view().panelShown);
    EXPECT_EQ(plays("numbers-come.mp3"), 1);
    tapNumber(wrongNumber());
    EXPECT_EQ(plays("wrong-answer.mp3"), 2) << "the game's and the cross's, at once";
}

TEST_F(CountingFixture, TheHintPulsesThroughWrongAnswersAndStopsWhenItsNumberIsTouched) {
    play.run.advance(3100);
    // Kept because view().number moves on to the next group before the last check, which is about
    // this cell.
    const int right = view().number;
    const auto& plate = *game().panel().cell(right).image;
    play.run.advance(1700);
    const int popsBefore = plays("pop.mp3");
    EXPECT_GE(popsBefore, 1);
    for (int i = 0; i < 3; ++i) {
        tapNumber(wrongNumber());
        play.run.advance(1600);
    }
    // At least two more pops are needed, so a single one that was already due cannot pass for a
    // pulse that goes on.
    EXPECT_GT(plays("pop.mp3"), popsBefore + 1) << "wrong answers leave the pulse going";
    EXPECT_GT(plate.xScale, game().panel().cell(right).oScale) << "mid-pulse";
    tapNumber(right);
    const int popsAtTouch = plays("pop.mp3");
    play.run.advance(5000);
    EXPECT_EQ(plays("pop.mp3"), popsAtTouch) << "the touch ended the pulse";
    EXPECT_DOUBLE_EQ(game().panel().cell(right).image->xScale, game().panel().cell(right).oScale);
}

// Plays every group as it comes, `dawdle` ms after it has popped up; the numbers asked.
std::vector<int> playThrough(LegacyPlay& play, Counting& game, double dawdle) {
    std::vector<int> asked;
    // Covers the panel's two hidden seconds and its slide, so the positions read in the loop are
    // those of a panel at rest.
    play.run.advance(3100);
    for (int i = 1; i <= 10; ++i) {
        const View v = game.shown();
        EXPECT_EQ(v.asked, i);
        EXPECT_EQ(v.dinosaurs, v.number);
        asked.push_back(v.number);
        // These waits alone put the tenth tap at 3100 + 9 * 4100 = 40000 ms without dawdling, and
        // at 92000 ms with 5200 ms a turn. That gap is what separates three stars from two.
        play.run.advance(dawdle);
        const engine::Vec2 at = v.numberAt(v.number);
        play.run.driver.tap(at.x, at.y);
        play.run.advance(i < 10 ? 4100 : 4300);
    }
    return asked;
}

TEST_F(CountingFixture, AWholeGameAsksEachNumberOnceAndEndsWithTheStarsOfItsSecondsThenReplayAndHome) {
    struct Case {
        double dawdle;
        int stars;
    };
    for (const Case c : {Case{0, 3}, Case{5200, 2}}) {
        SCOPED_TRACE(c.dawdle);
        // A weak pointer watches the old game without keeping it alive, so the check after Replay
        // can tell whether it is gone.
        const std::weak_ptr<engine::DisplayObject> first = game().self();
        const auto asked = playThrough(play, game(), c.dawdle);
        EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(play.scene()->gameOverPanel());
        ASSERT_NE(panel, nullptr) << "the game-over panel";
        // Compared with the game's own limits first, then with a fixed number, so a change to the
        // limits themselves is noticed too.
        EXPECT_EQ(panel->stars, Counting::kStars.starsFor(game().seconds()));
        EXPECT_EQ(panel->stars, c.stars) << game().seconds() << " seconds";
        play.choose(panel, "Replay");
        ASSERT_EQ(play.run.current(), kScene);
        ASSERT_NE(play.game<Counting>(), nullptr);
        EXPECT_TRUE(first.expired() || first.lock()->isRemoved()) << "a fresh game";
        EXPECT_EQ(game().seconds(), 0);
        EXPECT_EQ(view().asked, 1);
    }
    play.run.advance(500);
    play.scene()->openPausePanel();
    play.choose(play.scene()->pausePanel(), "Home");
    EXPECT_EQ(play.run.current(), legacytest::kMenu);
}

TEST_F(CountingFixture, APauseHoldsThePanelTheDinosaursAndTheSecondsButNotARightAnswersWaits) {
    play.run.advance(2300);  // the panel on its way, the dinosaurs grown
    const double panelY = game().panel().y;
    game().pause();
    const int seconds = game().seconds();
    play.run.advance(3000);
    EXPECT_DOUBLE_EQ(game().panel().y, panelY) << "the slide holds";
    EXPECT_EQ(game().seconds(), seconds);
    game().resume();
    play.run.advance(1500);
    EXPECT_GT(game().seconds(), seconds);
    const int first = view().number;
    tapNumber(first);
    game().pause();
    // Slightly more than the 4100 ms that a right answer takes to bring the next group; a wait
    // that stopped with the pause would leave `asked` at 1.
    play.run.advance(4200);
    EXPECT_EQ(view().asked, 2) << "the next group came during the pause, as the waits run on";
    EXPECT_NE(view().number, first);
    EXPECT_TRUE(ctx().global_overlays.empty());
}

TEST_F(CountingFixture, LeavingByTheBackKeyDuringARightAnswersWaitsLeavesNoBlocker) {
    play.run.advance(3100);
    tapNumber(view().number);
    play.run.advance(1000);
    // Makes sure the blocker is up at the moment of leaving; without it the checks that follow
    // would prove nothing.
    ASSERT_FALSE(ctx().global_overlays.empty()) << "the waits block";
    play.leaveByBackTwiceAndExpectNothingLeft(kTag);
}

}  // namespace
