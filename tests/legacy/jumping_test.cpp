// The older stepping stones, entered by its scene's name from the menu: the row's rules over
// many seeds, a fall and the way back, taps during a hop, the end 3200 ms after the landing,
// the splash's frames, a whole game to the panel, what a pause holds, and leaving by the back
// key mid-play.
#include <gtest/gtest.h>

#include "Assets/Images/Games/jumping/Jumping.hpp"
#include "Classes/_____OLD___Games/Jumping/Jumping.hpp"
#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"
#include "Classes/_____OLD___Games/Jumping/Splash.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Scenes/Games/___OLD/Jumping.hpp"
#include "legacy/legacy_play.hpp"

namespace {

using namespace Classes::old_games::Jumping;
using Field = View::Field;
using legacytest::LegacyPlay;
constexpr const char* kScene = Scenes::Games::old::Jumping::kSceneName;
constexpr double kFrame = 1000.0 / 60;

class JumpingFixture : public ::testing::Test {
protected:
    Jumping& game() { return *play.game<Jumping>(); }
    View view() { return game().shown(); }
    // Lets frames run until the dinosaur can hop again (at most two seconds).
    void untilItCanHop() {
        for (int i = 0; i < 240 && !view().canHop; ++i) play.run.advance(kFrame);
    }
    void tapButton(bool two) {
        const engine::Vec2 at = two ? view().twoButtons : view().oneButton;
        play.run.driver.tap(at.x, at.y);
    }
    // The safe hop from where the dinosaur stands: one stone when the next field is one.
    bool safeHopIsTwo() { return view().at(view().index + 1) == Field::Gap; }
    // Safe hops until the field after the next is a gap and the next is a stone (so a long hop
    // from here lands in the gap), or until the finish.
    void hopToTwoBeforeAGap() {
        for (int i = 0; i < 100; ++i) {
            untilItCanHop();
            const View v = view();
            if (v.at(v.index + 1) == Field::Stone && v.at(v.index + 2) == Field::Gap) return;
            tapButton(safeHopIsTwo());
            play.run.advance(kFrame);
        }
    }
    int plays(const std::string& file) { return play.run.plays("JumpDino/" + file); }

    LegacyPlay play{kScene};
};

TEST(JumpingRow, OverManySeedsTheRowKeepsItsRules) {
    gametest::GameRun run;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        run.rt.random().seed(seed);
        auto row = Stage::construct(650);
        std::vector<int> gaps;
        for (int i = 1; i <= row->length(); ++i)
            if (!row->stoneAt(i)) gaps.push_back(i);
        ASSERT_EQ(gaps.size(), 20u);
        EXPECT_TRUE(gaps[0] == 3 || gaps[0] == 4) << "two or three stones first";
        for (std::size_t g = 1; g < gaps.size(); ++g) {
            const int between = gaps[g] - gaps[g - 1] - 1;
            EXPECT_GE(between, 1) << "gaps never touch";
            EXPECT_LE(between, 3);
        }
        EXPECT_EQ(row->length(), gaps.back() + 3) << "three finish stones end the row";
        for (int i = 1; i <= row->length(); ++i) {
            if (const auto* s = row->stoneAt(i)) EXPECT_EQ(s->finish, i > gaps.back()) << i;
        }
        const auto& third = *row->stoneAt(row->length())->picture;
        ASSERT_NE(row->friendPicture(), nullptr);
        EXPECT_DOUBLE_EQ(row->friendPicture()->contentBounds().xMin, third.contentBounds().xMin - 25);
        EXPECT_NEAR(row->friendPicture()->contentBounds().yMax, third.contentBounds().yMin + 10, 1e-6);
        row->removeSelf();
    }
}

TEST(JumpingSplash, TheSplashPlaysSplash1ToSplash12InOrder) {
    gametest::GameRun run;
    const auto& sheet = Assets::Images::Games::jumping::Jumping();
    int k = 1;
    for (int index : Splash::frames()) {
        EXPECT_EQ(sheet.getSheet().frames.at(index - 1).name, "splash" + std::to_string(k)) << index;
        ++k;
    }
    EXPECT_EQ(k, 13);
    EXPECT_EQ(*sheet.getFrameIndex("dino-stand"), 6);
    EXPECT_EQ(*sheet.getFrameIndex("dino-up"), 7);
    EXPECT_EQ(*sheet.getFrameIndex("swim1"), 29);
    EXPECT_EQ(*sheet.getFrameIndex("swim2"), 30);
}

TEST_F(JumpingFixture, ALongHopIntoAGapComesBackOnTheStoneBeforeItAndTheSceneryStaysAhead) {
    play.run.advance(500);
    hopToTwoBeforeAGap();
    const int from = view().index;
    const double distance = game().background().distance();
    tapButton(true);
    play.run.advance(400);  // the top of the hop: into the water
    EXPECT_EQ(plays("dino-fall-in-water.mp3"), 1);
    play.run.advance(300);
    EXPECT_FALSE(view().dinoShown) << "under the water";
    EXPECT_FALSE(view().canHop);
    play.run.advance(600);
    EXPECT_EQ(plays("dino-go-back-from-water.mp3"), 1);
    EXPECT_TRUE(view().dinoShown);
    EXPECT_EQ(view().index, from + 1) << "on the stone before the gap, not the one it left";
    EXPECT_EQ(view().at(view().index), Field::Stone);
    EXPECT_DOUBLE_EQ(game().background().distance(), distance + 100) << "the scenery does not move back";
    play.run.advance(300);
    EXPECT_FALSE(view().canHop) << "600 ms after the return";
    play.run.advance(200);
    EXPECT_TRUE(view().canHop);
}

TEST_F(JumpingFixture, TapsDuringAHopDoNothing) {
    play.run.advance(500);
    const int from = view().index;
    const bool two = safeHopIsTwo();
    tapButton(two);
    play.run.advance(100);
    tapButton(false);
    tapButton(true);
    play.run.advance(800);
    EXPECT_EQ(view().index, from + (two ? 2 : 1));
    EXPECT_EQ(plays("JumpA1.mp3") + plays("JumpA2.mp3"), 1);
}

// Safe hops to the first finish stone, waiting `waitBeforeLast` ms before the hop onto it;
// returns on the frame of the landing there (the top of that hop).
void hopToTheFinish(LegacyPlay& play, Jumping& game, double waitBeforeLast = 0) {
    for (int hops = 0; hops < 200 && !game.shown().finished; ++hops) {
        const View v = game.shown();
        const bool two = v.at(v.index + 1) == Field::Gap;
        if (v.at(v.index + (two ? 2 : 1)) == Field::Finish) play.run.advance(waitBeforeLast);
        const engine::Vec2 at = two ? v.twoButtons : v.oneButton;
        play.run.driver.tap(at.x, at.y);
        play.run.advance(kFrame);
        for (int w = 0; w < 240 && !game.shown().finished && !game.shown().canHop; ++w) play.run.advance(kFrame);
    }
}

TEST_F(JumpingFixture, TheGameEnds3200MsAfterTheLandingWithTheStarsOfItsSecondsThenReplayAndHome) {
    struct Case {
        double waitBeforeLast;
        int stars;
    };
    for (const Case c : {Case{0, 3}, Case{80000, 2}}) {
        SCOPED_TRACE(c.waitBeforeLast);
        const std::weak_ptr<engine::DisplayObject> first = game().self();
        std::vector<double> ends;
        game().addEventListener("onGameOver", [&](engine::Event&) { return ends.push_back(play.run.rt.now()), false; });
        play.run.advance(500);
        hopToTheFinish(play, game(), c.waitBeforeLast);
        ASSERT_TRUE(view().finished);
        // The landing is the top of the hop: the frame on which `finished` turned true.
        const double landed = play.run.rt.now();
        const int secondsAtLanding = game().seconds();
        tapButton(false);
        play.run.advance(3100);
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(game().seconds(), secondsAtLanding + 1) << "the seconds stop 1000 ms after the finish";
        play.run.advance(200);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0] - landed, 3200, 2 * kFrame);
        auto* panel = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(play.scene()->gameOverPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->stars, Jumping::kStars.starsFor(game().seconds()));
        EXPECT_EQ(panel->stars, c.stars) << game().seconds() << " seconds";
        play.choose(panel, "Replay");
        ASSERT_EQ(play.run.current(), kScene);
        EXPECT_TRUE(first.expired() || first.lock()->isRemoved()) << "a fresh game";
        EXPECT_EQ(view().index, 1);
    }
    play.scene()->openPausePanel();
    play.choose(play.scene()->pausePanel(), "Home");
    EXPECT_EQ(play.run.current(), legacytest::kMenu);
}

TEST_F(JumpingFixture, APauseHoldsTheRowTheSwimmerAndTheSecondsButNotTheWaitBeforeHopsAgain) {
    play.run.advance(1500);
    game().pause();
    const double swimmerX = game().background().swimmer().x;
    const int seconds = game().seconds();
    play.run.advance(2000);
    EXPECT_DOUBLE_EQ(game().background().swimmer().x, swimmerX);
    EXPECT_FALSE(game().background().swimmer().sprite().isPlaying());
    EXPECT_EQ(game().seconds(), seconds);
    game().resume();
    EXPECT_TRUE(game().background().swimmer().sprite().isPlaying());
    hopToTwoBeforeAGap();
    tapButton(true);
    play.run.advance(400 + 200 + 600);  // the fall, the sink, the wait and the return
    ASSERT_TRUE(view().dinoShown);
    ASSERT_FALSE(view().canHop);
    game().pause();
    const double rowX = game().stage().x;
    play.run.advance(700);
    EXPECT_DOUBLE_EQ(game().stage().x, rowX) << "the step back holds";
    EXPECT_TRUE(view().canHop) << "the 600 ms wait ran through the pause";
    game().resume();
}

TEST_F(JumpingFixture, LeavingByTheBackKeyMidHopLeavesNothingRunning) {
    play.run.advance(500);
    tapButton(true);
    play.run.advance(100);
    play.leaveByBackTwiceAndExpectNothingLeft(kTag);
}

}  // namespace
