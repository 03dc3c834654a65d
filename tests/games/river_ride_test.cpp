// The river ride on its scene: the ride speed, the boat's easing, the obstacles' slots and
// count, the road's height and ending, the progress bar, the side switch, the contacts, the
// steering joint, the pause and the end.
#include <gtest/gtest.h>

#include <cmath>

#include "AppContext.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/DialogParts.hpp"
#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Scenes/Games/RiverRide.hpp"
#include "engine/Physics.hpp"
#include "engine/Tween.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::RiverRide::Enemy;
using Classes::Games::RiverRide::Player;
using Classes::Games::RiverRide::RiverRide;

// Each test gets a fixture of its own, so it starts on a ride entered straight at its scene,
// without the menu. The helpers move time by frames or milliseconds and reach into the running
// game.
class RiverRideFixture : public ::testing::Test {
protected:
    RiverRideFixture() { run.enter(Scenes::Games::RiverRide::kSceneName); }

    // Looked up afresh at every call instead of being kept, because a replay puts another game in
    // the scene. The cast is dereferenced unchecked, so the scene must hold a river ride when this
    // is called.
    RiverRide& game() { return *dynamic_cast<RiverRide*>(run.gameScene()->game()); }
    Player& boat() { return *game().player(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) run.rt.step();
    }
    double H() { return run.rt.content().height; }
    double W() { return run.rt.content().width; }
    // The bar is shown through a clip, so the clip's height as a share of the frame's is the
    // progress a player sees: 0.5 is half full, 1 is full.
    double shownProgress() {
        auto* bar = game().progress();
        return bar->clip()->height() / bar->frame()->height();
    }
    // Takes every obstacle away (an unsteered boat meets them all).
    void clearTheRiver() {
        // A copy of the list, so that the loop does not walk the manager's own list while the
        // removals run.
        const auto live = game().road()->manager()->live();
        for (const auto& e : live) e->dispatchRemove();
    }
    // Rolls the road on until the band's segment is the next one (rolls made by hand leave the
    // segments where they were laid, so they are brought back to the screen) and waits for the
    // finish frame.
    void rideToTheFinish() {
        // Rolling by hand skips the fifteen screens of riding, so the tests that need only the end
        // reach it quickly. The assertion at the bottom leaves only this helper; the calling test
        // runs on.
        auto& road = *game().road();
        while (road.rolled() < road.screens()) road.rollNodes();
        // Both segments move by the first one's offset, taken before either is changed, so their
        // spacing stays: a first at -500 and a next at 300 become 0 and 800.
        const double off = road.first()->y;
        road.first()->y -= off;
        road.next()->y -= off;
        // Obstacles are cleared before every frame, since new ones keep spawning and a hit would
        // throw the speed back. The limit of 3000 frames turns a ride that does not finish into a
        // failure instead of an endless loop.
        for (int i = 0; i < 3000 && !game().isFinished(); ++i) {
            clearTheRiver();
            frames(1);

        }
        ASSERT_TRUE(game().isFinished());
    }
    // The 3000 ms spent here pass before the button is tapped, so a paused game stays paused for
    // that long. Tests that count time around a pause have to allow for it.
    void choose(engine::Group* dialog, const std::string& section) {
        auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(dialog);
        ASSERT_NE(modal, nullptr);
        run.advance(3000);  // the buttons rise
        run.tap(*modal->button(section));
    }
    // Null until the scene has a completion dialog, which lets the tests check that it has not
    // come yet as well as that it has.
    Classes::Games::CompletedDialog::Dialog* completed() {
        return dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    }

    gametest::GameRun run;
};

// The counts fit a rise of 0.03 a frame: from -1, 34 frames give 0.02, the first value above 0,
// and 84 would pass the cap of 1.5, where the speed is held. The finished ride fits a loss of
// 0.04: 38 frames would take 1.5 below 0, and it stops at 0.
TEST_F(RiverRideFixture, TheRideSpeedRisesToTheCapAndAFinishedRideSlowsToAStop) {
    struct Case {
        double from;
        bool finished;
        int frames;       // until the speed reaches `reached`
        double reached;
        bool above;       // the speed is above `reached` then (else at or below it)
    };
    const Case cases[] = {
        {0.1, false, 47, Player::kTopSpeed, false},  // at the cap after 47 frames
        {-1, false, 34, 0, true},                    // positive after 34
        {-1, false, 84, Player::kTopSpeed, false},   // at the cap after 84
        {1.5, true, 38, 0, false},                   // a finished ride stops after 38
    };
    for (const Case& c : cases) {  // the finished case last: a ride stays finished
        SCOPED_TRACE(testing::Message() << "from " << c.from << (c.finished ? " finished" : ""));
        if (c.finished) boat().setFinished();
        boat().setSpeed(c.from);
        // Stopping one frame short and then running the last one alone pins the count exactly: the
        // state must be absent before that frame and present after it.
        frames(c.frames - 1);
        const double before = boat().speed();
        frames(1);
        const double after = boat().speed();
        // A rising speed passes 0 without landing on it, so this case checks the sign on each
        // side. The others end on a limit and are compared with it exactly.
        if (c.reached == 0 && c.above) {
            EXPECT_LE(before, 0);
            EXPECT_GT(after, 0);
        } else {
            EXPECT_NE(before, c.reached);
            EXPECT_DOUBLE_EQ(after, c.reached);
        }
    }
}

TEST_F(RiverRideFixture, TheBoatClosesATenthOfTheGapToItsSpeedsRestingPlaceEveryFrame) {
    // The world moves the boat a little after the game has placed it (its welded parts pull
    // on it), so the easing is read from the place the game gave it.
    for (int i = 0; i < 30; ++i) {
        // Read before the frame, as the frame replaces it. The target below uses the speed after
        // the frame, because the boat is placed by the speed that frame has just set. At 1.5 the
        // target is 220, so a boat last put at 250 goes to 247.
        const double last = *boat().lastY;
        frames(1);
        const double target = 250 - 20 * boat().speed();
        ASSERT_NEAR(*boat().lastY, last + (target - last) * 0.1, 1e-9);
        ASSERT_NEAR(boat().y, *boat().lastY, 1);
    }
    // The remaining gap shrinks to nine tenths each frame, so after 200 frames practically nothing
    // of it is left and the boat rests at 250 - 20 * 1.5 = 220.
    for (int i = 0; i < 200; ++i) frames(1);
    EXPECT_NEAR(boat().y, 220, 1) << "at full speed";
    boat().setSpeed(Player::kHitSpeed);
    // The speed recovers meanwhile: 20 rises of 0.03 bring it from -1 to -0.4, where the resting
    // place is still 258, well past the 240 checked.
    for (int i = 0; i < 20; ++i) frames(1);
    EXPECT_GT(boat().y, 240) << "thrown back, the boat sinks toward 270";
}

TEST_F(RiverRideFixture, ObstaclesTakeSlotsTwoThreeFourThenAShuffleAndStartBelowTheScreen) {
    auto& manager = *game().road()->manager();
    EXPECT_EQ(manager.live().size(), 1u) << "one spawn when the manager is built";
    EXPECT_EQ(manager.lastSlot(), 2);
    manager.spawn();
    EXPECT_EQ(manager.lastSlot(), 3);
    manager.spawn();
    EXPECT_EQ(manager.lastSlot(), 4);
    manager.spawn();
    // Copied because it is sorted below. The first entry has to be compared with the last slot
    // before the sort, and the manager's own order is read again for the list of slots.
    std::vector<int> order = manager.slotOrder();
    EXPECT_EQ(manager.lastSlot(), order[0]);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    const int slots[] = {2, 3, 4, manager.slotOrder()[0]};
    for (int i = 0; i < 4; ++i) {
        const Enemy& e = *manager.live()[i];
        const int k = slots[i];
        // A higher slot starts further down. With a screen height of 800, slot 2 lies between 1250
        // and 1600 and slot 4 between 1700 and 2400, so both begin beyond the lower edge.
        EXPECT_GE(e.y, H() + k * std::trunc(H() + 100) * 0.25);
        EXPECT_LE(e.y, H() + k * 2 * H() * 0.25);
        EXPECT_EQ(e.name, "enemy");
        EXPECT_NE(engine::physics(run.rt).bodyOf(e), nullptr);
    }
}

TEST_F(RiverRideFixture, AtMostEightObstaclesAndEachGoesOnceAboveMinusOneHundred) {
    auto& manager = *game().road()->manager();
    boat().stopLoop();  // the ride stands still: nothing leaves, spawns pile up
    boat().setSpeed(0);
    // Twenty seconds of frames without movement let the spawns reach the limit, so the eight found
    // here is the manager's cap and not a balance between arrivals and departures.
    frames(60 * 20);
    EXPECT_EQ(manager.live().size(), 8u);
    boat().setSpeed(Player::kTopSpeed);
    for (int i = 0; i < 60 * 30; ++i) {
        frames(1);
        ASSERT_LE(manager.live().size(), 8u);
        // The leeway is one frame of the road at top speed, 2 * 1.5 = 3: an obstacle at -99 can be
        // seen at -102 once, but it may not travel on from there.
        for (const auto& e : manager.live()) ASSERT_GE(e->y, -100 - 2 * Player::kTopSpeed);
    }
}

TEST_F(RiverRideFixture, TheHeightIsSmoothAcrossARollAndTheBandComesAtRollFifteen) {
    auto& road = *game().road();
    EXPECT_NEAR(road.getCurrentHeight(), H(), 1) << "a frame or two after the start";
    EXPECT_DOUBLE_EQ(road.getMaxHeight(), 15 * H());
    const int rolled = road.rolled();
    double last = road.getCurrentHeight();
    bool sawRoll = false;
    for (int i = 0; i < 60 * 15 && !sawRoll; ++i) {
        frames(1);
        const double now = road.getCurrentHeight();
        // The height must grow by twice the speed in every frame, the rolling one included; a roll
        // that lost or doubled a segment would show as a jump of about a screen. The tolerance
        // covers one frame's change of speed.
        ASSERT_NEAR(now - last, 2 * boat().speed(), 2 * 0.03 + 1e-9) << "frame " << i;
        last = now;
        sawRoll = road.rolled() > rolled;
    }
    EXPECT_TRUE(sawRoll);
    EXPECT_EQ(road.ending(), nullptr);
    // The far value stands for a band that has not been laid yet, so a comparison with the
    // ending's place cannot take it for reached.
    EXPECT_EQ(road.getEndingY(), -100000);
    while (road.rolled() < 14) road.rollNodes();
    EXPECT_EQ(road.ending(), nullptr);
    road.rollNodes();
    ASSERT_NE(road.ending(), nullptr);
    EXPECT_EQ(road.ending(), road.next());
    // The ending's place is measured from the middle of the screen. With a height of 800 and the
    // band's segment at 1200 it is -800, and it reaches 0 when the segment's y is 400.
    EXPECT_DOUBLE_EQ(road.getEndingY(), H() / 2 - road.next()->y);
}

TEST_F(RiverRideFixture, TheBarShowsAHundredthAtTheStartAndIsFullAfterTheFinish) {
    run.advance(100);
    EXPECT_NEAR(shownProgress(), 0.01, 1e-9);
    run.advance(500);
    // The full length is the fifteen screens and half a screen more, so a ride one screen high
    // shows 1 / 15.5, about 0.065.
    EXPECT_NEAR(shownProgress(), game().road()->getCurrentHeight() / (15.5 * H()), 0.01);
    rideToTheFinish();
    run.advance(1200);
    EXPECT_DOUBLE_EQ(shownProgress(), 1);
}

TEST_F(RiverRideFixture, SwitchingToTheSideTheBoatFacesDoesNothingAndTheOtherSideMirrorsIt) {
    struct Case {
        const char* side;
        int turns;
        double xScale;
    };
    // The cases run on one boat in this order, so the turns are a running total: a repeated side
    // leaves it as it was, and the boat starts out facing left.
    const Case cases[] = {{"left", 0, 1}, {"right", 1, -1}, {"right", 1, -1}, {"left", 2, 1}};
    for (const Case& c : cases) {
        boat().switchSide(c.side);
        EXPECT_EQ(boat().side(), c.side);
        EXPECT_EQ(run.plays("turn.mp3"), c.turns) << c.side;
        EXPECT_EQ(boat().xScale, c.xScale) << c.side;
    }
}

TEST_F(RiverRideFixture, EachContactStepWithAnObstacleThrowsTheRideBackAndABankSlowsIt) {
    frames(5);
    // An obstacle laid over the boat: every step of the contact sets -1.
    auto* manager = game().road()->manager();
    auto rock = Enemy::construct(2, "obs3", manager);
    rock->x = boat().x, rock->y = boat().y + 30;
    int hits = 0;
    for (int i = 0; i < 4; ++i) {
        // Laid over the boat again before each frame, so that no movement in the frame before can
        // end the contact. Without a contact the speed would have risen from -1 and the frame
        // would not count.
        rock->x = boat().x, rock->y = boat().y + 30;
        frames(1);
        if (boat().speed() == Player::kHitSpeed) ++hits;
    }
    EXPECT_EQ(hits, 4);
    const std::string sound = boat().collisionSound() + ".mp3";
    EXPECT_GE(run.plays(sound), 1);
    rock->removeSelf();
    frames(20);
    // Against the bank.
    boat().x = 10 + 30;  // the tub reaches 34 to each side
    boat().setSpeed(1);
    frames(1);
    EXPECT_DOUBLE_EQ(boat().speed(), Player::kBankSpeed);
}

TEST_F(RiverRideFixture, HoldingAnArrowPullsTheBoatAndATouchEndingOutsideKeepsTheJoint) {
    const engine::Bounds left = game().arrow(true)->off->contentBounds();
    const double x0 = boat().x;
    run.driver.press((left.xMin + left.xMax) / 2, (left.yMin + left.yMax) / 2);
    ASSERT_NE(boat().joint(), nullptr);
    frames(20);
    EXPECT_LT(boat().x, x0 - 10) << "pulled toward the left";
    // The finger slides off the arrow before it lifts, so no arrow receives the end of the touch
    // and the joint stays. The tap on the right arrow afterwards ends on an arrow and removes it.
    run.driver.move(W() / 2, H() / 2);
    run.driver.release(W() / 2, H() / 2);
    EXPECT_NE(boat().joint(), nullptr) << "the end came outside the arrows";
    run.tap(*game().arrow(false)->off);
    EXPECT_EQ(boat().joint(), nullptr) << "ended on an arrow";
    EXPECT_EQ(boat().side(), "right");
}

TEST_F(RiverRideFixture, APauseHoldsTheStepsTheTweensAndThePaddleOnly) {
    run.advance(1000);
    ASSERT_TRUE(boat().isStepping());
    run.driver.back();
    ASSERT_NE(run.gameScene()->pauseDialog(), nullptr);
    EXPECT_TRUE(ctx().isGamePaused);
    EXPECT_FALSE(boat().isStepping());
    EXPECT_TRUE(engine::physics(run.rt).isRunning()) << "the world runs on";
    // Taken once the pause is on and compared exactly after 3 s, so even a single step or tween
    // frame during the pause would show.
    const double roadY = game().road()->first()->y, speed = boat().speed(), trail = boat().trail()->yScale;
    EXPECT_NE(run.audio().log.back().find("stop"), std::string::npos) << run.audio().log.back();
    run.advance(3000);
    EXPECT_EQ(game().road()->first()->y, roadY);
    EXPECT_EQ(boat().speed(), speed);
    const int paddles = run.plays("paddle.mp3");
    EXPECT_EQ(boat().trail()->yScale, trail) << "the trail's wobble holds";
    choose(run.gameScene()->pauseDialog(), "Resume");
    run.advance(100);
    EXPECT_FALSE(ctx().isGamePaused);
    EXPECT_TRUE(boat().isStepping());
    EXPECT_EQ(run.plays("paddle.mp3"), paddles + 1) << "a new loop";
    EXPECT_NE(game().road()->first()->y, roadY);
}

TEST_F(RiverRideFixture, TheEventComesTwoAndAHalfSecondsAfterTheFinish) {
    rideToTheFinish();
    // The two advances bracket the moment: nothing at 2480 ms, the dialog by 2520 ms.
    run.advance(2500 - 20);
    EXPECT_EQ(completed(), nullptr);
    run.advance(40);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 3);
    EXPECT_TRUE(ctx().isGamePaused) << "paused before the dialog";
    EXPECT_GE(game().rideSeconds(), 0);
    EXPECT_EQ(game().grade(), RiverRide::gradeFor(game().rideSeconds()));
}

TEST_F(RiverRideFixture, APauseDuringTheEndWaitsDelaysTheEventByItsLength) {
    rideToTheFinish();
    run.advance(1000);
    run.driver.back();
    ASSERT_NE(run.gameScene()->pauseDialog(), nullptr);
    choose(run.gameScene()->pauseDialog(), "Resume");  // 3000 ms and a tap
    // Unpaused time adds up to 1000 + 1460 = 2460 ms here and 2540 ms after the next advance. Had
    // the pause counted, the 2500 ms would have run out while its dialog was open.
    run.advance(1500 - 40);
    EXPECT_EQ(completed(), nullptr);
    run.advance(80);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 3);
}

TEST_F(RiverRideFixture, AReplayBuildsANewRideThatIsNotPaused) {
    rideToTheFinish();
    run.advance(2600);
    ASSERT_NE(completed(), nullptr);
    const auto first = game().self();  // kept, so that no new game can take its place in memory
    run.advance(3000);
    run.tap(*completed()->replay);
    run.advance(1500);
    ASSERT_EQ(run.current(), Scenes::Games::RiverRide::kSceneName);
    EXPECT_NE(&game(), first.get());
    EXPECT_FALSE(ctx().isGamePaused);
    EXPECT_TRUE(boat().isStepping());
}

TEST(RiverRideGrade, RideTimesUnderSeventyAndEightySeconds) {
    // The values stand on both sides of each limit: 69 and 70 seconds, 79 and 80. A time equal to
    // a limit gets the lower grade.
    const std::pair<int, int> cases[] = {{30, 3}, {69, 3}, {70, 2}, {79, 2}, {80, 1}, {200, 1}};
    for (auto [seconds, grade] : cases) EXPECT_EQ(RiverRide::gradeFor(seconds), grade) << seconds;
}

}  // namespace
