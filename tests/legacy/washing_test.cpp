// The older washing game in its scene: the stains on the dinosaur, the scrub rule (every fourth
// move, ten scrubs a stain), foam up to 70 a stain, the hose untouchable before its drop,
// rinsing paused and resumed with the shower gauge, success once, the repeated change-over,
// a pause, and no loop left playing after a late grab of the hose or after leaving mid-drag.
#include <gtest/gtest.h>

#include <cmath>

#include "legacy/washing_fixture.hpp"

namespace {

using washingtest::kChangeOverMs;
using washingtest::kFrameMs;
using washingtest::kSuccessMs;
using washingtest::View;
// Plays the old washing game inside the whole app on simulated time and judges it by the view the
// game hands out. The play has a fixed order: scrub the stains with the sponge, release it, wait
// out the change-over, then drag the hose until the foam is gone. A view is a snapshot, so the
// tests ask for a new one after the clock or the finger has moved. Sounds are judged by the audio
// log, which runs on through a whole test, even across two visits to the game.
constexpr const char* kMenu = "Scenes.scene-main-menu";

// GoogleTest builds a new fixture for each test, so a test starts 400 ms into a fresh game and
// inherits no stains, foam or log.
class WashingFixture : public ::testing::Test {
protected:
    WashingFixture() { w.enter(); }
    washingtest::WashingRun w;
};

TEST_F(WashingFixture, FourStainsLieOnTheDinosaurAndShowWithTheSponge) {
    ASSERT_NE(w.game(), nullptr);
    const View v = w.view();
    ASSERT_EQ(v.stains.size(), 4u);
    const double W = w.run.rt.content().width, H = w.H();
    // Offsets from the point at half the width and 0.6 of the height; stain 1, for example, lies
    // 140 to the right of it and 75 above.
    const double offsets[4][2] = {{-130, -20}, {140, -75}, {-40, 0}, {-130, 70}};
    // The dinosaur's picture, opaque where the stains hang from their places.
    const engine::Bounds body = w.game()->child(1)->contentBounds();
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(v.stains[i].x, W / 2 + offsets[i][0]);
        EXPECT_DOUBLE_EQ(v.stains[i].y, 0.6 * H + offsets[i][1]);
        EXPECT_TRUE(v.stains[i].x > body.xMin && v.stains[i].x < body.xMax && v.stains[i].y > body.yMin && v.stains[i].y < body.yMax);
        EXPECT_DOUBLE_EQ(v.stains[i].alpha, 1);
    }
    EXPECT_TRUE(v.spongeTouchable);
    EXPECT_FALSE(v.hoseTouchable);
    EXPECT_TRUE(v.barVisible);
    EXPECT_DOUBLE_EQ(v.barWidth, 132);
}

// After n moves a stain in reach has (n - 1) / 4 + 1 scrubs, rounded down. The steps add up to 1,
// 4, 5, 8, 9 and 37 moves, which gives 1, 1, 2, 2, 3 and 10 scrubs.
TEST_F(WashingFixture, EveryFourthMoveScrubsAcrossDragsAndTheTenthScrubCleans) {
    struct Step {
        int moves;        // more moves over stain 0 in the drag
        bool releaseAfter;
        int scrubs;       // the stain's scrubs after them
    };
    // Moves 1, 5, 9, ... scrub; the count runs on over a release.
    const Step steps[] = {{1, false, 1}, {3, false, 1}, {1, true, 2}, {3, false, 2}, {1, false, 3}, {28, false, 10}};
    w.holdSpongeOver(0, 0);
    for (const Step& s : steps) {
        w.scrubMore(0, s.moves);
        EXPECT_EQ(w.view().stains[0].scrubs, s.scrubs) << "after " << w.view().spongeMoves << " moves";
        if (s.releaseAfter) {
            w.releaseSponge();
            w.run.advance(600);
            // Picks the sponge up wherever it is by now; with zero moves the running count stays
            // as the release left it.
            w.holdSpongeOver(0, 0);
        }
    }
    const View v = w.view();
    EXPECT_TRUE(v.stains[0].clean);
    EXPECT_EQ(v.stains[0].alpha, 0) << "exactly clear at the tenth scrub";
    // A clean stain takes 100 of the gauge's 400, so the bar is 99 wide here.
    EXPECT_NEAR(v.barWidth, 132 * (400 - 100) / 400.0, 1e-9) << "the soap gauge";
    EXPECT_EQ(v.stains[1].scrubs, 0) << "a stain out of reach is left";
    w.releaseSponge();
    EXPECT_EQ(w.run.plays("soap_finish.mp3"), 0) << "no change-over while stains are left";
}

// Ten scrubs leave 20 pieces, two a scrub. The 160 further moves are 40 more scrubs, worth 80
// pieces, but the stain has just 50 left to give, so the total stops at 70.
TEST_F(WashingFixture, ACleanStainInReachStillFoamsUntilItsSeventyPiecesAreMade) {
    w.holdSpongeOver(2, 37);
    ASSERT_TRUE(w.view().stains[2].clean);
    EXPECT_EQ(w.view().foamPieces, 20);
    w.scrubMore(2, 4 * 40);
    const View v = w.view();
    EXPECT_EQ(v.stains[2].maxFoam, 0);
    EXPECT_EQ(v.foamPieces, 70);
    EXPECT_EQ(v.stains[2].scrubs, 10) << "a clean stain counts no more scrubs";
}

TEST_F(WashingFixture, TheHoseTakesNoTouchUntilItDropsIn) {
    const View before = w.view();
    w.run.driver.press(before.hose.x, 60);
    w.run.advance(kFrameMs);
    w.moveTo(before.hose.x + 30, 60);
    w.run.driver.release(before.hose.x + 30, 60);
    w.run.advance(100);
    EXPECT_EQ(w.view().hose.x, before.hose.x);
    EXPECT_EQ(w.run.plays("hose.mp3"), 0);
    w.scrubAllClean();
    // The hose starts to drop 3600 ms after the release: 2000 ms of waiting and two sponge moves
    // of 800 ms. The 20 ms land just inside the drop, and the 1100 ms below outlast its 1000 ms.
    w.run.advance(2000 + 1600 + 20);
    EXPECT_TRUE(w.view().hoseTouchable) << "touchable as soon as it starts to drop in";
    w.run.advance(1100);
    EXPECT_TRUE(w.view().showerGauge);
}

TEST_F(WashingFixture, RinsingPausesOnReleaseGoesOnWithTheNextDragAndTheGaugeFollowsIt) {
    w.scrubAllClean();
    w.run.advance(kChangeOverMs + 100);
    const int foam = w.view().foamPieces;
    // Four stains with ten scrubs each, at two pieces a scrub.
    ASSERT_EQ(foam, 80);
    w.grabHoseAndMove();
    EXPECT_TRUE(w.view().waterRunning);
    EXPECT_LE(w.view().hose.y, -0.05 * w.H()) << "held up while dragged";
    // One rinsing tick falls within these 210 ms and the next within the following 200 ms; a tick
    // takes 9 pieces.
    w.run.advance(210);
    EXPECT_EQ(w.view().foamPieces, foam - 9);
    EXPECT_DOUBLE_EQ(w.view().barWidth, 132) << "full until the second tick";
    w.run.advance(200);
    // The gauge measures against the foam left after the first tick: 80 pieces become 71, then 62,
    // so the bar is 132 * 62 / 71, about 115.3.
    EXPECT_NEAR(w.view().barWidth, 132.0 * (foam - 18) / (foam - 9), 1e-9);
    w.releaseHose();
    EXPECT_FALSE(w.view().rinsing);
    EXPECT_FALSE(w.view().waterRunning);
    EXPECT_FALSE(w.view().success) << "foam is left";
    const int left = w.view().foamPieces;
    w.run.advance(1000);
    EXPECT_EQ(w.view().foamPieces, left) << "paused while let go";
    EXPECT_DOUBLE_EQ(w.view().hose.y, 0) << "back at rest";
    w.rinseAll();
    EXPECT_EQ(w.view().foamPieces, 0);
    EXPECT_FALSE(w.view().barVisible) << "hidden once shorter than 5";
    EXPECT_TRUE(w.view().success);
}

TEST_F(WashingFixture, SuccessComesOnceWithTheStarsOfTheSecondsCounted) {
    int gameOvers = 0, stars = 0;
    w.game()->addEventListener(Classes::old_games::kGameOverEvent, [&](engine::Event& e) {
        ++gameOvers;
        stars = e["stars"].get<int>();
        return false;
    });
    w.playToSuccess();
    const int seconds = w.view().seconds;
    // With no foam left this grab lasts three frames, about 50 ms, so its release still falls
    // before success. A second success started by it would show up as a second game-over event.
    w.rinseAll();  // grabbed again and let go in the second before success takes the hose
    w.run.advance(2500);
    EXPECT_EQ(w.view().sparklesPlaying, 4);
    w.run.advance(kSuccessMs - 2500 + 100);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_GE(w.view().seconds, seconds);
    EXPECT_LE(w.view().seconds, seconds + 1) << "counted until a second after the release";
    EXPECT_EQ(stars, Classes::old_games::Washing::kStarLimits.starsFor(w.view().seconds));
    ASSERT_NE(w.scene()->gameOverPanel(), nullptr);
    EXPECT_TRUE(w.everyLoopStopped());
}

TEST_F(WashingFixture, ASecondReleaseBeforeTheHoseShowsRepeatsTheChangeOver) {
    w.scrubAllClean();
    w.run.advance(1000);
    // The stains are clean already, so a single move is enough: it is the release that starts the
    // change-over, and this one comes before the first one's 2000 ms are over.
    w.holdSpongeOver(0, 1);
    w.releaseSponge();
    EXPECT_EQ(w.run.plays("soap_finish.mp3"), 2);
    w.run.advance(kChangeOverMs + 1000);
    EXPECT_EQ(w.run.plays("show_hose.mp3"), 2) << "the hose drops in twice";
    EXPECT_TRUE(w.view().showerGauge);
}

TEST_F(WashingFixture, AGrabInTheSecondBeforeSuccessEndsWithNoLoopAndNoFocus) {
    w.playToSuccess();
    w.run.advance(500);
    w.grabHoseAndMove();  // held when success takes the hose away
    ASSERT_TRUE(w.view().waterRunning);
    // The grab came about 500 ms after the last release, so these 600 ms carry the held finger
    // past the 1000 ms mark where success takes the hose.
    w.run.advance(600);
    EXPECT_FALSE(w.view().waterRunning);
    EXPECT_EQ(w.run.rt.input().focus(0), nullptr) << "the focus is let go";
    EXPECT_TRUE(w.everyLoopStopped());
    w.releaseHose();
    w.run.advance(kSuccessMs);
    EXPECT_NE(w.scene()->gameOverPanel(), nullptr);
}

TEST_F(WashingFixture, LeavingMidDragStopsTheLoopOfEitherTool) {
    w.holdSpongeOver(0, 5);
    ASSERT_EQ(w.loopsStarted(), 1) << "the bubbles";
    w.run.enter(kMenu);
    EXPECT_TRUE(w.everyLoopStopped());
    // The driver's finger is still down from the drag that the scene change cut off; it is lifted
    // before the second visit presses again.
    w.run.driver.release(0, 0);

    w.enter();
    w.scrubAllClean();
    w.run.advance(kChangeOverMs + 100);
    w.grabHoseAndMove();
    // The log was not cleared between the visits: one bubble loop from the first, then one more
    // and the hose's loop from the second.
    ASSERT_EQ(w.loopsStarted(), 3) << "bubbles again, then the hose";
    w.run.enter(kMenu);
    EXPECT_TRUE(w.everyLoopStopped());
}

TEST_F(WashingFixture, APauseStopsOnlyTheSeconds) {
    w.holdSpongeOver(0, 9);
    w.releaseSponge();
    const int seconds = w.view().seconds;
    ASSERT_TRUE(w.run.driver.tapObject("btn-home"));
    ASSERT_NE(w.scene()->pausePanel(), nullptr);
    const double spongeX = w.view().sponge.x;
    w.run.advance(3000);
    EXPECT_EQ(w.view().seconds, seconds) << "no second counted while paused";
    EXPECT_NE(w.view().sponge.x, spongeX) << "the sponge's way back runs on";
    w.run.advance(2000);
    ASSERT_NE(w.scene()->pausePanel()->button("Resume"), nullptr);
    w.run.tap(*w.scene()->pausePanel()->button("Resume"));
    // Seconds tick 1000 ms apart, so 2100 ms hold at least two ticks wherever in a second the
    // pause fell.
    w.run.advance(2100);
    EXPECT_GE(w.view().seconds, seconds + 2);
}

}  // namespace
