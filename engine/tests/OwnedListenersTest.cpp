// Listeners that belong to an owner object: events, touches and taps (on an object and on the
// screen) and collisions (on an object and global). Each kind is run through the same cases:
// the owner removed before the event, inside its own handler, and by another listener while
// the dispatch runs; and an owner that goes without ever being removed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace {

using namespace engine;

constexpr double kPadX = 100, kPadY = 100;      // the centre of the touch pad
constexpr double kEmptyX = 400, kEmptyY = 100;  // a point no object covers
constexpr double kFloorY = 500;

// A runtime with a touch pad, a solid floor in a running world, and an object that carries
// event listeners. Every owned listener writes its label into `heard`.
class OwnedListenersFixture : public ::testing::Test {
public:
    OwnedListenersFixture() {
        world.start();
        pad->x = kPadX, pad->y = kPadY;
        floor->x = 300, floor->y = kFloorY;
        world.addBody(*floor, {.type = BodyType::Static});
    }

    void touchPad() { rt.input().touch(TouchPhase::Began, kPadX, kPadY); }
    void tapAt(double x, double y) {
        rt.input().touch(TouchPhase::Began, x, y);
        rt.input().touch(TouchPhase::Ended, x, y);
    }
    // A new box dropped into the floor, clear of the earlier ones: one step gives it a contact
    // with the floor, and only that.
    void dropBox() {
        auto box = newRect(&rt.stage(), 100 + 40 * boxes++, kFloorY - 15, 20, 20);
        world.addBody(*box);
        rt.step();
    }

    Runtime rt;
    Physics& world = physics(rt);
    std::shared_ptr<Rect> pad = newRect(&rt.stage(), 0, 0, 40, 40);
    std::shared_ptr<Rect> floor = newRect(&rt.stage(), 0, 0, 600, 20);
    std::shared_ptr<Group> target = newGroup(&rt.stage());
    std::vector<std::string> heard;
    int boxes = 0;
};

// Adds a listener of one kind that belongs to `owner` and runs `body`.
using AddOwned = std::function<void(OwnedListenersFixture&, DisplayObject& owner, std::function<void()> body)>;
// Brings about one event that reaches listeners of that kind.
using Fire = std::function<void(OwnedListenersFixture&)>;

struct OwnedKind {
    const char* name;
    AddOwned add;
    Fire fire;
};

std::ostream& operator<<(std::ostream& os, const OwnedKind& k) { return os << k.name; }

class OwnedListenerKindsFixture : public OwnedListenersFixture, public ::testing::WithParamInterface<OwnedKind> {
protected:
    // A listener of this case's kind, owned by `owner`, that notes `label` and then runs `then`;
    // `token` rides in its closure, so that whether the closure still exists can be seen.
    void listen(DisplayObject& owner, const std::string& label, std::function<void()> then = nullptr,
                const std::shared_ptr<int>& token = nullptr) {
        GetParam().add(*this, owner, [this, label, then, token] {
            heard.push_back(label);
            if (then) then();
        });
    }
    void fire() { GetParam().fire(*this); }
};

TEST_P(OwnedListenerKindsFixture, AnOwnerRemovedBeforeTheEventIsNeverCalledAndItsListenerGoesAtOnce) {
    auto owner = newGroup(&rt.stage());
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> closure = token;
    listen(*owner, "owner", nullptr, token);
    token.reset();
    owner->removeSelf();
    EXPECT_TRUE(closure.expired()) << "dropped with its owner, not at the next event";
    fire();
    EXPECT_TRUE(heard.empty());
}

TEST_P(OwnedListenerKindsFixture, AnOwnerRemovedInsideItsOwnHandlerFinishesTheCallAndHearsNoMore) {
    auto owner = newGroup(&rt.stage());
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> closure = token;
    Group* raw = owner.get();
    listen(*owner, "owner", [raw] { raw->removeSelf(); }, token);
    token.reset();
    owner.reset();  // the stage held it; its own handler removes it
    fire();
    EXPECT_EQ(heard, (std::vector<std::string>{"owner"}));
    EXPECT_TRUE(closure.expired());
    fire();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_P(OwnedListenerKindsFixture, AnOwnerRemovedWhileTheDispatchRunsIsSkippedInIt) {
    auto first = newGroup(&rt.stage()), second = newGroup(&rt.stage());
    Group* doomed = second.get();
    listen(*first, "first", [doomed] { doomed->removeSelf(); });
    listen(*second, "second");
    fire();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    fire();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"})) << "the owner that stays hears on";
}

TEST_P(OwnedListenerKindsFixture, AnOwnerThatGoesWithoutBeingRemovedIsNeverCalled) {
    auto owner = std::make_shared<Group>();  // never in the tree
    listen(*owner, "owner");
    owner.reset();
    fire();
    EXPECT_TRUE(heard.empty());
}

const OwnedKind kOwnedKinds[] = {
    {"EventOnAnObject",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         f.target->addEventListener("ping", owner, [body](Event&) { body(); return false; });
     },
     [](OwnedListenersFixture& f) { f.target->dispatchEvent("ping"); }},
    {"TouchOnAnObject",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         addTouchListener(*f.pad, owner, [body](TouchEvent&) { body(); return false; });
     },
     [](OwnedListenersFixture& f) { f.touchPad(); }},
    {"TapOnAnObject",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         addTapListener(*f.pad, owner, [body](TapEvent&) { body(); return false; });
     },
     [](OwnedListenersFixture& f) { f.tapAt(kPadX, kPadY); }},
    {"ScreenTouch",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         f.rt.input().addScreenTouchListener(owner, [body](TouchEvent&) { body(); return false; });
     },
     [](OwnedListenersFixture& f) { f.rt.input().touch(TouchPhase::Began, kEmptyX, kEmptyY); }},
    {"ScreenTap",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         f.rt.input().addScreenTapListener(owner, [body](TapEvent&) { body(); return false; });
     },
     [](OwnedListenersFixture& f) { f.tapAt(kEmptyX, kEmptyY); }},
    {"CollisionOnAnObject",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         onCollision(*f.floor, owner, [body](CollisionEvent& e) {
             if (e.phase == CollisionPhase::Began) body();
         });
     },
     [](OwnedListenersFixture& f) { f.dropBox(); }},
    {"PreCollisionOnAnObject",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         // Only the step's first report: a resting box reports before every later step too.
         auto frame = std::make_shared<std::uint64_t>(0);
         onPreCollision(*f.floor, owner, [body, frame, &f](CollisionEvent&) {
             if (*frame == f.rt.frameCount()) return;
             *frame = f.rt.frameCount();
             body();
         });
     },
     [](OwnedListenersFixture& f) { f.dropBox(); }},
    {"GlobalCollision",
     [](OwnedListenersFixture& f, DisplayObject& owner, std::function<void()> body) {
         f.world.addCollisionListener(owner, [body](CollisionEvent& e) {
             if (e.phase == CollisionPhase::Began) body();
         });
     },
     [](OwnedListenersFixture& f) { f.dropBox(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, OwnedListenerKindsFixture, ::testing::ValuesIn(kOwnedKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnedListenersFixture, AnOwnerNoSharedPointerHoldsIsRefusedWithOneLineEach) {
    LogCapture log;
    Group onTheStack;
    const auto never = [](auto&) { return false; };
    EXPECT_EQ(target->addEventListener("ping", onTheStack, [](Event&) { return false; }), 0u);
    EXPECT_EQ(addTouchListener(*pad, onTheStack, never), 0u);
    EXPECT_EQ(rt.input().addScreenTouchListener(onTheStack, never), 0u);
    EXPECT_EQ(world.addCollisionListener(onTheStack, [](CollisionEvent&) {}), 0u);
    EXPECT_FALSE(target->hasEventListener("ping"));
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST_F(OwnedListenersFixture, RemovingTheListenerByItsIdStillWorksAndAnOwnerMayOwnMany) {
    auto owner = newGroup(&rt.stage());
    const ListenerId ping = target->addEventListener("ping", *owner, [this](Event&) { heard.push_back("ping"); return false; });
    target->addEventListener("pong", *owner, [this](Event&) { heard.push_back("pong"); return false; });
    EXPECT_TRUE(target->removeEventListener(ping));
    target->dispatchEvent("ping");
    target->dispatchEvent("pong");
    EXPECT_EQ(heard, (std::vector<std::string>{"pong"}));
    owner->removeSelf();
    EXPECT_FALSE(target->hasEventListener("pong"));
    EXPECT_FALSE(target->isRemoved()) << "the target outlives the owner";
}

}  // namespace
