/*
 * Drives Input with made-up touches and keys on a small stage and checks who hears them and in
 * what order. A touch goes to the object under it or to the holder of its focus, and what no
 * object handles goes on to the screen listeners; watchers and end-of-touch callbacks come last.
 * The fixture owns the stage, the input and the clock, and its listeners write labels into one
 * shared log. Time moves only when a test changes the clock, so tap limits can be hit exactly.
 * Keys take their own path through a list of listeners, newest first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Input.hpp"
#include "engine/Shapes.hpp"

using namespace engine;

namespace {

// A stage with its own input and clock; every listener writes its label into `calls`.
class InputFixture : public ::testing::Test {
protected:
    // With the default anchor at the corner, a rectangle made at 0, 0 with size 100 covers 0 to
    // 100 on both axes, so the points in the tests can be read off directly. The two screen
    // listeners answer false, so they record what reaches them without claiming it.
    InputFixture() {
        setDefaultAnchor(0, 0);
        input.setClock(&now);
        input.addScreenTouchListener([this](TouchEvent&) { calls.push_back("screen"); return false; });
        input.addScreenTapListener([this](TapEvent&) { calls.push_back("screen-tap"); return false; });
    }
    // The default anchor is shared beyond this fixture, so it is put back for whatever runs next.
    ~InputFixture() override { setDefaultAnchor(0.5, 0.5); }

    // A null parent means the stage itself.
    std::shared_ptr<Rect> rect(Group* parent, double x, double y, double w, double h) {
        return newRect(parent ? parent : stage.get(), x, y, w, h);
    }
    std::shared_ptr<Group> group(Group* parent = nullptr) { return newGroup(parent ? parent : stage.get()); }

    // Records `label` on every touch (and on every tap) and answers `handled`.
    void listen(DisplayObject& obj, const std::string& label, bool handled) {
        addTouchListener(obj, [this, label, handled](TouchEvent& e) {
            calls.push_back(label);
            // Phases and tap counts go into lists of their own, so the order in the main log stays
            // short to compare.
            phases.push_back(phaseName(e.phase));
            return handled;
        });
        addTapListener(obj, [this, label, handled](TapEvent& e) {
            calls.push_back(label + "-tap");
            taps.push_back(e.numTaps);
            return handled;
        });
    }

    // Both phases come at the same clock time and place, so this also makes a tap.
    void touchAt(double x, double y, int id = 0) {
        input.touch(TouchPhase::Began, x, y, id);
        input.touch(TouchPhase::Ended, x, y, id);
    }
    // Began, then `ms` later ended at another point.
    void press(double x0, double y0, double x1, double y1, double ms, TouchPhase last = TouchPhase::Ended) {
        input.touch(TouchPhase::Began, x0, y0);
        now += ms;
        input.touch(last, x1, y1);
    }
    // Returns just what one "began" caused. No end is sent, so no tap can mix in, and the log is
    // emptied before and after.
    std::vector<std::string> touchCalls(double x, double y) {
        calls.clear();
        input.touch(TouchPhase::Began, x, y);
        auto out = calls;
        calls.clear();
        return out;
    }

    // The input is built from the stage, so the stage has to be declared first.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Input input{*stage};
    // The input holds the address of this value and reads its time there; tests move time on by
    // changing it.
    double now = 0;
    std::vector<std::string> calls;
    std::vector<std::string> phases;
    std::vector<int> taps;
};

using Calls = std::vector<std::string>;

// Exposes the fixture to the table's builders.
class DispatchTable : public InputFixture {
public:
    using InputFixture::group;
    using InputFixture::listen;
    using InputFixture::rect;
    using InputFixture::stage;
    using InputFixture::touchCalls;
    // The test base class leaves this pure virtual. An empty body allows plain instances to be
    // made, one for each row of the table.
    void TestBody() override {}
};

// One row: a builder that sets up the objects and listeners, the point touched, and the labels
// expected in order.
struct DispatchCase {
    const char* what;
    std::function<void(DispatchTable&)> build;
    double x, y;
    Calls expected;
};

// Objects added later lie on top, so each builder adds from the bottom up. A "screen" at the end
// of a row means that no object handled the touch.
std::vector<DispatchCase> dispatchCases() {
    return {
        {"a card that does not handle passes the touch to its row",
         [](DispatchTable& f) {
             auto row = f.group();
             f.listen(*row, "row", true);
             auto card = f.rect(row.get(), 0, 0, 100, 100);
             // The card answers false, so the touch climbs to its parent, which handles it and
             // keeps it from the screen.
             f.listen(*card, "card", false);
         },
         50, 50, {"card", "row"}},
        {"every listener of one group runs, the first handling does not stop the second",
         [](DispatchTable& f) {
             auto under = f.rect(nullptr, 0, 0, 200, 200);
             f.listen(*under, "under", true);
             auto button = f.group();
             f.rect(button.get(), 10, 10, 50, 50);
             f.listen(*button, "internal", true);
             // The last listener answers false, yet the earlier true counts for the whole group,
             // so "under" is not reached.
             f.listen(*button, "caller", false);
         },
         20, 20, {"internal", "caller"}},
        {"a full-screen blocker at alpha 0 swallows everything beneath",
         [](DispatchTable& f) {
             auto below = f.rect(nullptr, 0, 0, 100, 100);
             f.listen(*below, "below", true);
             auto blocker = f.rect(nullptr, 0, 0, 1000, 1000);
             blocker->setAlpha(0);
             // An object at alpha 0 is normally passed over; this flag makes it take hits while
             // staying unseen.
             blocker->isHitTestable = true;
             f.listen(*blocker, "blocker", true);
         },
         50, 50, {"blocker"}},
        {"alpha 0: hit-testable receives, plain does not",
         [](DispatchTable& f) {
             f.listen(*f.rect(nullptr, 0, 0, 100, 100), "base", false);
             auto plain = f.rect(nullptr, 0, 0, 100, 100);
             // Of the three stacked rectangles this one is skipped for its alpha. The one above it
             // and the one below it both run, and as neither handles the touch it ends at the
             // screen.
             plain->setAlpha(0);
             f.listen(*plain, "plain", false);
             auto testable = f.rect(nullptr, 0, 0, 100, 100);
             testable->setAlpha(0);
             testable->isHitTestable = true;
             f.listen(*testable, "testable", false);
         },
         50, 50, {"testable", "base", "screen"}},
        {"a child of an alpha-0 group is not hit",
         [](DispatchTable& f) {
             auto faded = f.group();
             // The child itself is opaque, but a parent at alpha 0 takes its whole subtree out of
             // hit testing.
             faded->setAlpha(0);
             f.listen(*f.rect(faded.get(), 0, 0, 100, 100), "child", true);
         },
         50, 50, {"screen"}},
        {"a hidden group's children are not hit",
         [](DispatchTable& f) {
             f.listen(*f.rect(nullptr, 0, 0, 100, 100), "base", true);
             auto hidden = f.group();
             hidden->isVisible = false;
             f.listen(*f.rect(hidden.get(), 0, 0, 100, 100), "hiddenChild", true);
             // Neither the hidden group nor its child is asked, although both would have handled
             // the touch.
             f.listen(*hidden, "hidden", true);
         },
         50, 50, {"base"}},
        {"objects beneath follow the top one's ancestors, each object once",
         [](DispatchTable& f) {
             auto g = f.group();
             f.listen(*f.rect(g.get(), 0, 0, 100, 100), "A", false);
             f.listen(*f.rect(g.get(), 0, 0, 100, 100), "B", false);
             f.listen(*g, "G", false);
             f.listen(*f.stage, "stage", false);
             // The walk starts at this topmost object and climbs to its parent, the stage. It then
             // goes on beneath with B, climbs to G, and reaches A; G and the stage have had their
             // turn and are not called again.
             f.listen(*f.rect(nullptr, 0, 0, 100, 100), "top", false);
         },
         50, 50, {"top", "stage", "B", "G", "A", "screen"}},
        {"an object not under the finger is not called",
         [](DispatchTable& f) {
             f.listen(*f.rect(nullptr, 0, 0, 100, 100), "left", true);
             auto turned = f.rect(nullptr, 300, 0, 100, 10);
             turned->rotation = 90;  // now spans x 290..300, y 0..100
             f.listen(*turned, "turned", true);
         },
         150, 50, {"screen"}},
        {"a rotated object is hit where it is drawn",
         [](DispatchTable& f) {
             auto turned = f.rect(nullptr, 300, 0, 100, 10);
             // Unturned, the rectangle would span x 300 to 400 and y 0 to 10, so the point 295, 50
             // hits it only if the rotation is taken into account.
             turned->rotation = 90;
             f.listen(*turned, "turned", true);
         },
         295, 50, {"turned"}},
    };
}

TEST(InputDispatch, FollowsTheTableOfCases) {
    for (const auto& c : dispatchCases()) {
        // A fresh stage for every row, so no object or focus carries over. The builders' own
        // handles are gone by the time of the touch; the objects live on through their parents.
        DispatchTable f;
        c.build(f);
        EXPECT_EQ(f.touchCalls(c.x, c.y), c.expected) << c.what;
    }
}

TEST_F(InputFixture, ListenerMayRemoveObjectsAndListenersWhileRunning) {
    auto below = rect(nullptr, 0, 0, 100, 100);
    listen(*below, "below", true);
    auto top = rect(nullptr, 0, 0, 100, 100);
    // Captured by reference below, because the id exists only once the second listener has been
    // added.
    ListenerId second = 0;
    addTouchListener(*top, [&](TouchEvent&) {
        calls.push_back("first");
        // Both removals count for the dispatch in progress: neither the object beneath nor the
        // second listener is called, and the touch goes straight on to the screen.
        below->removeSelf();
        top->removeEventListener(second);
        return false;
    });
    second = addTouchListener(*top, [&](TouchEvent&) { calls.push_back("second"); return false; });
    input.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(calls, (Calls{"first", "screen"}));
}

TEST_F(InputFixture, ListenerMayRemoveItsOwnObject) {
    auto top = rect(nullptr, 0, 0, 100, 100);
    addTouchListener(*top, [&](TouchEvent&) {
        calls.push_back("top");
        top->removeSelf();
        // The listener is running on the very object it lets go, so the dispatch must keep the
        // object and this function alive until the walk is over.
        top.reset();  // the last handle outside the dispatch
        return false;
    });
    input.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(calls, (Calls{"top", "screen"}));
}

TEST_F(InputFixture, PlainEventUnderTheTouchNameDoesNotReachTypedListeners) {
    auto r = rect(nullptr, 0, 0, 10, 10);
    listen(*r, "r", true);
    // It shares the touch listeners' name but is not a TouchEvent. Typed listeners must skip it,
    // since it has no phase or position to read, and the dispatch is therefore unhandled.
    Event plain("touch");
    EXPECT_FALSE(r->dispatchEvent(plain));
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputFixture, EventCarriesPhaseStartAndObject) {
    auto r = rect(nullptr, 0, 0, 100, 100);
    std::vector<TouchEvent> seen;
    addTouchListener(*r, [&](TouchEvent& e) { seen.push_back(e); return true; });
    now = 100;
    input.touch(TouchPhase::Began, 10, 20, 3);
    // The clock moves between the phases to show that time is that of the current phase, while the
    // start stays at 10, 20 from the "began" of the same id.
    now = 150;
    input.touch(TouchPhase::Moved, 30, 40, 3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].x, 30);
    EXPECT_EQ(seen[1].xStart, 10);
    EXPECT_EQ(seen[1].yStart, 20);
    EXPECT_EQ(seen[1].id, 3);
    EXPECT_EQ(seen[1].time, 150);
    EXPECT_EQ(seen[1].object, r.get());
}

// --- focus ------------------------------------------------------------------------------------

TEST_F(InputFixture, FocusSendsLaterPhasesOnlyToItsObjectUntilTheTouchEnds) {
    auto a = rect(nullptr, 0, 0, 100, 100);
    auto b = rect(nullptr, 200, 0, 100, 100);
    listen(*b, "B", true);
    addTouchListener(*a, [&](TouchEvent& e) {
        calls.push_back(std::string("A ") + phaseName(e.phase));
        // Focus is taken during "began", so it applies from the next phase on; this phase still
        // follows the normal path.
        if (e.phase == TouchPhase::Began) input.setFocus(a.get(), e.id);
        return false;  // focus does not depend on handling
    });
    input.touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(input.focus(), a.get());
    // This point lies over the other rectangle, which handles touches, yet it hears nothing while
    // the focus is held.
    input.touch(TouchPhase::Moved, 250, 50);
    input.touch(TouchPhase::Ended, 250, 50);
    EXPECT_EQ(calls, (Calls{"A began", "screen", "A moved", "screen", "A ended", "screen"}))
        << "the phases the holder lets pass reach the screen listeners, never the objects beneath";
    EXPECT_EQ(input.focus(), nullptr);

    calls.clear();
    // The end of the touch released the focus, so the same id is hit-tested again.
    input.touch(TouchPhase::Began, 250, 50);
    EXPECT_EQ(calls, (Calls{"B"}));
}

TEST_F(InputFixture, AHolderThatClaimsItsPhasesKeepsThemFromTheScreen) {
    auto a = rect(nullptr, 0, 0, 100, 100);
    addTouchListener(*a, [&](TouchEvent& e) {
        calls.push_back(std::string("A ") + phaseName(e.phase));
        if (e.phase == TouchPhase::Began) input.setFocus(a.get(), e.id);
        // Answering true for the later phases keeps them from the screen; the "began" is let
        // through, which is why one "screen" remains in the log.
        return e.phase != TouchPhase::Began;
    });
    input.touch(TouchPhase::Began, 50, 50);
    input.touch(TouchPhase::Moved, 500, 50);
    input.touch(TouchPhase::Ended, 500, 50);
    EXPECT_EQ(calls, (Calls{"A began", "screen", "A moved", "A ended"}));
}

TEST_F(InputFixture, FocusIsPerTouchId) {
    auto a = rect(nullptr, 0, 0, 100, 100);
    auto b = rect(nullptr, 200, 0, 100, 100);
    listen(*a, "A", true);
    listen(*b, "B", true);
    input.touch(TouchPhase::Began, 50, 50, 1);
    input.setFocus(a.get(), 1);
    input.touch(TouchPhase::Began, 250, 50, 2);
    input.touch(TouchPhase::Moved, 250, 50, 1);
    input.touch(TouchPhase::Moved, 50, 50, 2);
    // In order: touch 1 begins on the first rectangle, touch 2 on the second, touch 1 moves over
    // the second but stays with its focus, and touch 2, which has none, is hit-tested over the
    // first.
    EXPECT_EQ(calls, (Calls{"A", "B", "A", "A"}));
}

TEST_F(InputFixture, RemovedOrReleasedFocusFallsBackToHitTesting) {
    auto a = rect(nullptr, 0, 0, 100, 100);
    auto b = rect(nullptr, 200, 0, 100, 100);
    listen(*b, "B", true);
    input.setFocus(nullptr);  // harmless with nothing held
    input.touch(TouchPhase::Began, 50, 50);
    input.setFocus(a.get());
    // Removing the holder from the stage ends its focus at once, so the next move finds whatever
    // lies under it.
    a->removeSelf();
    EXPECT_EQ(input.focus(), nullptr);
    input.touch(TouchPhase::Moved, 250, 50);

    input.setFocus(b.get());
    // Releasing by forget() leaves the object on the stage and merely drops the focus: the move at
    // 50, 50 hits nothing and goes to the screen.
    input.forget(b.get());
    input.touch(TouchPhase::Moved, 50, 50);

    input.setFocus(b.get());
    // Setting a null focus releases it in the same way.
    input.setFocus(nullptr);
    input.touch(TouchPhase::Moved, 60, 50);
    EXPECT_EQ(calls, (Calls{"screen", "B", "screen", "screen"}));
}

TEST_F(InputFixture, FocusedObjectGetsPhasesEvenWhenHidden) {
    auto a = rect(nullptr, 0, 0, 100, 100);
    listen(*a, "A", false);
    input.touch(TouchPhase::Began, 50, 50);
    input.setFocus(a.get());
    // A held focus bypasses hit testing, so hiding the object does not cost it the end of its
    // touch.
    a->isVisible = false;
    input.touch(TouchPhase::Cancelled, 50, 50);
    EXPECT_EQ(calls, (Calls{"A", "screen", "A", "screen"})) << "A lets both phases pass";
    EXPECT_EQ(phases.back(), "cancelled");
}

// --- the end of a touch ----------------------------------------------------------------------------

// Whoever watches a touch hears its last phase once, after every listener had it, whether an
// object took it, nothing was hit, or it was cancelled; a touch that begins again under its id
// without an end is reported as cancelled.
TEST_F(InputFixture, TheEndOfATouchIsHeardWhereverItEnds) {
    auto taker = rect(nullptr, 0, 0, 100, 100);
    listen(*taker, "taker", true);
    // Each row gives the last phase sent and its x, the phase the watcher must be told, and the
    // expected order of calls.
    struct Case { const char* what; TouchPhase last; double x; const char* phase; Calls seen; };
    const Case cases[] = {
        {"over an object that takes it", TouchPhase::Ended, 50, "ended", {"taker", "end"}},
        {"over nothing", TouchPhase::Ended, 500, "ended", {"screen", "end"}},
        {"cancelled", TouchPhase::Cancelled, 50, "cancelled", {"taker", "end"}},
        {"begun again", TouchPhase::Began, 500, "cancelled", {"end", "screen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10'000;
        input.touch(TouchPhase::Began, 300, 300, 4);
        // Its end must not set off the callback registered for touch 4.
        input.touch(TouchPhase::Began, 300, 300, 5);  // another finger, not watched
        Calls ends;
        input.whenTouchEnds(4, [&](const TouchEvent& e) {
            calls.push_back("end");
            ends.push_back(phaseName(e.phase));
            // Even when a new "began" cuts the old touch off, the reported event carries the old
            // touch's start.
            EXPECT_EQ(e.xStart, 300);
        });
        calls.clear();
        // This end lands on nothing and logs a single "screen", which is the one entry skipped in
        // the comparison below.
        input.touch(TouchPhase::Ended, 400, 300, 5);  // moved: no tap
        // In the "begun again" row the old touch is reported as cancelled before the new one is
        // dispatched, hence "end" ahead of "screen".
        input.touch(c.last, c.x, 50, 4);
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), c.seen);
        EXPECT_EQ(ends, Calls{c.phase});
        // Sends a further end under the same id to show that the callback was dropped after its
        // first call.
        input.touch(TouchPhase::Ended, 500, 500, 4);
        EXPECT_EQ(ends.size(), 1u) << "once";
    }
}

// A mark holds the touch that set it and goes with that touch's end, so that the next touch
// under the same id never finds it.
TEST_F(InputFixture, AMarkLastsAsLongAsItsTouch) {
    TouchMark mark;
    auto marker = rect(nullptr, 0, 0, 100, 100);
    Calls seen;
    addTouchListener(*marker, [&](TouchEvent& e) {
        // The mark is given the input as well as the event, so it can be cleared at the end of the
        // touch even when that end misses this object.
        if (e.phase == TouchPhase::Began) mark.set(input, e);
        seen.push_back(std::string(phaseName(e.phase)) + (mark.isOf(e) ? " marked" : ""));
        return true;
    });
    input.touch(TouchPhase::Began, 40, 50);
    EXPECT_TRUE(mark.isSet());
    EXPECT_EQ(mark.startX(), 40);
    input.touch(TouchPhase::Began, 500, 500, 2);
    input.touch(TouchPhase::Ended, 60, 50, 2);  // another finger is not the marked touch
    EXPECT_TRUE(mark.isSet());
    // The marker hears nothing of this end, as it lies elsewhere, and still the mark must go.
    input.touch(TouchPhase::Ended, 500, 500);
    EXPECT_FALSE(mark.isSet()) << "ended off the marker";
    input.touch(TouchPhase::Began, 500, 500);
    input.touch(TouchPhase::Ended, 50, 50);
    // The first "ended" is the other finger's. The second belongs to a new touch that began off
    // the marker and reuses the id, so it must not find the old mark.
    EXPECT_EQ(seen, (Calls{"began marked", "ended", "ended"}));
    input.touch(TouchPhase::Began, 50, 50);
    mark.clear();
    EXPECT_FALSE(mark.isSet());
}

// --- screen listeners -------------------------------------------------------------------------

TEST_F(InputFixture, ScreenListenersSeeOnlyWhatNoObjectHandled) {
    auto handles = rect(nullptr, 0, 0, 100, 100);
    listen(*handles, "obj", true);
    auto passes = rect(nullptr, 200, 0, 100, 100);
    listen(*passes, "passing", false);
    int second = 0;
    const ListenerId id = input.addScreenTouchListener([&](TouchEvent& e) {
        // Screen listeners get no object, even when the touch passed over one that declined it.
        EXPECT_EQ(e.object, nullptr);
        ++second;
        // Answering true here does not take the touch from the listener added earlier, which has
        // already run.
        return true;
    });
    input.touch(TouchPhase::Began, 50, 50);
    input.touch(TouchPhase::Began, 250, 50);
    input.touch(TouchPhase::Began, 500, 500);
    EXPECT_EQ(calls, (Calls{"obj", "passing", "screen", "screen"}));
    // The first touch was handled by an object and does not count; the one let pass and the one
    // that hit nothing do.
    EXPECT_EQ(second, 2);

    input.removeListener(id);
    input.touch(TouchPhase::Began, 500, 500);
    EXPECT_EQ(second, 2);
}

// A watching listener hears every phase wherever it lies: over an object that handled it, under
// a focus, where nothing was hit; after the others, and whatever it answers changes nothing.
TEST_F(InputFixture, WatchingScreenListenerSeesEveryTouchAfterTheOthers) {
    auto button = rect(nullptr, 0, 0, 100, 100);
    listen(*button, "button", true);
    auto holder = rect(nullptr, 200, 0, 100, 100);
    listen(*holder, "holder", true);
    auto owner = group();
    std::vector<std::string> watched;
    // The watcher is tied to an owner object and goes when that owner is removed, as the end of
    // the test checks.
    input.addScreenWatchListener(*owner, [&](TouchEvent& e) {
        EXPECT_EQ(e.object, nullptr);
        calls.push_back("watch");
        watched.push_back(phaseName(e.phase));
        return true;
    });
    input.touch(TouchPhase::Began, 250, 50);  // on the holder, which takes the focus
    // From here the holder gets every phase, including the end over the button, so the button
    // stays silent until the next touch begins on it.
    input.setFocus(holder.get());
    input.touch(TouchPhase::Moved, 500, 500);
    input.touch(TouchPhase::Ended, 50, 50);  // ends over the handling button
    input.touch(TouchPhase::Began, 500, 500);  // nothing hit: the plain screen listener first
    EXPECT_EQ(calls, (Calls{"holder", "watch", "holder", "watch", "holder", "watch", "screen", "watch"}));
    EXPECT_EQ(watched, (Calls{"began", "moved", "ended", "began"}));

    input.touch(TouchPhase::Began, 50, 50);  // the button still gets its touch in full
    EXPECT_EQ(calls.back(), "watch");
    EXPECT_EQ(calls[calls.size() - 2], "button");

    owner->removeSelf();
    const std::size_t before = calls.size();
    input.touch(TouchPhase::Ended, 50, 50);
    // The end comes at the same place and clock time as its "began", so it is a tap too and adds
    // two entries.
    EXPECT_EQ(calls.size(), before + 2) << "button and its tap, no watcher once its owner went";
}

TEST_F(InputFixture, ScreenListenerMayAddAndRemoveListenersWhileRunning) {
    ListenerId self = 0;
    int added = 0;
    self = input.addScreenTouchListener([&](TouchEvent&) {
        input.removeListener(self);
        // Added while the list is being walked. The removal just above keeps this from happening
        // again on the next touch.
        input.addScreenTouchListener([&](TouchEvent&) { ++added; return false; });
        return false;
    });
    for (int i = 0; i < 3; ++i) input.touch(TouchPhase::Began, 5, 5);
    EXPECT_EQ(added, 2);  // added once, and it waits for the next event
    EXPECT_EQ(calls.size(), 3u);
}

// --- taps ---------------------------------------------------------------------------------------

struct TapCase {
    const char* what;
    // How far the touch ends from where it began, and how long it was held.
    double dx, dy, ms;
    TouchPhase last;
    bool isTap;
};

TEST_F(InputFixture, TapNeedsAShortNearbyEndedTouch) {
    // The offset 6, 8 is a distance of exactly 10 and still taps, while 11 does not. The time
    // limit is inclusive as well: one millisecond more and there is no tap.
    const TapCase cases[] = {
        {"at once, in place", 0, 0, 0, TouchPhase::Ended, true},
        {"moved within the limit", 6, 8, 100, TouchPhase::Ended, true},
        {"just at the time limit", 0, 0, Input::kTapMaxMs, TouchPhase::Ended, true},
        {"moved too far", 11, 0, 100, TouchPhase::Ended, false},
        {"held too long", 0, 0, Input::kTapMaxMs + 1, TouchPhase::Ended, false},
        {"cancelled", 0, 0, 50, TouchPhase::Cancelled, false},
    };
    for (const auto& c : cases) {
        calls.clear();
        now += 10'000;  // never a follow-up of the previous case
        press(500, 500, 500 + c.dx, 500 + c.dy, c.ms, c.last);
        // The fixture's screen listener sees the tap because nothing is under the point.
        const bool tapped = std::count(calls.begin(), calls.end(), "screen-tap") == 1;
        EXPECT_EQ(tapped, c.isTap) << c.what;
    }
    calls.clear();
    // The phase itself is still delivered, but with no start to measure from there can be no tap.
    input.touch(TouchPhase::Ended, 5, 5);  // no "began" before it
    EXPECT_EQ(calls, (Calls{"screen"}));
}

TEST_F(InputFixture, TapsCountQuickSuccessionsInOnePlace) {
    auto button = rect(nullptr, 0, 0, 100, 100);
    listen(*button, "button", true);
    touchAt(50, 50);
    now += 200;
    touchAt(52, 50);
    now += 200;
    touchAt(50, 53);
    now += Input::kTapMaxMs + 1;
    touchAt(50, 50);  // too late: a new series
    now += 100;
    touchAt(80, 80);  // too far: a new series
    // The first three taps lie 200 ms and a few units apart and count up. The fourth comes too
    // late. The fifth is quick enough but about 42 units away, so both start again at 1.
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 3, 1, 1}));
}

TEST_F(InputFixture, TapsDispatchLikeTouchesToTapListeners) {
    auto below = rect(nullptr, 0, 0, 100, 100);
    listen(*below, "below", true);
    auto blocker = rect(nullptr, 0, 0, 50, 50);
    blocker->setAlpha(0);
    blocker->isHitTestable = true;
    // It listens for taps alone, so a touch falls through it to the object beneath while the tap
    // stops here.
    addTapListener(*blocker, [&](TapEvent& e) {
        calls.push_back("blocker-tap");
        EXPECT_EQ(e.object, blocker.get());
        return true;
    });
    touchAt(25, 25);   // the blocker has no touch listener: the touch goes beneath
    touchAt(75, 75);
    touchAt(500, 500);
    // Each touch gives a "began" and an "ended" entry, and its tap follows after the end. The tap
    // is dispatched on its own: over the blocker, the touch and the tap end up with different
    // objects.
    EXPECT_EQ(calls, (Calls{"below", "below", "blocker-tap", "below", "below", "below-tap", "screen",
                            "screen", "screen-tap"}));
}

// --- keys ---------------------------------------------------------------------------------------

TEST_F(InputFixture, KeysGoToTheNewestListenerFirstAndStopWhereOneConsumes) {
    Calls keys;
    input.addKeyListener([&](KeyEvent& e) { keys.push_back("first " + e.keyName); return false; });
    const ListenerId consumer = input.addKeyListener([&](KeyEvent& e) {
        keys.push_back(std::string("second ") + (e.phase == KeyPhase::Down ? "down" : "up"));
        // Consumes "down" but lets "up" pass, so one listener shows both outcomes.
        return e.phase == KeyPhase::Down;
    });
    input.addKeyListener([&](KeyEvent&) { keys.push_back("third"); return false; });

    EXPECT_TRUE(input.key("back", KeyPhase::Down));   // the second consumes: the first never hears it
    EXPECT_FALSE(input.key("back", KeyPhase::Up));    // nobody consumes: all three, newest first
    // With the consumer gone, a "down" reaches the oldest listener again.
    input.removeListener(consumer);
    EXPECT_FALSE(input.key("back", KeyPhase::Down));
    EXPECT_EQ(keys, (Calls{"third", "second down", "third", "second up", "first back", "third", "first back"}));
}

TEST_F(InputFixture, AKeyListenerAddedOrRemovedDuringAKeyTakesEffectAtTheNextKey) {
    Calls keys;
    const ListenerId older = input.addKeyListener([&](KeyEvent&) { keys.push_back("older"); return false; });
    input.addKeyListener([&, older](KeyEvent&) {
        keys.push_back("newer");
        // True only for the first key, so the extra listener is added once. At the second key that
        // listener consumes first, and "newer" is not reached.
        if (keys.size() == 1) {
            input.addKeyListener([&](KeyEvent&) { keys.push_back("added"); return true; });
            input.removeListener(older);
        }
        return false;
    });
    EXPECT_FALSE(input.key("a", KeyPhase::Down));  // the one added waits; the removed one stops at once
    EXPECT_TRUE(input.key("a", KeyPhase::Up));     // the added one is the newest and consumes
    EXPECT_EQ(keys, (Calls{"newer", "added"}));
}

// The result is false both with no listener at all and with one that declines.
TEST(InputKeys, UnconsumedKeyReportsFalse) {
    Stage stage;
    Input input(stage);
    EXPECT_FALSE(input.key("back", KeyPhase::Down));
    input.addKeyListener([](KeyEvent&) { return false; });
    EXPECT_FALSE(input.key("back", KeyPhase::Up));
}

}  // namespace

namespace {

// A group that is hit only left of x = 50, as a clipping container is only inside its box.
class LeftHalf : public Group {
public:
    // Narrows the group's own test instead of replacing it: both conditions must hold.
    bool hitTest(double cx, double cy) const override { return cx < 50 && Group::hitTest(cx, cy); }
};

TEST_F(InputFixture, AGroupThatNarrowsItsHitsHidesChildrenOutsideIt) {
    auto clip = std::make_shared<LeftHalf>();
    // Inserted by hand, since newGroup would make a plain Group.
    stage->insert(clip);
    listen(*rect(clip.get(), 0, 0, 100, 100), "child", true);
    listen(*clip, "clip", false);
    input.touch(TouchPhase::Began, 25, 50);
    // The child covers this point, but its parent rejects it, so neither of them is called and the
    // screen gets the touch.
    input.touch(TouchPhase::Began, 75, 50);
    EXPECT_EQ(calls, (Calls{"child", "screen"}));
}

}  // namespace
