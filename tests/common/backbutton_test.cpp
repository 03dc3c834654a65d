// The locking back-key stack on a run of its own: key timelines, the lock, quitting on an
// empty stack, pop-if-top by token.
#include <gtest/gtest.h>

#include "common/comp_backbutton.hpp"
#include "common_fixture.hpp"
#include "engine/Timer.hpp"

namespace {

namespace bb = common::comp_backbutton;
using commontest::BareRun;

// One frame at 60 per second (about 16.7 ms) beyond the lock, so that an unlock timer checked once
// per frame has surely fired.
constexpr double kPastTheLock = bb::kLockMs + 1000.0 / 60;

// Gives each test a fresh run with the key listener attached. The run is a member, so it exists
// before the constructor's body attaches the listener and is destroyed only after the destructor
// has removed it.
class LockingStack : public ::testing::Test {
protected:
    LockingStack() { bb::initlistener(); }
    ~LockingStack() override { bb::removelistener(); }

    // Back key down now and up `ms` later (a frame at least); whether the release was consumed.
    bool backAfter(double ms) {
        run.driver.keyDown();
        run.rt.advance(ms);
        return run.driver.keyUp();
    }
    // Moves to an absolute time of the run. It can only go forward, so the times a test gives must
    // not decrease.
    void at(double ms) { run.rt.advance(ms - run.rt.now()); }

    BareRun run;
    std::vector<std::string> calls;
    // Makes a handler that records its name in `calls`, so the order of the entries shows which
    // handlers ran and when.
    bb::Handler note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

// One press is followed by three releases. The first runs B and locks the stack, the one at 300 ms
// falls within the lock, and the one at 600 ms runs A, which pins the lock's length between those
// two times.
TEST_F(LockingStack, ReleasesAtZeroThreeAndSixHundredMs) {
    bb::push(note("A"));
    bb::push(note("B"));
    struct Step { double atMs; std::vector<std::string> calls; };
    const Step steps[] = {{0, {"B"}}, {300, {"B"}}, {600, {"B", "A"}}};
    EXPECT_TRUE(run.driver.keyDown());
    for (const auto& s : steps) {
        at(s.atMs);
        EXPECT_TRUE(run.driver.keyUp()) << s.atMs;  // handled, or swallowed by the lock
        EXPECT_EQ(calls, s.calls) << s.atMs;
    }
    EXPECT_EQ(bb::size(), 0u);
}

TEST_F(LockingStack, WhileLockedEveryKeyIsSwallowedAndABackBeforeAnyPressIsNot) {
    EXPECT_FALSE(run.driver.keyUp()) << "a release whose press was never seen is the system's";
    EXPECT_FALSE(run.driver.keyDown("volumeup")) << "other keys are the system's";
    bb::push(note("A"));
    EXPECT_TRUE(backAfter(16));
    EXPECT_TRUE(run.driver.keyDown("volumeup")) << "locked: swallowed";
    EXPECT_TRUE(run.driver.keyUp("volumeup"));
    run.rt.advance(kPastTheLock);
    EXPECT_FALSE(bb::isLocked());
    EXPECT_FALSE(run.driver.keyDown("volumeup"));
}

TEST_F(LockingStack, AnEmptyStackQuitsOnReleaseButSimulateBackDoesNothing) {
    // A simulated back on an empty stack must neither quit nor lock. The real key afterwards
    // quits, which shows that the stack was still empty and listening.
    bb::simulate_back();
    EXPECT_FALSE(run.rt.system().quitRequested());
    EXPECT_FALSE(bb::isLocked());
    EXPECT_TRUE(backAfter(16));
    EXPECT_TRUE(run.rt.system().quitRequested());
}

// The stack removes its top entry after the handler has run. That entry is by then "fresh", so
// "old" and the pusher remain, and the second back runs the pusher again. Handlers that push
// themselves to stay in place rely on this.
TEST_F(LockingStack, AHandlerThatPushesLosesItsNewEntryAndKeepsTheOldOne) {
    bb::push(note("old"));
    bb::push([this] {
        calls.push_back("pusher");
        bb::push(note("fresh"));
    });
    EXPECT_TRUE(backAfter(16));
    ASSERT_EQ(bb::size(), 2u);
    run.rt.advance(kPastTheLock);
    EXPECT_TRUE(backAfter(16));
    EXPECT_EQ(calls, (std::vector<std::string>{"pusher", "pusher"})) << "the pusher stays on top";
}

TEST_F(LockingStack, LockAloneHoldsUntilUnlockAndAPendingTimerClearsItToo) {
    bb::push(note("A"));
    bb::lock();
    // A plain lock starts no timer, so even two seconds later the key is consumed without running
    // A.
    run.rt.advance(2000);
    EXPECT_TRUE(backAfter(16));
    EXPECT_TRUE(calls.empty());
    bb::unlock();
    EXPECT_TRUE(backAfter(16));
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    // A handled release left its timer running: unlock now, lock again; the timer still ends it.
    bb::unlock();
    // This second lock would hold on its own; it ends because the timer from A's release is still
    // pending and does not know which lock it clears.
    bb::lock();
    run.rt.advance(kPastTheLock);
    EXPECT_FALSE(bb::isLocked());
}

TEST_F(LockingStack, CancellingEveryAppTimerDuringALockLeavesTheUnlockRunning) {
    bb::push(note("A"));
    bb::push(note("B"));
    EXPECT_TRUE(backAfter(16));
    // The unlock must not be among the timers this reaches, or the stack would stay locked and A
    // would never run.
    run.rt.timers().cancelAll();  // a scene's hide sweeping the app's timers
    run.rt.advance(kPastTheLock);
    EXPECT_TRUE(backAfter(16));
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(LockingStack, PopIfTopTakesOffOnlyItsOwnEntry) {
    const bb::Token caller = bb::push(note("caller"));
    const bb::Token gate = bb::push(note("gate"));
    EXPECT_TRUE(bb::popIfTop(gate));
    // Popping by token makes a repeated call harmless, where a plain pop would take the caller's
    // entry.
    EXPECT_FALSE(bb::popIfTop(gate)) << "gone already: the caller's entry stays";
    EXPECT_TRUE(bb::holds(caller));
    EXPECT_FALSE(bb::holds(gate));
    EXPECT_EQ(bb::size(), 1u);
}

// Uses no fixture because it needs two runs in a row: the first ends with an entry and a lock left
// behind, and neither may show up in the second.
TEST(LockingStackRuns, ANewRunStartsEmptyAndUnlocked) {
    {
        BareRun first;
        bb::push([] {});
        bb::lock();
    }
    BareRun second;
    EXPECT_EQ(bb::size(), 0u);
    EXPECT_FALSE(bb::isLocked());
}

}  // namespace
