// The stepping stones on their scene: the row's pattern over seeds, hops from a group's last
// stone, what a fall leaves, quick hops, a cancelled touch, the end's time with and without a
// pause, the stars by falls over whole games, the pieces no live path builds, and leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/DialogParts.hpp"
#include "Classes/Games/Jumping/Jumping.hpp"
#include "Classes/Games/Jumping/Swimmer.hpp"
#include "Scenes/Games/Jump.hpp"
#include "games/card_road.hpp"

namespace {

using Classes::Games::Jumping::Jumping;
using Classes::Games::Jumping::Stage;
using Hop = Jumping::Hop;
constexpr const char* kMenu = "Scenes.scene-main-menu";

// Each test starts with the game's scene entered directly, without the landing screen or the menu,
// and drives it through taps and advanced time.
class SteppingStonesFixture : public ::testing::Test {
protected:
    SteppingStonesFixture() { run.enter(Scenes::Games::Jump::kSceneName); }

    // Looks the game up again on every call and dereferences without a null check, so it may be
    // called only while the game's scene is current. A test that leaves the scene must take its
    // reference first.
    Jumping& game() { return *dynamic_cast<Jumping*>(run.gameScene()->game()); }
    Stage& row() { return *game().row(); }
    // index() is the 1-based entry the unicorn stands on, and stoneAt() gives null for a gap, so
    // null one entry ahead means a single hop would end in the water.
    bool lastOfGroup() { return row().stoneAt(row().index() + 1) == nullptr; }
    void tapButton(Hop kind) { run.tap(*game().button(kind)->child(1)); }
    // Until the buttons answer again.
    void waitForInput() {
        // Both conditions are needed: canJump() is about the unicorn in the air, takesInput() also
        // covers the time a fall takes. The loop gives up silently after 400 * 20 = 8000 ms,
        // leaving the caller's expectations to fail.
        for (int i = 0; i < 400 && !(game().takesInput() && game().unicorn()->canJump()); ++i) run.advance(20);
    }
    void hop(Hop kind) {
        tapButton(kind);
        waitForInput();
    }
    // Safe hops to the finish, falling from the last stone of the first `falls` groups.
    void playToTheFinish(int falls) {
        // A fall leaves the unicorn on the same last stone, so the safe hop must follow in the
        // same pass. If the next pass began there instead, it would spend the next fall on the
        // same group.
        for (int i = 0; i < 400 && !game().isFinished(); ++i) {
            if (falls > 0 && lastOfGroup()) {
                hop(Hop::One);
                --falls;
            }
            hop(game().safeHop());
        }
        ASSERT_TRUE(game().isFinished());
    }
    // The share of the bar that is uncovered, 0 to 1, read from the widths on screen and not from
    // the game's own count.
    double progressShown() {
        auto* bar = game().progress();
        return bar->clip()->width() / bar->base()->width();
    }
    Classes::Games::CompletedDialog::Dialog* dialog() { return gametest::completedDialog(run); }

    gametest::GameRun run;
};

TEST_F(SteppingStonesFixture, ThePatternOverSeedsHasSingleGapsAndThreeFinishStones) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The seed must be set before construct(), which draws the pattern. The row built here is
        // separate from the one on the scene.
        run.rt.random().seed(seed);
        const auto stage = Stage::construct(Jumping::kHopMs);
        const std::vector<int>& p = stage->pattern();
        const int L = stage->length();
        // The bounds fit 25 groups of one to four stones, each closed by a gap, plus three finish
        // stones: 25 * 2 + 3 = 53 and 25 * 5 + 3 = 128.
        EXPECT_GE(L, 53);
        EXPECT_LE(L, 128);
        // This is the entry of the first finish stone: with 53 entries the finish stones are 51,
        // 52 and 53, and maxStones is 51.
        EXPECT_EQ(stage->maxStones, L - 2);
        EXPECT_EQ(p.front(), 1);
        // From here to the end of the loop body this counter hides the fixture's run, so the game
        // cannot be driven below this line.
        int gaps = 0, run = 0;
        for (int i = 1; i <= L; ++i) {
            const auto* stone = stage->stoneAt(i);
            // stoneAt() counts entries from 1 while the pattern vector counts from 0.
            ASSERT_EQ(stone != nullptr, p[i - 1] == 1) << "entry " << i;
            if (stone) {
                // Gaps take up a place of 65 too: entry 3 lies at 130 whether or not entry 2 holds
                // a stone.
                EXPECT_DOUBLE_EQ(stone->picture->x, 65.0 * (i - 1));
                EXPECT_EQ(stone->finish, i > L - 3);
                EXPECT_EQ(stone->picture->data().value("type", std::string()), "stone");
                ++run;
            } else {
                ++gaps;
                // At least one stone since the last gap rules out two gaps in a row, so a hop of
                // two can cross every gap.
                EXPECT_GE(run, 1);
                EXPECT_LE(run, 4);
                run = 0;
            }
        }
        EXPECT_EQ(gaps, Stage::kGroups);
        // The stones counted since the last gap are the finish stones, which no gap follows.
        EXPECT_EQ(run, 3);
        // The post stands on the last stone.
        EXPECT_DOUBLE_EQ(stage->post()->x, stage->stoneAt(L)->picture->x + 5);
    }
}

// The row's first group has at most four stones, so the unbounded loop to its last stone ends. The
// second hop shows that the fall left the unicorn able to cross the gap from where it stood.
TEST_F(SteppingStonesFixture, FromAGroupsLastStoneOneStoneFallsAndTwoLand) {
    while (!lastOfGroup()) hop(Hop::One);
    const int before = row().index();
    hop(Hop::One);
    EXPECT_EQ(game().falls(), 1);
    EXPECT_EQ(row().index(), before);
    hop(Hop::Two);
    EXPECT_EQ(game().falls(), 1);
    EXPECT_EQ(row().index(), before + 2);
    EXPECT_NE(row().stoneAt(row().index()), nullptr);
}

TEST_F(SteppingStonesFixture, AFallGoesBackOneEntryAndLeavesTheBarAndTheSky) {
    while (!lastOfGroup()) hop(Hop::One);
    const int before = row().index();
    const double bar = progressShown(), sky = game().sky()->moved();
    const double unicornY = game().unicorn()->y;
    // With the bar at zero, the later comparison could not tell a kept bar from a reset one.
    EXPECT_GT(bar, 0);
    tapButton(Hop::One);
    run.advance(300);  // at the top: in the water
    EXPECT_FALSE(game().takesInput());
    EXPECT_EQ(run.plays("dino-fall-in-water.mp3"), 1);
    run.advance(500);
    // About 800 ms after the tap the unicorn is under water: the top comes at 162.5 ms, the
    // sinking ends near 662.5 and the way back starts near 1162.5.
    EXPECT_NEAR(game().unicorn()->y, unicornY + 230, 1);
    EXPECT_NEAR(game().unicorn()->alpha(), 0, 1e-9);
    waitForInput();
    EXPECT_EQ(row().index(), before);
    // The index returns to the last stone, but currentStone stays one ahead and the sky keeps its
    // 50 of movement.
    EXPECT_EQ(row().currentStone, before + 1);
    EXPECT_DOUBLE_EQ(progressShown(), bar);
    EXPECT_DOUBLE_EQ(game().sky()->moved(), sky + 50);
    EXPECT_DOUBLE_EQ(game().unicorn()->y, unicornY);
    EXPECT_EQ(run.plays("dino-go-back-from-water.mp3"), 1);
    run.advance(700);
    EXPECT_NEAR(game().unicorn()->alpha(), 1, 1e-9);
}

// Input is back about 1650 ms after the fall began: 500 sinking, 500 under, 50 back, 600.
TEST_F(SteppingStonesFixture, InputComesBackAbout1650MsAfterTheFall) {
    while (!lastOfGroup()) hop(Hop::One);
    tapButton(Hop::One);
    run.advance(162.5);  // the top of the hop
    run.advance(1600);
    // The two checks, 1600 and 1700 ms after the top, bracket the expected 1650 by 50 ms on either
    // side.
    EXPECT_FALSE(game().takesInput());
    run.advance(100);
    EXPECT_TRUE(game().takesInput());
}

TEST_F(SteppingStonesFixture, QuickHopsKeepTheRowOnTheIndex) {
    const double startX = row().x;
    for (int i = 0; i < 12 && !game().isFinished(); ++i) {
        // Taps again as soon as the unicorn can jump, without waiting for takesInput(), so that
        // slides of the row follow closely on one another. An error left by one slide would add up
        // over twelve hops.
        tapButton(game().safeHop());
        for (int f = 0; f < 60 && !game().unicorn()->canJump(); ++f) run.advance(1);
    }
    run.advance(1000);
    // The row moves left by 65 for each entry passed: at index 5 it stands 260 left of its start.
    EXPECT_DOUBLE_EQ(row().x, startX - 65.0 * (row().index() - 1));
    EXPECT_EQ(game().falls(), 0);
}

TEST_F(SteppingStonesFixture, ACancelledTouchHopsAndATouchWhileInTheAirDoesNot) {
    const auto centre = game().button(Hop::One)->child(1)->contentBounds();
    const double x = (centre.xMin + centre.xMax) / 2, y = (centre.yMin + centre.yMax) / 2;
    run.driver.press(x, y);
    run.advance(20);
    run.driver.cancel(x, y);
    run.advance(20);
    // The index already changes while the unicorn is in the air. The expected 2 needs a stone at
    // entry 2, which the fixture's fixed start provides.
    EXPECT_EQ(row().index(), 2);
    tapButton(Hop::One);  // still in the air
    waitForInput();
    EXPECT_EQ(row().index(), 2);
    EXPECT_EQ(run.plays("JumpA1.mp3"), 1);
}

struct StarsCase {
    int falls, stars;
};

class SteppingStonesStarsFixture : public SteppingStonesFixture, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(SteppingStonesStarsFixture, TheFinishGivesStarsByTheFalls) {
    playToTheFinish(GetParam().falls);
    // The game ends on the first of the three finish stones, and the bar is full there.
    EXPECT_EQ(row().index(), row().maxStones);
    EXPECT_NEAR(progressShown(), 1, 1e-9);
    run.advance(1250);  // the dance and twenty hearts, two a frame for ten frames
    EXPECT_EQ(run.plays("happy.mp3"), 1);
    ASSERT_NE(game().hearts(), nullptr);
    EXPECT_EQ(game().hearts()->numChildren(), 20);
    // 1250 + 3050 = 4300 ms, just past the 4200 ms at which the dialog is due.
    run.advance(3050);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->stars(), GetParam().stars);
    EXPECT_EQ(game().falls(), GetParam().falls);
}

// The cases take both ends of the two-star band, one and two falls, and its neighbours on either
// side.
INSTANTIATE_TEST_SUITE_P(Falls, SteppingStonesStarsFixture,
                         ::testing::Values(StarsCase{0, 3}, StarsCase{1, 2}, StarsCase{2, 2}, StarsCase{3, 1}),
                         [](const auto& info) { return std::to_string(info.param.falls) + "Falls"; });

// The end comes 4200 ms after the landing on the first finish stone (1000 ms, then 3200 ms),
// later by the time the pause dialog was open; the tolerance is a few frames either way.
class SteppingStonesEndFixture : public SteppingStonesFixture, public ::testing::WithParamInterface<double> {};

TEST_P(SteppingStonesEndFixture, TheEndComes4200MsAfterTheFinishLandingLaterByAPause) {
    const double pauseMs = GetParam();
    while (row().index() < row().maxStones - 4) hop(game().safeHop());
    // The coarse hops before this stop short of the finish, since a hop covers at most two
    // entries. From here time moves in the smallest steps, so the loop leaves close to the finish
    // landing and the 4200 ms can be counted from it.
    while (!game().isFinished()) {
        tapButton(game().safeHop());
        for (int f = 0; f < 200 && !game().isFinished() && !game().unicorn()->canJump(); ++f) run.advance(1);
        if (!game().isFinished()) waitForInput();
    }
    double left = 4200;
    if (pauseMs > 0) {
        run.advance(500);
        run.driver.back();
        ASSERT_NE(run.gameScene()->pauseDialog(), nullptr);
        run.advance(pauseMs);
        auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(run.gameScene()->pauseDialog());
        run.tap(*modal->button("Resume"));
        EXPECT_EQ(run.gameScene()->pauseDialog(), nullptr);
        // The 500 ms played before the pause count towards the end, the time in the dialog does
        // not: 3700 ms remain, checked at 3600 and 3800.
        left -= 500;
    }
    run.advance(left - 100);
    EXPECT_EQ(dialog(), nullptr);
    run.advance(200);
    EXPECT_NE(dialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pauses, SteppingStonesEndFixture, ::testing::Values(0.0, 2000.0),
                         [](const auto& info) { return info.param > 0 ? std::string("Paused") : std::string("Unpaused"); });

// --- the pieces no live path builds ------------------------------------------------------------------

TEST_F(SteppingStonesFixture, TheRowsSplashAndRunToTheEndAndTheSwimmerWithoutItsFrames) {
    row().splash();
    const int withSplash = row().numChildren();
    run.advance(800);
    EXPECT_EQ(row().numChildren(), withSplash - 1);
    const double x = row().x, width = row().width();
    // The index is set at once, while the row needs about a second to slide by its width less 100.
    row().jumpToEnd();
    EXPECT_EQ(row().index(), 3);
    run.advance(1100);
    EXPECT_NEAR(row().x, x - (width - 100), 1e-6);

    auto swimmer = Classes::Games::Jumping::Swimmer::construct();
    EXPECT_EQ(swimmer->sprite(), nullptr);  // the sheet has no frames 29 and 30
    swimmer->toLeft();
    swimmer->stop();
    swimmer->swim();
    EXPECT_DOUBLE_EQ(swimmer->x, -50);
    // After stopJump() a tap no longer starts a hop, so the index stays at the 3 that jumpToEnd()
    // left.
    game().unicorn()->stopJump();
    tapButton(Hop::One);
    run.advance(700);
    EXPECT_EQ(row().index(), 3);
}

// --- leaving -----------------------------------------------------------------------------------------

class SteppingStonesLeavingFixture : public SteppingStonesFixture {
protected:
    void leaveAndExpectSilence() {
        // Holds the game alive after its scene is gone, so that the reference below can still be
        // read.
        const auto keep = game().self();
        Jumping& left = game();
        const int seconds = left.playSeconds();
        const std::size_t sounds = run.audio().log.size();
        // The first back opens the pause dialog, the second goes home to the menu.
        run.driver.back();
        run.driver.back();
        run.advance(600);
        ASSERT_EQ(run.current(), kMenu);
        EXPECT_TRUE(ctx().global_overlays.empty());
        // Counted once the menu is showing. The number may fall as the menu's own timers end, but
        // growth would mean something is still starting timers.
        const std::size_t timers = run.rt.timers().count();
        run.advance(10000);
        EXPECT_TRUE(left.isCleaned());
        EXPECT_EQ(left.playSeconds(), seconds);
        EXPECT_LE(run.rt.timers().count(), timers);
        // Starts at the log's length before leaving, so the game's earlier sounds do not count.
        for (std::size_t i = sounds; i < run.audio().log.size(); ++i) {
            if (run.audio().log[i].find(" play ch=") == std::string::npos) continue;
            for (const char* name : {"dino-", "Jump", "happy.mp3", "endPanel.mp3"})
                EXPECT_EQ(run.audio().log[i].find(name), std::string::npos) << run.audio().log[i];
        }
        EXPECT_EQ(run.current(), kMenu);
    }
};

TEST_F(SteppingStonesLeavingFixture, LeavingMidRowEndsThePlayTimeCount) {
    for (int i = 0; i < 5; ++i) hop(game().safeHop());
    run.advance(3000);
    // The count goes on while the player stands still: the idle 3000 ms alone are enough for 3.
    EXPECT_GE(game().playSeconds(), 3);
    leaveAndExpectSilence();
}

TEST_F(SteppingStonesLeavingFixture, LeavingDuringAFallRunsNothingMore) {
    while (!lastOfGroup()) hop(Hop::One);
    tapButton(Hop::One);
    // This is in the middle of the sinking, with the time under water, the return and its sound
    // still to come.
    run.advance(400);
    leaveAndExpectSilence();
}

TEST_F(SteppingStonesLeavingFixture, LeavingBeforeTheDanceOpensNoDialog) {
    playToTheFinish(0);
    // The 10 seconds of silence reach well past the 4200 ms after which the dialog would have
    // opened.
    leaveAndExpectSilence();
}

}  // namespace
