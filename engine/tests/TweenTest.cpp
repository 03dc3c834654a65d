/*
 * Checks TweenManager by stepping it with chosen millisecond amounts and reading back a probe
 * object's values and a trace of callbacks. A tween passes through an optional delay, a start at
 * which it reads its start values, and a run that ends in completion or cancellation; most tests
 * stop it at one of these points. Expected values follow from the elapsed share of the run, so the
 * sizes of the update steps are part of each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AllocationCounter.hpp"
#include "CoreProbes.hpp"
#include "engine/Log.hpp"
#include "engine/Tween.hpp"

namespace {

using namespace engine;
using engine::test::TweenProbe;
using engine::test::Trace;

TweenOptions opts(double time, double delay = 0) {
    TweenOptions o;
    o.time = time;
    o.delay = delay;
    return o;
}

struct TweenFixture : ::testing::Test {
    TweenManager tweens;
    std::shared_ptr<TweenProbe> obj = std::make_shared<TweenProbe>();
    Trace trace;

    // Same timing as opts, with all three callbacks writing to one trace, so a test can check
    // their order and that none ran that should not have.
    TweenOptions traced(double time, double delay = 0) {
        auto o = opts(time, delay);
        o.onStart = trace.note("start");
        o.onComplete = trace.note("complete");
        o.onCancel = trace.note("cancel");
        return o;
    }
};

TEST_F(TweenFixture, StartValuesAreReadWhenTheDelayEnds) {
    tweens.to(obj, opts(100, 100).set("x", 100));
    tweens.update(50);
    EXPECT_EQ((*obj)["x"], 0) << "nothing moves during the delay";
    obj->values["x"] = 50;  // moved by someone else meanwhile
    // The first 50 ms use up the rest of the delay and the other 50 are half the run: 50 + (100 -
    // 50) * 0.5 = 75. Time left over from the delay is thus not lost.
    tweens.update(100);     // 50 ms into the run
    EXPECT_DOUBLE_EQ((*obj)["x"], 75) << "runs from where the object was at the start";
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 100);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenFixture, ZeroLengthTweenEndsInsideTheCall) {
    obj->values["x"] = 5;
    auto o = traced(0).set("x", 40);
    // With neither time nor delay no update is needed: the value is set and both callbacks have
    // run before the handle is returned, already inactive.
    auto h = tweens.to(obj, o);
    EXPECT_EQ((*obj)["x"], 40);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(h->isActive());
    EXPECT_EQ(tweens.count(), 0u);

    // A delta value is added to the present one: 40 + 2 = 42.
    auto d = opts(0);
    d.delta = true;
    tweens.to(obj, d.set("x", 2));
    EXPECT_EQ((*obj)["x"], 42) << "a zero-length delta tween adds at once";
}

TEST_F(TweenFixture, ZeroLengthTweenWithDelayWaitsForIt) {
    tweens.to(obj, traced(0, 100).set("x", 40));
    EXPECT_EQ((*obj)["x"], 0);
    tweens.update(99);
    EXPECT_TRUE(trace.lines.empty());
    // The delay ends exactly here, and start and completion both fall in this one update.
    tweens.update(1);
    EXPECT_EQ((*obj)["x"], 40);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenFixture, WaitCompletesAfterDelayAndTime) {
    // The delay comes first and the time after it, so the start is due at 200 ms and completion at
    // 500.
    auto h = tweens.wait(traced(300, 200));
    tweens.update(199);
    EXPECT_TRUE(trace.lines.empty());
    tweens.update(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start"}));
    tweens.update(299);
    EXPECT_TRUE(h->isActive());
    tweens.update(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(h->target(), nullptr);
}

TEST_F(TweenFixture, TweenWithoutPropertiesIsAWaitTiedToItsObject) {
    tweens.to(obj, traced(100));
    // A tween that moves nothing must still be found through its object. The trace has no "start"
    // because no update has run yet: a tween with a length does not start inside to().
    tweens.cancel(obj.get());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"cancel"}));
}

TEST_F(TweenFixture, PauseAllSparesTweensMadeLater) {
    tweens.to(obj, opts(100).set("x", 100));
    // Pausing acts on the tweens that exist at this moment and is not a mode of the manager, so
    // the y tween made next runs normally.
    tweens.pauseAll();
    tweens.to(obj, opts(100).set("y", 100));
    tweens.update(50);
    EXPECT_EQ((*obj)["x"], 0);
    EXPECT_DOUBLE_EQ((*obj)["y"], 50);
    tweens.resumeAll();
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
    EXPECT_DOUBLE_EQ((*obj)["y"], 100);
}

TEST_F(TweenFixture, PauseByTagSparesOtherTagsAndLaterTweensOfTheTag) {
    auto tagged = opts(100).set("x", 100);
    tagged.tag = "game";
    tweens.to(obj, tagged);
    tweens.to(obj, opts(100).set("y", 100));  // untagged
    tweens.pauseTag("game");
    // Replaces the x property in the reused options, so the second tagged tween moves only alpha,
    // from 1 towards 0.
    tagged.props = {{"alpha", 0}};
    tweens.to(obj, tagged);  // same tag, made after the pause
    tweens.update(50);
    EXPECT_EQ((*obj)["x"], 0);
    EXPECT_DOUBLE_EQ((*obj)["y"], 50);
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0.5);
    tweens.pauseTag("");  // no tag names nothing
    tweens.resumeTag("game");
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
}

TEST_F(TweenFixture, PauseHoldsTheDelay) {
    auto h = tweens.to(obj, traced(100, 100).set("x", 100));
    tweens.update(60);
    tweens.pause(h);
    EXPECT_TRUE(h->isPaused());
    tweens.update(1000);
    tweens.resume(h);
    // 60 ms of the delay passed before the pause, so this reaches 99 of 100 and the next
    // millisecond starts the tween.
    tweens.update(39);
    EXPECT_TRUE(trace.lines.empty()) << "40 ms of delay were still owed";
    tweens.update(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start"}));
}

TEST_F(TweenFixture, ATweenPausingItsTagAtItsStartWaitsThereAndThenRunsItsWholeLength) {
    // Covers both ways to reach the start: at the first update, and in the middle of an update
    // that ends a delay with 20 ms to spare.
    for (const double delay : {0.0, 30.0}) {
        SCOPED_TRACE(delay);
        obj->values["x"] = 0;
        auto o = opts(100, delay).set("x", 100);
        o.tag = "game";
        // The pause comes from inside the tween's own start. onStart must not run again after the
        // resume, or the tween would pause itself once more and never move.
        o.onStart = [this] { tweens.pauseTag("game"); };
        tweens.to(obj, o);
        tweens.update(delay + 20);
        tweens.update(500);
        EXPECT_EQ((*obj)["x"], 0) << "held at its start";
        tweens.resumeTag("game");
        // Exactly 50 after 50 ms shows that the 20 ms left over in the starting update were not
        // spent on the run.
        tweens.update(50);
        EXPECT_DOUBLE_EQ((*obj)["x"], 50);
        tweens.update(50);
        EXPECT_DOUBLE_EQ((*obj)["x"], 100);
    }
}

TEST_F(TweenFixture, PauseAndResumeByObject) {
    auto other = std::make_shared<TweenProbe>();
    tweens.to(obj, opts(100).set("x", 100));
    tweens.to(other, opts(100).set("x", 100));
    // The object's address selects the tweens, so the same property on another object keeps
    // moving.
    tweens.pause(obj.get());
    tweens.update(50);
    EXPECT_EQ((*obj)["x"], 0);
    EXPECT_DOUBLE_EQ((*other)["x"], 50);
    tweens.resume(obj.get());
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
}

TEST_F(TweenFixture, CancelWithinEndsOnlyTheTweensOfASubtree) {
    auto view = std::make_shared<Group>(), other = std::make_shared<Group>();
    auto inner = std::make_shared<Group>(), leaf = std::make_shared<Group>();
    view->insert(inner);
    // The leaf sits two levels below the view, so looking at direct children alone would miss it.
    inner->insert(leaf);
    int cancelled = 0, completed = 0;
    const auto counted = [&] {
        auto o = opts(100);
        o.onCancel = [&] { ++cancelled; };
        o.onComplete = [&] { ++completed; };
        return o;
    };
    // One tween for each of the four groups, then one for the probe and a wait: six in all, of
    // which three must be cancelled and three must complete.
    for (const auto& target : {view, inner, leaf, other}) tweens.to(target, counted());
    tweens.to(obj, counted());
    tweens.wait(counted());
    tweens.cancelWithin(*view);
    EXPECT_EQ(cancelled, 3) << "the view and everything inside it";
    tweens.update(100);
    EXPECT_EQ(completed, 3) << "another group, another object and a wait run on";
}

TEST_F(TweenFixture, CancelSkipsOnCompleteByEveryRoute) {
    // All routes share one signature so that a single loop can drive them, each using only the
    // argument it needs.
    const std::vector<std::pair<const char*, std::function<void(TweenManager&, const TweenHandle&, TweenProbe*)>>> routes = {
        {"handle", [](TweenManager& m, const TweenHandle& h, TweenProbe*) { m.cancel(h); }},
        {"object", [](TweenManager& m, const TweenHandle&, TweenProbe* p) { m.cancel(p); }},
        {"tag", [](TweenManager& m, const TweenHandle&, TweenProbe*) { m.cancelTag("t"); }},
        {"all", [](TweenManager& m, const TweenHandle&, TweenProbe*) { m.cancelAll(); }},
    };
    for (const auto& [route, cancel] : routes) {
        // A manager of its own for each route, so the wide ones such as cancelAll cannot touch the
        // fixture's tweens.
        TweenManager m;
        auto p = std::make_shared<TweenProbe>();
        Trace t;
        auto o = opts(100).set("x", 100);
        o.tag = "t";
        o.onComplete = t.note("complete");
        o.onCancel = t.note("cancel");
        auto h = m.to(p, o);
        m.update(50);
        cancel(m, h, p.get());
        // Enough time for the tween to have finished, which would show a late write or a late
        // completion.
        m.update(100);
        EXPECT_EQ(t.lines, (std::vector<std::string>{"cancel"})) << route;
        EXPECT_DOUBLE_EQ((*p)["x"], 50) << route << ": stays where the cancel found it";
        EXPECT_FALSE(h->isActive()) << route;
        m.cancel(h);
        EXPECT_EQ(t.lines.size(), 1u) << route << ": a second cancel does nothing";
    }
}

TEST_F(TweenFixture, OnCompleteMayCancelOthersAndStartNewTweens) {
    // Declared first because the callback captures them by reference. doomed is filled in after
    // the first tween is made but before the update that runs the callback.
    TweenHandle doomed, next;
    auto first = opts(100).set("x", 100);
    first.onComplete = [&] {
        tweens.cancel(doomed);
        next = tweens.to(obj, traced(100).set("y", 100));
    };
    tweens.to(obj, first);
    auto second = opts(100).set("alpha", 0);
    second.onComplete = trace.note("doomed completed");
    // The order matters: tweens due in one update run in the order they were made, so the first
    // one's onComplete gets to cancel this one before it writes alpha.
    doomed = tweens.to(obj, second);  // due in the same update, after the first
    tweens.update(100);
    EXPECT_FALSE(doomed->isActive());
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 1) << "cancelled before its turn in that update";
    EXPECT_EQ((*obj)["y"], 0) << "a tween made in a callback starts with the next update";
    tweens.update(100);
    EXPECT_DOUBLE_EQ((*obj)["y"], 100);
    // Both lines come from the tween made in the callback. "doomed completed" is absent, so the
    // cancelled tween never reached its end.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenFixture, OnCancelMayStartTweensThatCancelAllSpares) {
    auto o = opts(100).set("x", 100);
    // cancelAll must end only the tweens present when it was called. If it also took those added
    // by callbacks, these replacements would not survive it.
    o.onCancel = [&] { tweens.to(obj, opts(100).set("y", 100)); };
    tweens.to(obj, o);
    // The same options are used again, so onCancel runs twice and leaves two new tweens.
    tweens.to(obj, o);
    tweens.cancelAll();
    EXPECT_EQ(tweens.count(), 2u) << "the two tweens made by the onCancel calls survive";
}

TEST_F(TweenFixture, DeadTargetIsDroppedSilently) {
    tweens.to(obj, traced(100).set("x", 100));
    auto gone = std::make_shared<TweenProbe>();
    tweens.to(gone, traced(100).set("x", 100));
    // This happens before the first update, so the tween never starts, and the single "start" in
    // the trace belongs to the other object.
    gone.reset();  // expired weak reference
    tweens.update(50);
    // The second way for a target to go: the pointer is still valid but the object reports itself
    // dead. Its tween is dropped before writing, so x stays at the 50 of the previous update.
    obj->alive = false;  // removed from the tree, handle still held
    tweens.update(50);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start"})) << "no complete, no cancel";
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
    EXPECT_EQ(tweens.count(), 0u);

    auto made = tweens.to(obj, traced(0).set("x", 1));
    EXPECT_FALSE(made->isActive());
    EXPECT_DOUBLE_EQ((*obj)["x"], 50) << "a tween of a dead object does nothing, even a zero-length one";
}

TEST_F(TweenFixture, TweensOnOneObjectRunSideBySide) {
    tweens.to(obj, opts(100).set("x", 100));
    tweens.to(obj, opts(200).set("alpha", 0));
    // At 100 ms the first tween writes 100, then this one, halfway from 50 to -100, writes -25
    // over it. Being made later, it comes later in the update and its value stays.
    auto late = opts(100, 50).set("x", -100);  // same property, starts later and wins from then
    tweens.to(obj, late);
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50);
    // Half the first tween's run is only a quarter of this one's 200 ms, so alpha has gone from 1
    // to 0.75.
    EXPECT_DOUBLE_EQ((*obj)["alpha"], 0.75);
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50 + (-100 - 50) * 0.5) << "the later tween, from 50 at its start, writes last";
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], -100);
}

TEST_F(TweenFixture, DeltaFromAndEasing) {
    obj->values["x"] = 10;
    // A delta tween ends at start plus amount: 10 + 5 = 15.
    auto d = opts(100).set("x", 5);
    d.delta = true;
    tweens.to(obj, d);
    tweens.update(100);
    EXPECT_DOUBLE_EQ((*obj)["x"], 15);

    // With from() the given value is the start and the present value the end: halfway between 115
    // and 15 is 65.
    tweens.from(obj, opts(100).set("x", 115));
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 65);
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 15) << "from() returns to the present values";

    auto eased = opts(100).set("y", 100);
    // outQuad slows towards the end: at half the time it is at 1 - 0.5 * 0.5 = 0.75 of the way.
    eased.easing = easing::outQuad;
    tweens.to(obj, eased);
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["y"], 75);
}

TEST_F(TweenFixture, IterationsRepeatThenComplete) {
    auto o = traced(100).set("x", 100);
    // Each run begins again at the start value, but onStart and onComplete frame the whole series
    // and are called once.
    o.iterations = 3;
    tweens.to(obj, o);
    tweens.update(250);
    EXPECT_DOUBLE_EQ((*obj)["x"], 50) << "halfway through the third run";
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start"}));
    tweens.update(50);
    EXPECT_DOUBLE_EQ((*obj)["x"], 100);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "complete"}));

    auto endless = opts(100).set("y", 100);
    // Zero means endless, as with timers.
    endless.iterations = 0;
    auto h = tweens.to(obj, endless);
    // 33 does not divide 100, so a run usually ends in mid-step and the excess must carry into the
    // next. Dropping it would let y drift away from 33.
    for (int i = 0; i < 101; ++i) tweens.update(33);  // 3333 ms: 33 ms into the 34th run
    EXPECT_TRUE(h->isActive());
    EXPECT_DOUBLE_EQ((*obj)["y"], 33);
}

TEST_F(TweenFixture, UnknownPropertyIsReportedAndSkipped) {
    LogCapture log;
    tweens.to(obj, opts(100).set("wobble", 3).set("x", 100));
    tweens.update(100);
    EXPECT_DOUBLE_EQ((*obj)["x"], 100);
    // One line for the whole tween, so the unknown name is not reported again at each update. The
    // known property in the same tween still moves.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("wobble"));
}

TEST_F(TweenFixture, UpdateAllocatesNothingWhileNothingIsAddedOrRemoved) {
    // The long time keeps these tweens alive throughout: all the updates together make 496 of
    // 10000 ms, so no completion falls inside the measured part.
    for (int i = 0; i < 20; ++i) tweens.to(obj, opts(10000).set("x", 100).set("y", 50));
    tweens.update(16);  // starts them: start values are stored once
    // Created after the first update so that only steady running is measured, not the setup.
    engine::test::AllocationCounter allocations;
    for (int i = 0; i < 30; ++i) tweens.update(16);
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
