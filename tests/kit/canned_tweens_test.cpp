// The canned attention tweens, sampled at times, and the press pulse.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "kit/tween_samples.hpp"

namespace {

using Classes::utils;

using CannedTweensFixture = kittest::TweenSamplesFixture;
using kittest::Sample;

// One row of the table: how to start the tween, when its last step ends, and values to check on
// the way. Samples must be in order of time, because the test only ever runs the clock forward
// through them.
struct CannedCase {
    const char* name;
    std::function<void(const utils::Object&, utils::Done)> start;
    double total;
    std::vector<Sample> samples;  // origin (100, 200), rotation 0, scale 1
};

TEST_F(CannedTweensFixture, EveryStepReachesItsTargetAtItsTime) {
    // Times are the ends of steps, added up. moveShake takes 220 ms and then three steps of 120,
    // hence 220, 340, 460 and 580; its second target is minus half the given angle, so 8 gives -4
    // and 15 gives -7.5. moveShakeIt adds 3 to y in each of four steps of 250 ms, reaching 212,
    // and comes back to 200 in the fifth.
    const CannedCase cases[] = {
        {"moveShake", [](auto& o, auto d) { utils::moveShake(o, 8, d); }, 580,
         {{220, "rotation", 8}, {340, "rotation", -4}, {460, "rotation", 8}, {580, "rotation", 0}}},
        {"moveShake a=15", [](auto& o, auto d) { utils::moveShake(o, 15, d); }, 580,
         {{220, "rotation", 15}, {340, "rotation", -7.5}, {580, "rotation", 0}}},
        {"moveUpDown", [](auto& o, auto d) { utils::moveUpDown(o, d); }, 580,
         {{220, "y", 192}, {340, "y", 216}, {460, "y", 176}, {580, "y", 200}, {580, "x", 100}}},
        {"moveTriangle", [](auto& o, auto d) { utils::moveTriangle(o, d); }, 580,
         {{220, "x", 92}, {220, "y", 208}, {340, "x", 108}, {340, "y", 208}, {460, "x", 100}, {460, "y", 192},
          {580, "x", 100}, {580, "y", 200}}},
        {"moveShakeLeftRight", [](auto& o, auto d) { utils::moveShakeLeftRight(o, d); }, 1300,
         {{300, "x", 140}, {600, "x", 60}, {850, "x", 120}, {1100, "x", 80}, {1300, "x", 100}}},
        {"moveBounce", [](auto& o, auto d) { utils::moveBounce(o, d); }, 1300,
         {{300, "x", 140}, {600, "x", 60}, {850, "x", 120}, {1100, "x", 80}, {1300, "x", 100}}},
        {"moveLeftRightSideways", [](auto& o, auto d) { utils::moveLeftRightSideways(o, d); }, 850,
         {{250, "x", 108}, {250, "y", 192}, {600, "x", 92}, {600, "y", 208}, {850, "x", 100}, {850, "y", 200}}},
        {"moveRightLeftSideways", [](auto& o, auto d) { utils::moveRightLeftSideways(o, d); }, 850,
         {{250, "x", 92}, {250, "y", 192}, {600, "x", 108}, {600, "y", 208}, {850, "x", 100}, {850, "y", 200}}},
        {"moveShakeIt", [](auto& o, auto d) { utils::moveShakeIt(o, d); }, 1250,
         {{250, "rotation", -8}, {250, "y", 203}, {500, "rotation", 8}, {500, "y", 206}, {750, "y", 209},
          {1000, "rotation", 8}, {1000, "y", 212}, {1250, "rotation", 0}, {1250, "y", 200}}},
        {"moveShakeItFast", [](auto& o, auto d) { utils::moveShakeItFast(o, d); }, 500,
         {{100, "rotation", -8}, {100, "y", 203}, {200, "y", 206}, {300, "y", 209}, {400, "y", 212},
          {500, "rotation", 0}, {500, "y", 200}}},
        {"moveZoomIn", [](auto& o, auto d) { utils::moveZoomIn(o, 300, d); }, 600,
         {{300, "xScale", 1.4}, {300, "yScale", 1.4}, {600, "xScale", 1}, {600, "rotation", 0}}},
    };
    for (const CannedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the previous case left running, so that the final count of zero speaks
        // for this case alone.
        rt.tweens().cancelAll();
        // A new object for each case, because the tweens remember the first origin and scale on
        // the object itself and would carry them over to the next row.
        obj = engine::newRect(nullptr, 100, 200, 40, 20);
        now_ = 0;
        int done = 0;
        c.start(obj, [&done] { ++done; });
        // Runs to 10 ms before the total and checks that the end call has not come. It moves the
        // clock, so it must run before any sample taken at the total.
        const auto expectNotDoneYet = [&] {
            runTo(c.total - 10);
            EXPECT_EQ(done, 0) << "done before the last step ended";
        };
        bool checkedEarly = false;
        for (const Sample& s : c.samples) {
            // The first sample at or past the total sets off the early check, once. For moveUpDown
            // the y sample at 580 first runs to 570 and checks; the x sample at 580 finds the flag
            // set and does not.
            if (!checkedEarly && s.at >= c.total) expectNotDoneYet(), checkedEarly = true;
            runTo(s.at);
            EXPECT_NEAR(value(s.property), s.value, 1e-9) << s.property << " at " << s.at;
        }
        // Gives the early check to a case whose samples stop short of its total.
        if (!checkedEarly) expectNotDoneYet();
        runTo(c.total);
        EXPECT_EQ(done, 1);
        // Another 500 ms shows that the end call is not repeated and that no tween is left behind.
        runTo(c.total + 500);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(rt.tweens().count(), 0u);
    }
}

TEST_F(CannedTweensFixture, StepsEaseWithOvershootFromWhereThePreviousStepLeftThem) {
    utils::moveUpDown(obj);
    runTo(110);  // halfway through the first step: 200 -> 192
    // The arguments are time elapsed, duration, start value and change: 110 of 220 ms, from 200,
    // by -8.
    EXPECT_NEAR(obj->y, engine::easing::outBack(110, 220, 200, -8), 1e-9);
    EXPECT_LT(obj->y, 192);  // past the target: the overshoot
    runTo(280);  // halfway through the second: 192 -> 216
    // The second step began at 220 and lasts 120, so at 280 it is 60 ms in. It starts from 192,
    // the exact target of the first step and not its overshoot, and changes by 24.
    EXPECT_NEAR(obj->y, engine::easing::outBack(60, 120, 192, 24), 1e-9);
}

TEST_F(CannedTweensFixture, ALaterRunReturnsToTheFirstOriginWhereverTheObjectStands) {
    utils::moveUpDown(obj);
    runTo(600);
    // Moves the object away from its origin between runs, so that a tween reading the current
    // position would end at y 60 and not at 200.
    obj->x = 50;
    obj->y = 60;
    utils::moveUpDown(obj);
    runTo(1200);
    EXPECT_DOUBLE_EQ(obj->y, 200);
    EXPECT_DOUBLE_EQ(obj->x, 50);  // only y is moved
    EXPECT_DOUBLE_EQ(obj->data()["originY"].get<double>(), 200);

    utils::moveTriangle(obj);  // shares the origin
    runTo(1800);
    // x comes back from 50 to 100, so the first moveUpDown must have stored x too, although it
    // moves only y.
    EXPECT_DOUBLE_EQ(obj->x, 100);
    EXPECT_DOUBLE_EQ(obj->y, 200);
}

TEST_F(CannedTweensFixture, ZoomInKeepsTheFirstScaleAndTurnsByAWholeAngleUpToTwenty) {
    obj->xScale = obj->yScale = 2;
    utils::moveZoomIn(obj, 100);
    runTo(10);
    runTo(100);
    // The zoom adds 0.4 to the scale and does not multiply by 1.4: from 2 it reaches 2.4, where a
    // factor would give 2.8.
    EXPECT_NEAR(obj->xScale, 2.4, 1e-9);
    const double angle = obj->rotation;
    // The angle is drawn at random, so the test can check only that it is whole and lies between
    // -20 and 20.
    EXPECT_EQ(angle, std::round(angle));
    EXPECT_LE(std::abs(angle), 20);
    runTo(200);
    obj->xScale = obj->yScale = 5;
    utils::moveZoomIn(obj, 100);
    runTo(400);
    EXPECT_DOUBLE_EQ(obj->xScale, 2);  // back to the scale of the first run
}

TEST_F(CannedTweensFixture, RotateTurnsAWholeTurnEitherWayFromTheCurrentAngle) {
    obj->rotation = 30;
    utils::moveRotate(obj, 200);
    runTo(200);
    // The direction is random, so both results are allowed: 30 + 360 = 390 and 30 - 360 = -330.
    // The angle is not brought back into one turn.
    EXPECT_TRUE(obj->rotation == 390 || obj->rotation == -330) << obj->rotation;
}

TEST_F(CannedTweensFixture, DoAnimationRunsOneOfTheEightAndPassesDoneOn) {
    int done = 0;
    utils::doAnimation(obj, [&done] { ++done; });
    // 1300 ms is the longest total in the table above, so a shorter tween is long finished by
    // then.
    runTo(1300);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(obj->y, 200, 1e-9);
    // Takes off whole turns before comparing, so that an object left at 360 or -360 counts as
    // upright, the same as one left at 0.
    EXPECT_NEAR(obj->rotation - 360 * std::round(obj->rotation / 360), 0, 1e-9);
}

TEST_F(CannedTweensFixture, StepsCarryNoTagAndStopWithTheObjectsTweens) {
    int done = 0;
    utils::moveShakeIt(obj, [&done] { ++done; });
    // Pausing the game's tag does not hold these steps back, so the end call still comes at 1250.
    rt.tweens().pauseTag("game");
    runTo(1250);
    EXPECT_EQ(done, 1);

    utils::moveShakeIt(obj, [&done] { ++done; });
    runTo(1500);
    // Cancelled 250 ms into the second run, which would have ended at 2500. At 3000 the count is
    // still 1: a cancelled run does not make its end call.
    rt.tweens().cancel(obj.get());
    runTo(3000);
    EXPECT_EQ(done, 1);
}

TEST_F(CannedTweensFixture, AMissingObjectIsNamedAndNothingRuns) {
    engine::LogCapture log;
    utils::moveShake(nullptr);
    // The end call is not made for a missing object either; if it were, FAIL would end the test in
    // failure.
    utils::moveUpDown(nullptr, [] { FAIL(); });
    EXPECT_FALSE(utils::buttonTapped(nullptr, 10, 100));
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST_F(CannedTweensFixture, ButtonTappedGrowsAndComesBackAndRefusesWhileItRuns) {
    int callbacks = 0;
    obj->setHandler("callback", [&callbacks](engine::Event&) { return ++callbacks, true; });
    // The second argument is a percentage: 20 takes 40 by 20 to 48 by 24. The third is the time of
    // one way, so the whole pulse lasts 200 ms.
    EXPECT_TRUE(utils::buttonTapped(obj, 20, 100));
    runTo(50);
    EXPECT_NEAR(obj->width(), engine::easing::outExpo(50, 100, 40, 8), 1e-9);
    // A second pulse of 50 percent would aim at a width of 60. It is refused, and the 48 reached
    // at 100 ms shows that the first one ran on untouched.
    EXPECT_FALSE(utils::buttonTapped(obj, 50, 100));  // changes nothing
    runTo(100);
    EXPECT_NEAR(obj->width(), 48, 1e-9);
    EXPECT_NEAR(obj->height(), 24, 1e-9);
    runTo(150);
    EXPECT_NEAR(obj->width(), engine::easing::inExpo(50, 100, 48, -8), 1e-9);
    // The object's callback waits for the way back too; at 150 ms the button is still shrinking.
    EXPECT_EQ(callbacks, 0);
    runTo(200);
    EXPECT_NEAR(obj->width(), 40, 1e-9);
    EXPECT_NEAR(obj->height(), 20, 1e-9);
    EXPECT_EQ(callbacks, 1);
    // This flag on the object is clear again once the pulse is over, and the next call is
    // accepted.
    EXPECT_FALSE(obj->data()["isTapped"].get<bool>());

    obj->setWidth(60);  // a later pulse returns to the first size
    EXPECT_TRUE(utils::buttonTapped(obj, 10, 100));
    runTo(400);
    EXPECT_NEAR(obj->width(), 40, 1e-9);
    EXPECT_EQ(callbacks, 2);
}

}  // namespace
