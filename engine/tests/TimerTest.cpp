/*
 * Runs TimerManager on a simulated clock and checks when callbacks fire and which count they see.
 * TimerBench moves its own clock, then updates the manager, and its recording callback notes both
 * values; the fixture inherits it, so tests use its members directly. The tests go from repeat
 * counts through pausing and cancelling to changes made inside callbacks and rounding of frame
 * steps. Times can be compared exactly because the bench adds up whole milliseconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreProbes.hpp"
#include "engine/Timer.hpp"

namespace {

using namespace engine;
using engine::test::TweenProbe;

// Runs a manager on a clock of its own, noting the time of every call.
struct TimerBench {
    TimerManager timers;
    double now = 0;
    std::vector<double> fired;
    std::vector<int> counts;

    // The callback keeps a pointer to this bench, so the bench must stay where it is for as long
    // as its timers can fire.
    std::function<void(TimerEvent&)> record() {
        return [this](TimerEvent& e) {
            fired.push_back(now);
            counts.push_back(e.count);
        };
    }
    void run(double ms, double step = 10) {
        for (double done = 0; done < ms; done += step) {
            // The clock moves before the update, so a 100 ms timer is noted at 100. The other way
            // round it would be noted at 90.
            now += step;
            timers.update(step);
        }
    }
};

struct TimerFixture : ::testing::Test, TimerBench {};

TEST_F(TimerFixture, IterationsOneSeveralAndEndless) {
    struct Case { int iterations; double runFor; std::vector<double> expected; };
    const Case cases[] = {
        {1, 500, {100}},
        {3, 500, {100, 200, 300}},
        {0, 450, {100, 200, 300, 400}},
        {-1, 250, {100, 200}},
    };
    for (const auto& c : cases) {
        // A bench of its own for each case, so that the clock and the recorded lists start from
        // zero.
        TimerBench f;
        auto h = f.timers.performWithDelay(100, f.record(), c.iterations);
        f.run(c.runFor);
        EXPECT_EQ(f.fired, c.expected) << "iterations " << c.iterations;
        // The count passed to a callback starts at 1 and includes the current call.
        std::vector<int> expectedCounts;
        for (std::size_t i = 1; i <= c.expected.size(); ++i) expectedCounts.push_back(static_cast<int>(i));
        EXPECT_EQ(f.counts, expectedCounts);
        EXPECT_EQ(h->isActive(), c.iterations <= 0) << "only endless timers are still running";
    }
}

TEST_F(TimerFixture, PauseShiftsLaterTicksByThePauseLength) {
    auto h = timers.performWithDelay(100, record(), 0);
    run(150);
    timers.pause(h);
    // The last tick was at 100 and the next is due at 200, so at 150 half the interval is left.
    EXPECT_DOUBLE_EQ(h->remaining(), 50);
    run(500);
    timers.resume(h);
    run(300);
    // The pause lasts from 150 to 650. The 50 ms still owed put the next tick at 700, and the
    // later ones keep their 100 ms spacing from there.
    EXPECT_EQ(fired, (std::vector<double>{100, 700, 800, 900}));
}

TEST_F(TimerFixture, PauseAllAndResumeAll) {
    timers.performWithDelay(100, record(), 0);
    timers.performWithDelay(100, record(), 0);
    run(50);
    timers.pauseAll();
    run(1000);
    EXPECT_TRUE(fired.empty());
    timers.resumeAll();
    run(50);
    // 50 ms before the pause and 50 ms after it make up the delay; the 1000 ms between count only
    // on the clock.
    EXPECT_EQ(fired, (std::vector<double>{1100, 1100}));
}

TEST_F(TimerFixture, CancelStopsAndRunsOnCancelOnce) {
    int cancelled = 0;
    auto h = timers.performWithDelay(100, record(), 0);
    timers.setOnCancel(h, [&] { ++cancelled; });
    run(250);
    timers.cancel(h);
    timers.cancel(h);
    run(500);
    EXPECT_EQ(fired, (std::vector<double>{100, 200}));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(timers.count(), 0u);

    // Without an iteration count the timer fires once, so the 10 ms run below ends it before the
    // cancel.
    auto ended = timers.performWithDelay(10, record());
    timers.setOnCancel(ended, [&] { ++cancelled; });
    run(10);
    timers.cancel(ended);
    EXPECT_EQ(cancelled, 1) << "a timer that ended by itself is not cancelled";
}

TEST_F(TimerFixture, CancelAllTakesPausedTimersToo) {
    int cancelled = 0;
    auto running = timers.performWithDelay(100, record(), 0);
    auto paused = timers.performWithDelay(100, record(), 0);
    timers.setOnCancel(running, [&] { ++cancelled; });
    timers.setOnCancel(paused, [&] { ++cancelled; });
    timers.pause(paused);
    timers.cancelAll();
    // Resuming a cancelled timer must not bring it back.
    timers.resume(paused);
    run(500);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(cancelled, 2);
    EXPECT_FALSE(paused->isActive());
}

TEST_F(TimerFixture, OwnerRemovalCancels) {
    auto owner = std::make_shared<TweenProbe>();
    auto other = std::make_shared<TweenProbe>();
    int cancelled = 0;
    auto owned = timers.performWithDelay(100, record(), 0, owner);
    timers.setOnCancel(owned, [&] { ++cancelled; });
    timers.performWithDelay(100, record(), 1, other);
    timers.cancelOwnedBy(owner.get());
    run(100);
    EXPECT_EQ(fired.size(), 1u) << "only the other owner's timer";
    EXPECT_EQ(cancelled, 1);

    // An owner that is no longer alive at a tick counts as removed.
    auto late = timers.performWithDelay(100, record(), 0, other);
    timers.setOnCancel(late, [&] { ++cancelled; });
    // The test still holds the pointer, so the timer has to ask the owner whether it is alive; an
    // expired reference would not show this. Unlike a tween's, the timer's onCancel does run for a
    // dead owner.
    other->alive = false;
    run(100);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(cancelled, 2);
    EXPECT_FALSE(timers.performWithDelay(10, record(), 1, other)->isActive()) << "no timer for a dead owner";
}

TEST_F(TimerFixture, DueSeveralTimesInOneUpdateFiresOnce) {
    auto h = timers.performWithDelay(10, record(), 10);
    // One 50 ms step covers five due times of a 10 ms timer but yields a single call. The missed
    // ones are not lost: nine more frames bring the nine remaining calls.
    run(50, 50);
    EXPECT_EQ(fired.size(), 1u);
    run(16 * 9, 16);
    EXPECT_EQ(fired.size(), 10u) << "one call a frame until the iterations are used up";
    EXPECT_FALSE(h->isActive());
}

TEST_F(TimerFixture, CallbacksMayAddAndCancelTimers) {
    TimerHandle victim, added;
    timers.performWithDelay(100, [&](TimerEvent&) {
        // Relies on timers that are due together running in the order they were made, and on a
        // cancel taking effect within the same update.
        timers.cancel(victim);
        // Even a zero delay does not fire in the update that created it, so the call comes at 110.
        added = timers.performWithDelay(0, record());
    });
    victim = timers.performWithDelay(100, record());  // due in the same update, after the first
    run(100);
    EXPECT_TRUE(fired.empty()) << "the victim was cancelled; the new timer waits for the next update";
    run(10);
    EXPECT_EQ(fired, (std::vector<double>{110}));
}

TEST_F(TimerFixture, ACallbackMayCancelItsOwnTimer) {
    int calls = 0;
    timers.performWithDelay(10, [&](TimerEvent& e) {
        ++calls;
        // The timer is endless, so only this cancel can stop it. It falls on the call at 20 ms,
        // and the eight later steps must stay silent.
        if (e.count == 2) timers.cancel(e.source);
    }, 0);
    run(100);
    EXPECT_EQ(calls, 2);
}

TEST(Timer, FrameStepsReachWholeMilliseconds) {
    // Sixty steps of 1000/60 ms must make a 1000 ms timer fire on the sixtieth, not the sixty-first.
    TimerManager timers;
    int frame = 0, firedAt = -1;
    timers.performWithDelay(1000, [&](TimerEvent&) { firedAt = frame; });
    // 1000.0 / 60.0 has no exact binary form, so sixty of them may add up to slightly less than
    // 1000, and the manager must allow for that. The extra step lets a late timer show up as 61.
    // The counter lives outside the loop because the callback reads it.
    for (frame = 1; frame <= 61; ++frame) timers.update(1000.0 / 60.0);
    EXPECT_EQ(firedAt, 60);
}

}  // namespace
