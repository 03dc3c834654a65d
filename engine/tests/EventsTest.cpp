/*
 * Exercises named event listeners on an EventTarget: dispatch order, the handled result, and lists
 * that change while a dispatch walks them. A listener is either a function or another EventTarget,
 * whose handler of the same name is then called. The fixture's note() builds functions that append
 * to a shared log, and most tests compare that log with the expected order. The last test covers
 * ValueHolder, whose copies must not share their value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Events.hpp"
#include "engine/Log.hpp"
#include "engine/Value.hpp"

namespace {

using namespace engine;

// Each test gets its own target and an empty log. The handlers made here capture the fixture
// itself, so they must not outlive it.
struct EventsFixture : ::testing::Test {
    std::shared_ptr<EventTarget> target = std::make_shared<EventTarget>();
    std::vector<std::string> heard;

    // Builds a handler that logs "who:event name" and answers the given result, so one log shows
    // both who ran and for which event.
    EventHandler note(const std::string& who, bool handled = false) {
        return [this, who, handled](Event& e) {
            heard.push_back(who + ":" + e.name);
            return handled;
        };
    }
};

TEST_F(EventsFixture, CallsEveryListenerOfTheNameInOrder) {
    target->addEventListener("onButtonSelected", note("a"));
    target->addEventListener("other", note("x", true));
    target->addEventListener("onButtonSelected", note("b", true));
    target->addEventListener("onButtonSelected", note("c"));
    // One true among the answers makes the whole dispatch true, and it does not stop the walk: c
    // still runs after b.
    EXPECT_TRUE(target->dispatchEvent("onButtonSelected", {{"section", "Home"}})) << "b handled it";
    EXPECT_EQ(heard, (std::vector<std::string>{"a:onButtonSelected", "b:onButtonSelected", "c:onButtonSelected"}));
    EXPECT_FALSE(target->dispatchEvent("nobody"));
}

TEST_F(EventsFixture, EventCarriesFieldsAndTarget) {
    Event seen;
    target->addEventListener("onMenuSelection", [&](Event& e) {
        // The fields and target are copied out because the event handed to the listener belongs to
        // the dispatch.
        seen.fields() = e.fields();
        seen.target = e.target;
        return false;
    });
    target->dispatchEvent("onMenuSelection", {{"scene", "Scenes.Games.Jump"}});
    EXPECT_EQ(seen["scene"], "Scenes.Games.Jump");
    EXPECT_TRUE(seen["missing"].is_null());
    EXPECT_EQ(seen.target, target.get());
    // Fields that are an array have no keys, and looking one up must read null rather than throw.
    Event notAnObject("x", Value::array({1}));
    EXPECT_TRUE(notAnObject["scene"].is_null());
}

TEST_F(EventsFixture, RemovalDuringADispatchTakesEffectAtOnce) {
    // Both ids are captured by reference, since they are assigned after the handler that uses them
    // has been built.
    ListenerId later = 0, self = 0;
    self = target->addEventListener("e", [&](Event&) {
        heard.push_back("first");
        // The handler removes itself while it runs, then one that is still to come; the walk has
        // to go on correctly to "last".
        target->removeEventListener(self);
        target->removeEventListener(later);
        target->addEventListener("e", note("added"));
        return false;
    });
    later = target->addEventListener("e", note("later"));
    target->addEventListener("e", note("last"));
    target->dispatchEvent("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last:e"})) << "a listener added meanwhile waits";
    heard.clear();
    target->dispatchEvent("e");
    // In the second round the first two are gone, and the one added during the first round now
    // runs at the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"last:e", "added:e"}));
    EXPECT_FALSE(target->removeEventListener(later));
}

TEST_F(EventsFixture, RemoveAllFromInsideAHandler) {
    target->addEventListener("e", [&](Event&) {
        heard.push_back("first");
        // This drops the running handler along with the rest, so "second" is not called even
        // though it was registered when the dispatch began.
        target->removeAllEventListeners();
        return false;
    });
    target->addEventListener("e", note("second"));
    target->dispatchEvent("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(target->hasEventListener("e"));
}

TEST_F(EventsFixture, ObjectListenersCallTheirSameNamedHandler) {
    auto dialogOwner = std::make_shared<EventTarget>();
    dialogOwner->setHandler("onButtonSelected", [&](Event& e) {
        heard.push_back("owner:" + e["section"].get<std::string>());
        return true;
    });
    target->addEventListener("onButtonSelected", dialogOwner);
    EXPECT_TRUE(target->hasEventListener("onButtonSelected"));
    EXPECT_TRUE(target->dispatchEvent("onButtonSelected", {{"section", "Replay"}}));
    EXPECT_EQ(heard, (std::vector<std::string>{"owner:Replay"}));

    auto noHandler = std::make_shared<EventTarget>();
    target->addEventListener("onButtonSelected", noHandler);
    // An object listener is removed by its name and address. The second removal finds nothing and
    // answers false, which leaves just the object without a handler.
    EXPECT_TRUE(target->removeEventListener("onButtonSelected", dialogOwner.get()));
    EXPECT_FALSE(target->removeEventListener("onButtonSelected", dialogOwner.get()));
    EXPECT_FALSE(target->dispatchEvent("onButtonSelected", {{"section", "Home"}})) << "no handler: not handled";
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventsFixture, DeadListenerObjectIsSkipped) {
    auto listener = std::make_shared<EventTarget>();
    listener->setHandler("onLivesLost", note("listener", true));
    target->addEventListener("onLivesLost", listener);
    // The target does not keep a listener object alive. Once its owner lets go, the entry counts
    // as absent for both hasEventListener and dispatchEvent.
    listener.reset();
    EXPECT_FALSE(target->hasEventListener("onLivesLost"));
    EXPECT_FALSE(target->dispatchEvent("onLivesLost"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventsFixture, HandlerMayReplaceItselfWhileRunning) {
    auto obj = std::make_shared<EventTarget>();
    // The handler captures a raw pointer: a shared one stored inside the object's own handler
    // would keep the object alive for good.
    obj->setHandler("tick", [&, obj = obj.get()](Event&) {
        obj->setHandler("tick", [&](Event&) { heard.push_back("new"); return true; });
        // This runs after the handler was replaced, so callHandler must keep the old function and
        // its captures alive until it returns.
        heard.push_back("old");
        return false;
    });
    Event e("tick");
    EXPECT_FALSE(obj->callHandler(e));
    EXPECT_TRUE(obj->callHandler(e));
    EXPECT_EQ(heard, (std::vector<std::string>{"old", "new"}));
    obj->clearHandler("tick");
    EXPECT_FALSE(obj->hasHandler("tick"));
    EXPECT_FALSE(obj->callHandler(e));
}

TEST_F(EventsFixture, TargetMayLoseItsLastOwnerInsideItsOwnDispatch) {
    target->addEventListener("e", [&](Event&) {
        target.reset();  // the only owner lets go mid-dispatch
        return true;
    });
    target->addEventListener("e", note("after"));
    // The dispatch goes through a raw pointer because the first listener empties the shared one.
    // The object has to survive until "after" has run; the pointer must not be used once the
    // dispatch returns.
    EventTarget* raw = target.get();
    EXPECT_TRUE(raw->dispatchEvent("e"));
    EXPECT_EQ(heard, (std::vector<std::string>{"after:e"}));
    EXPECT_EQ(target, nullptr);
}

TEST_F(EventsFixture, EmptyListenersAreRefused) {
    LogCapture log;
    EXPECT_EQ(target->addEventListener("e", EventHandler{}), 0u);
    EXPECT_EQ(target->addEventListener("e", std::shared_ptr<EventTarget>{}), 0u);
    EXPECT_FALSE(target->hasEventListener("e"));
    // Each refusal answers id 0 and logs one line.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(EventsFixture, PlainFieldsKeepTheirKind) {
    Value seen;
    target->addEventListener("done", [&](Event& e) {
        seen = e.fields();
        return true;
    });
    Event done("done");
    done.set("stars", 3).set("share", 0.5).set("again", false).set("section", "Home").set("none", nullptr);
    EXPECT_TRUE(target->dispatchEvent(done));
    EXPECT_EQ(seen, (Value{{"stars", 3}, {"share", 0.5}, {"again", false}, {"section", "Home"}, {"none", ""}}));
    EXPECT_TRUE(seen["stars"].is_number_integer()) << "a whole number stays whole";

    Event list("x", Value::array({1}));
    // Setting a named field on an event that holds an array replaces the array, since an array
    // cannot hold names.
    list.set("n", 1);
    EXPECT_EQ(list["n"], 1) << "a plain field makes the fields an object";
}

TEST(ValueHolder, CopiesAreDeepAndAnEmptyOrMovedHolderReadsNull) {
    ValueHolder a(Value{{"k", 1}});
    ValueHolder b = a;
    b.get()["k"] = 2;
    // Writing 2 through the copy must leave the original at 1.
    EXPECT_EQ(a.get()["k"], 1);
    const ValueHolder moved = std::move(b);
    EXPECT_EQ(moved.get()["k"], 2);
    // Reading through a const view checks that a holder whose value was moved away gives null; the
    // holder can be assigned again afterwards.
    EXPECT_TRUE(std::as_const(b).get().is_null());
    const ValueHolder empty;
    EXPECT_TRUE(empty.get().is_null());
    b = a;
    EXPECT_EQ(static_cast<const Value&>(b), a.get());
}

}  // namespace
