// The input blocker and the timed waits: blocking, invisible waits, the registry, ending early,
// waits whose timer is swept away, and waits whose owner has gone.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/utils.hpp"
#include "engine/Input.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace Overlay = Classes::Util::Overlay;
using engine::TouchPhase;

// A target over the whole screen that counts the touches and taps reaching it.
class OverlayFixture : public kittest::KitFixture {
protected:
    // Both lambdas use the comma operator: the counter goes up first, then true is returned. The
    // screen listener has a counter of its own, so a test can tell that nothing got through
    // anywhere, not just that the target was spared.
    void SetUp() override {
        target = engine::newRect(nullptr, 0, 0, run.W(), run.H());
        engine::addTouchListener(*target, [this](engine::TouchEvent&) { return ++touches, true; });
        engine::addTapListener(*target, [this](engine::TapEvent&) { return ++taps, true; });
        rt.input().addScreenTouchListener([this](engine::TouchEvent&) { return ++screenTouches, true; });
    }
    // Began and Ended at the same point make one tap as well, so a call that gets through adds two
    // touches and one tap to the target's counters.
    void tap(double x = 100, double y = 100) {
        rt.input().touch(TouchPhase::Began, x, y);
        rt.input().touch(TouchPhase::Ended, x, y);
    }
    // Whether a tap now reaches the target.
    bool inputReaches() {
        // The counters are never reset, so the check works on the difference. A probe that gets
        // through raises them itself, which is why tests that expect zero counts look before
        // probing. Partial delivery also reads as false; a test that needs nothing at all to
        // arrive compares the sums with 0.
        const int before = touches + taps;
        tap();
        return touches + taps == before + 3;  // began, ended and the tap
    }
    std::size_t registered() const { return ctx().global_overlays.size(); }

    std::shared_ptr<engine::Rect> target;
    int touches = 0, taps = 0, screenTouches = 0;
};

TEST_F(OverlayFixture, TheBlockerCoversTheScreenTransparentAndSwallowsTouchesAndTaps) {
    auto blocker = Overlay::getOverlay();
    EXPECT_NEAR(blocker->width(), run.W(), 1e-9);
    EXPECT_NEAR(blocker->height(), run.H(), 1e-9);
    EXPECT_EQ(blocker->x, 0);
    EXPECT_EQ(blocker->anchorX, 0);
    EXPECT_EQ(blocker->alpha(), 0);
    // At alpha 0 the blocker would be no use if hits skipped what cannot be seen, so it has to be
    // marked hit-testable.
    EXPECT_TRUE(blocker->isHitTestable);
    // A point near the bottom left corner catches a blocker that has the right size but is placed
    // or anchored wrongly.
    tap(10, run.H() - 10);
    EXPECT_EQ(touches + taps + screenTouches, 0);

    blocker->clean();
    EXPECT_TRUE(inputReaches());
}

// An invisible wait is still a group on the stage and an entry in the registry; it only lacks the
// blocking rectangle, gr.
TEST_F(OverlayFixture, AnInvisibleWaitDrawsAndBlocksNothingAndCallsBackAtItsTime) {
    int calls = 0;
    auto wait = Overlay::overlayAndWait(4500, [&calls] { ++calls; }, true);
    EXPECT_EQ(wait->parent(), &rt.stage());
    EXPECT_EQ(wait->gr, nullptr);
    EXPECT_FALSE(wait->isVisible);
    EXPECT_EQ(registered(), 1u);
    EXPECT_TRUE(inputReaches());

    // Stops one 60 Hz frame short, at about 4483.3 ms, so the next step lands on 4500 and shows
    // that the callback comes neither early nor late.
    rt.advance(4500 - 1000.0 / 60);
    EXPECT_EQ(calls, 0);
    rt.advance(1000.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(wait->isRemoved());
    EXPECT_FALSE(wait->hasClean());
    // The wait is one-shot: more than another full period brings no second call.
    rt.advance(5000);
    EXPECT_EQ(calls, 1);
}

TEST_F(OverlayFixture, ABlockingWaitKeepsInputOffUntilItsCallbackHasReturned) {
    bool blockedDuringCallback = false;
    // The callback probes the input itself. The blocker must go only after the callback returns,
    // or a tap could reach the old screen while the callback is still changing it.
    auto wait = Overlay::overlayAndWait(500, [&] { blockedDuringCallback = !inputReaches(); });
    ASSERT_NE(wait->gr, nullptr);
    EXPECT_TRUE(wait->isVisible);
    EXPECT_EQ(wait->gr->parent(), wait.get());
    // Children count from 1 and later ones draw on top, so the last index is the topmost child.
    EXPECT_EQ(wait, rt.stage().child(rt.stage().numChildren()));  // above everything

    // Nine taps in a grid, close to the edges and in the middle, so a gap on any side of the
    // blocker would show up in the counters.
    for (double x : {1.0, 243.0, 480.0})
        for (double y : {1.0, 400.0, 820.0}) tap(x, y);
    EXPECT_EQ(touches + taps + screenTouches, 0);

    rt.advance(500);
    EXPECT_TRUE(blockedDuringCallback);
    EXPECT_TRUE(inputReaches());
    EXPECT_EQ(registered(), 0u);
}

// Both waits start at the same moment, one blocking for 300 ms and one invisible for 600 ms. The
// registry is keyed by identity, so ending the first must leave the entry of the second alone.
TEST_F(OverlayFixture, TwoWaitsAreTwoEntriesAndEachEndsOnItsOwn) {
    std::vector<int> order;
    auto first = Overlay::overlayAndWait(300, [&order] { order.push_back(1); });
    auto second = Overlay::overlayAndWait(600, [&order] { order.push_back(2); }, true);
    EXPECT_EQ(registered(), 2u);
    EXPECT_EQ(ctx().global_overlays.at(first->identity()), first);
    rt.advance(300);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(registered(), 1u);
    EXPECT_TRUE(inputReaches());  // the blocking one has gone, the other blocks nothing
    rt.advance(300);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(registered(), 0u);
}

TEST_F(OverlayFixture, EndingAWaitEarlyDropsItsCallbackAndItEndsOnlyOnce) {
    int calls = 0;
    auto wait = Overlay::overlayAndWait(500, [&calls] { ++calls; });
    rt.advance(100);
    ASSERT_TRUE(wait->hasClean());
    wait->clean();
    EXPECT_FALSE(wait->hasClean());
    EXPECT_TRUE(wait->isRemoved());
    // Taking the group away is not enough: a timer left running would still call back at 500 ms.
    // The later advance of 1000 ms goes well past that point.
    EXPECT_FALSE(wait->timer->isActive());
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(inputReaches());
    wait->clean();  // harmless
    rt.advance(1000);
    EXPECT_EQ(calls, 0);
}

TEST_F(OverlayFixture, TheCallbackMayEndItsOwnWaitOrStartTheNext) {
    std::shared_ptr<Overlay::WaitGroup> next;
    std::shared_ptr<Overlay::WaitGroup> first;
    int nextCalls = 0;
    // The callback captures first by reference because the variable is assigned only when
    // overlayAndWait returns; by the time the timer fires it is set.
    first = Overlay::overlayAndWait(200, [&] {
        // This ends the wait from inside its own callback, so the normal ending that follows must
        // find nothing left to do. It must not sweep away the wait started on the next line
        // either: one entry remains and input is still blocked.
        first->clean();
        next = Overlay::overlayAndWait(200, [&nextCalls] { ++nextCalls; });
    });
    rt.advance(200);
    EXPECT_TRUE(first->isRemoved());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(registered(), 1u);
    EXPECT_FALSE(inputReaches());
    rt.advance(200);
    EXPECT_EQ(nextCalls, 1);
    EXPECT_EQ(registered(), 0u);
    first.reset();
}

TEST_F(OverlayFixture, AMissingCallbackOnlyBlocksAndEnds) {
    // The returned pointer is dropped on purpose; the wait has to stay alive and blocking without
    // the caller holding it.
    Overlay::overlayAndWait(250);
    EXPECT_FALSE(inputReaches());
    rt.advance(250);
    EXPECT_TRUE(inputReaches());
    EXPECT_EQ(registered(), 0u);
}

TEST_F(OverlayFixture, TheModuleCleanEndsEveryWaitWithoutCallingBack) {
    int calls = 0;
    Overlay::overlayAndWait(300, [&calls] { ++calls; });
    Overlay::overlayAndWait(300, [&calls] { ++calls; }, true);
    // A bare group can be registered too. Clean must cope with an entry that is no wait: it leaves
    // the registry but is not removed from its parent.
    auto plain = engine::newGroup();
    Overlay::add(plain);
    EXPECT_EQ(registered(), 3u);
    Overlay::clean();
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(inputReaches());
    rt.advance(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(plain->isRemoved());  // a plain group has no wait to end
}

TEST_F(OverlayFixture, AddAndRemoveEnterAndTakeOutByIdentity) {
    auto g = engine::newGroup();
    Overlay::add(g);
    // Adding the same group twice gives one entry, so a single remove is enough to empty the
    // registry.
    Overlay::add(g);
    EXPECT_EQ(registered(), 1u);
    EXPECT_EQ(ctx().global_overlays.count(g->identity()), 1u);
    Overlay::remove(g);
    EXPECT_EQ(registered(), 0u);
}

// Mended: a blocking wait whose timer was swept by cancelAllTimers used to stay over every
// later scene.
TEST_F(OverlayFixture, AWaitWhoseTimerIsCancelledEndsAndTakesItsBlockerAway) {
    int calls = 0;
    auto wait = Overlay::overlayAndWait(500, [&calls] { ++calls; });
    rt.advance(100);
    // No time is advanced before the checks below, so cancelling the timer must end the wait at
    // once, not on a later frame.
    Classes::utils::cancelAllTimers();
    EXPECT_TRUE(wait->isRemoved());
    EXPECT_FALSE(wait->hasClean());
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(inputReaches());
    rt.advance(1000);
    EXPECT_EQ(calls, 0);

    // Cancelling just this one timer has to end the wait in the same way as the sweep of all
    // timers.
    auto single = Overlay::overlayAndWait(500, [&calls] { ++calls; });
    rt.timers().cancel(single->timer);
    EXPECT_TRUE(single->isRemoved());
    EXPECT_EQ(registered(), 0u);
}

// Mended: a wait outliving its game's scene acted on it after it had gone.
TEST_F(OverlayFixture, AnOwnedWaitDoesNothingOnceItsOwnerIsRemovedButStillEnds) {
    auto game = engine::newGroup();
    int calls = 0;
    auto wait = Overlay::overlayAndWait(4500, [&calls] { ++calls; }, false, game);
    rt.advance(1000);
    game->removeSelf();
    EXPECT_FALSE(inputReaches());  // still app-wide: it blocks to its end
    // 1000 ms have passed already, so this reaches the full 4500 ms. The wait ends on schedule,
    // and only its callback is skipped.
    rt.advance(3500);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(wait->isRemoved());
    EXPECT_EQ(registered(), 0u);
    EXPECT_TRUE(inputReaches());
}

// Three waits fall due together with different owners: one marked as cleaned, one removed and
// released, one still alive. Only the last adds 10, so a total of 11 or 12 would mean that a dead
// owner's callback ran.
TEST_F(OverlayFixture, AnOwnedWaitDoesNothingOnceItsOwnerIsCleanedOrDropped) {
    int calls = 0;
    auto cleaned = engine::newGroup();
    Overlay::overlayAndWait(100, [&calls] { ++calls; }, true, cleaned);
    Overlay::markCleaned(*cleaned);
    auto dropped = engine::newGroup();
    Overlay::overlayAndWait(100, [&calls] { ++calls; }, true, dropped);
    dropped->removeSelf();
    // Releases the test's own reference after the removal, so the wait must also cope with an
    // owner that may no longer exist as an object.
    dropped.reset();
    auto alive = engine::newGroup();
    Overlay::overlayAndWait(100, [&calls] { calls += 10; }, true, alive);
    rt.advance(100);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(registered(), 0u);
}

// Waits run on timers, not tweens, so code that pauses or cancels all tweens cannot leave a
// blocker stuck or lose a callback.
TEST_F(OverlayFixture, NoTweenCancelOrPauseTouchesAWait) {
    int calls = 0;
    Overlay::overlayAndWait(300, [&calls] { ++calls; }, true);
    rt.tweens().pauseAll();
    rt.tweens().cancelAll();
    rt.advance(300);
    EXPECT_EQ(calls, 1);
}

}  // namespace
