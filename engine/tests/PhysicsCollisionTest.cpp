// Collision and pre-collision reports, and what handlers may ask for while the world steps.
#include <functional>
#include <string>
#include <vector>

#include "engine/Value.hpp"
#include "PhysicsFixture.hpp"

namespace engine::test {
namespace {

// Drops bodies onto static ones and checks which reports the handlers get, when they get them, and
// what a handler may change while the world steps. CollisionFixture supplies a floor and a ball,
// and record() copies reports into Seen values that the expectations read afterwards.
// Pre-collision reports arrive inside the step, while the world is locked, and collision reports
// after it, so listeners have to be in place before the frames that bring the contact. Tables of
// cases drive the tests of disabled contacts, handler actions and collision filters.
struct Seen {
    std::string phase;
    std::string other;
    int element, otherElement;
    bool hasPoint;
    double x, y;
    bool locked;
};

// The floor spans y 400 to 420 and the ball is 20 high, so a ball at rest has its centre at 390.
// The ball starts without a body; dropBall() gives it one, which lets a test arrange other things
// first.
class CollisionFixture : public PhysicsFixture {
protected:
    CollisionFixture() {
        floor = floorAt(400);
        ball = box(300, 340, 20, 20);
        ball->name = "ball";
    }
    std::shared_ptr<Body> dropBall(bool circle = true) {
        return world.addBody(*ball, {.fixtures = {circle ? FixtureDef::circle(10) : FixtureDef::box()}});
    }
    // The listener keeps a reference to the vector, so the vector must outlive the last step of
    // the test. The other's name is copied, so an entry stays readable after that object is gone.
    // The lock is sampled during delivery, the only moment at which it tells inside from after the
    // step.
    void record(DisplayObject& obj, const char* event, std::vector<Seen>& out) {
        obj.addEventListener(event, [this, &out](Event& e) {
            auto& c = static_cast<CollisionEvent&>(e);
            out.push_back({e.fields()["phase"], c.other->name, c.element, c.otherElement, c.hasPoint, c.x, c.y,
                           world.isLocked()});
            return false;
        });
    }
    std::shared_ptr<TestBox> floor, ball;
};

TEST_F(CollisionFixture, ReportsBeganAndEndedAfterTheStepWithTheOtherAndThePoint) {
    dropBall();
    world.bodyOf(*ball)->setSleepingAllowed(false);
    std::vector<Seen> onBall, onFloor;
    std::vector<std::string> global;
    record(*ball, kCollisionEvent, onBall);
    record(*floor, kCollisionEvent, onFloor);
    // Both objects hear of the same contact, but the world's listener is called once for the pair,
    // hence one entry here against one on each side.
    world.addCollisionListener([&](CollisionEvent& e) { global.push_back(e.object->name + ">" + e.other->name); });

    seconds(1);
    ASSERT_EQ(onBall.size(), 1u);
    EXPECT_EQ(onBall[0].phase, "began");
    EXPECT_EQ(onBall[0].other, "floor");
    EXPECT_FALSE(onBall[0].locked);  // delivered after the step
    ASSERT_TRUE(onBall[0].hasPoint);
    // The ball's lowest point meets the floor's top: x 300, y 390 + 10 = 400.
    EXPECT_NEAR(onBall[0].x, 300, 0.5);
    EXPECT_NEAR(onBall[0].y, 400, 1);
    ASSERT_EQ(onFloor.size(), 1u);
    EXPECT_EQ(onFloor[0].other, "ball");
    EXPECT_EQ(global.size(), 1u);

    // Negative y is up. Six frames at 200 units a second lift the ball by at most 20 units, enough
    // to break the contact.
    world.bodyOf(*ball)->setLinearVelocity(0, -200);
    seconds(0.1);
    ASSERT_EQ(onBall.size(), 2u);
    EXPECT_EQ(onBall[1].phase, "ended");
    EXPECT_FALSE(onBall[1].hasPoint);
    EXPECT_EQ(onFloor.back().phase, "ended");
    EXPECT_EQ(global.size(), 2u);
}

TEST_F(CollisionFixture, ReportsNumberTheFixturesOfEachSide) {
    world.setGravity(0, 0);
    // Two fixtures side by side; the ball meets the second.
    auto bar = box(100, 100, 10, 10);
    bar->name = "bar";
    world.addBody(*bar, {.type = BodyType::Static,
                         .fixtures = {FixtureDef::polygonOf({{-50, -5}, {0, -5}, {0, 5}, {-50, 5}}),
                                      FixtureDef::polygonOf({{0, -5}, {50, -5}, {50, 5}, {0, 5}})}});
    // At x 130 the ball comes down on the second polygon, which covers x 100 to 150, well clear of
    // the first one's edge at 100.
    auto ball2 = box(130, 60, 20, 20);
    auto body = world.addBody(*ball2, {.fixtures = {FixtureDef::circle(10)}});
    std::vector<Seen> onBar;
    record(*bar, kCollisionEvent, onBar);
    body->setLinearVelocity(0, 100);
    seconds(1);
    ASSERT_FALSE(onBar.empty());
    // Elements count from 1, so the second polygon is 2 and the ball's only fixture is 1.
    EXPECT_EQ(onBar[0].element, 2);
    EXPECT_EQ(onBar[0].otherElement, 1);
}

TEST_F(CollisionFixture, SensorsReportWithoutPushing) {
    auto body = dropBall();
    body->setSensor(true);
    EXPECT_TRUE(body->isSensor());
    std::vector<Seen> onBall;
    record(*ball, kCollisionEvent, onBall);
    seconds(1);
    // A solid ball would rest at 390. At 450 its top is at 440, below the floor's underside at
    // 420, so the ended report must have come too.
    EXPECT_GT(ball->y, 450);  // fell through
    ASSERT_EQ(onBall.size(), 2u);
    EXPECT_EQ(onBall[0].phase, "began");
    EXPECT_FALSE(onBall[0].hasPoint);
    EXPECT_EQ(onBall[1].phase, "ended");
}

struct DisableCase {
    const char* name;
    int disabledSteps;  // how many pre-collision reports switch their contact off; -1: all
    bool passesThrough;
};

// CollisionFixture already brings in the googletest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class PreCollisionFixture : public CollisionFixture, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(PreCollisionFixture, DisablingAContactActsForOneStep) {
    const DisableCase c = GetParam();
    dropBall();
    int calls = 0;
    bool lockedInside = false;
    onPreCollision(*ball, [&](CollisionEvent& e) {
        lockedInside = world.isLocked();
        // A failed ASSERT leaves only this handler, not the test body. It keeps the lines below
        // from using a null contact.
        ASSERT_NE(e.contact, nullptr);
        EXPECT_TRUE(e.contact->isEnabled());  // every step starts enabled
        // The count starts at 0, so a case with 1 switches off the first report only, and -1
        // switches off each one.
        if (c.disabledSteps < 0 || calls < c.disabledSteps) e.contact->setEnabled(false);
        ++calls;
    });
    seconds(2);
    EXPECT_TRUE(lockedInside);  // delivered inside the step
    EXPECT_GT(calls, 0);
    // With one disabled step the ball sinks a little, then the contact acts again and pushes it
    // back to 390. Only a contact disabled in each step lets it through.
    if (c.passesThrough) {
        EXPECT_GT(ball->y, 420);
    } else {
        EXPECT_NEAR(ball->y, 390, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PreCollisionFixture,
                         ::testing::Values(DisableCase{"never", 0, false}, DisableCase{"once", 1, false},
                                           DisableCase{"always", -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionFixture, GlobalPreCollisionListenerCanDisableAndBeRemovedInside) {
    dropBall();
    int calls = 0;
    // Declared before the listener because the lambda captures it by reference; the value is
    // assigned once the call returns, before any step can run the lambda.
    ListenerId id = 0;
    id = world.addPreCollisionListener([&](CollisionEvent& e) {
        e.contact->setEnabled(false);
        // Removes the listener from within its own call. The contact is disabled for three steps,
        // then nobody disables it and the floor holds the ball again.
        if (++calls == 3) world.removeListener(id);
    });
    seconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(ball->y, 390, 1);
}

// What a handler asks for while the world is locked, and after the step.
struct ActionCase {
    const char* name;
    const char* event;
    // Both functions take the world and the ball as arguments, since the table is built at
    // namespace scope where no fixture exists yet.
    std::function<void(Physics&, DisplayObject& ball)> act;
    std::function<void(Physics&, DisplayObject& ball)> check;
};

class HandlerActionFixture : public CollisionFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(HandlerActionFixture, IsAppliedSafely) {
    const ActionCase& c = GetParam();
    dropBall();
    bool acted = false;
    // Acts on the first report only. A resting ball is reported again in later steps, and
    // repeating an action such as stop and start would hide what the single request did.
    ball->addEventListener(c.event, [&](Event&) {
        if (!acted) {
            acted = true;
            c.act(world, *ball);
        }
        return false;
    });
    seconds(2);
    EXPECT_TRUE(acted);
    c.check(world, *ball);
}

// No handle and a handle whose body is gone both count as having no body.
bool hasLiveBody(Physics& w, DisplayObject& o) {
    auto b = w.bodyOf(o);
    return b && b->isAlive();
}

const ActionCase kActions[] = {
    {"RemoveBodyInPreCollision", kPreCollisionEvent, [](Physics& w, DisplayObject& b) { w.removeBody(b); },
     [](Physics& w, DisplayObject& b) {
         EXPECT_FALSE(hasLiveBody(w, b));
         EXPECT_FALSE(b.isRemoved());
         // The object stays on the stage, but without a body nothing moves it any more, so it
         // keeps its place near 390.
         EXPECT_LT(b.y, 395);  // stopped where it was
     }},
    {"RemoveBodyInCollision", kCollisionEvent, [](Physics& w, DisplayObject& b) { w.removeBody(b); },
     [](Physics& w, DisplayObject& b) { EXPECT_FALSE(hasLiveBody(w, b)); }},
    {"RemoveObjectInPreCollision", kPreCollisionEvent, [](Physics&, DisplayObject& b) { b.removeSelf(); },
     [](Physics& w, DisplayObject& b) {
         EXPECT_TRUE(b.isRemoved());
         // The one left is the floor's body; removing the object took the ball's body with it.
         EXPECT_EQ(w.bodyCount(), 1);
     }},
    {"SensorInPreCollision", kPreCollisionEvent,
     [](Physics& w, DisplayObject& b) {
         w.bodyOf(b)->setSensor(true);
         EXPECT_TRUE(w.bodyOf(b)->isSensor());  // seen at once, applied after the step
     },
     [](Physics&, DisplayObject& b) { EXPECT_GT(b.y, 450); }},
    {"SensorInCollision", kCollisionEvent, [](Physics& w, DisplayObject& b) { w.bodyOf(b)->setSensor(true); },
     [](Physics&, DisplayObject& b) { EXPECT_GT(b.y, 450); }},
    {"StaticInPreCollision", kPreCollisionEvent,
     [](Physics& w, DisplayObject& b) { w.bodyOf(b)->setBodyType(BodyType::Static); },
     [](Physics& w, DisplayObject& b) { EXPECT_EQ(w.bodyOf(b)->bodyType(), BodyType::Static); }},
    {"VelocityInPreCollision", kPreCollisionEvent,
     [](Physics& w, DisplayObject& b) { w.bodyOf(b)->setLinearVelocity(0, -600); },
     [](Physics&, DisplayObject& b) { EXPECT_LT(b.y, 390); }},
    {"PauseInPreCollision", kPreCollisionEvent, [](Physics& w, DisplayObject&) { w.pause(); },
     [](Physics& w, DisplayObject&) { EXPECT_TRUE(w.isPaused()); }},
    {"StopInPreCollision", kPreCollisionEvent, [](Physics& w, DisplayObject&) { w.stop(); },
     [](Physics& w, DisplayObject&) { EXPECT_FALSE(w.hasWorld()); }},
    {"RemoveObjectInCollision", kCollisionEvent, [](Physics&, DisplayObject& b) { b.removeSelf(); },
     [](Physics& w, DisplayObject&) { EXPECT_EQ(w.bodyCount(), 1); }},
    {"RemoveTheOtherInPreCollision", kPreCollisionEvent,
     [](Physics& w, DisplayObject& b) {
         // The floor is the only other body here, so this removes the ball's partner in the very
         // contact being reported.
         for (const auto& s : w.snapshot())
             if (s.object.get() != &b) s.object->removeSelf();
     },
     [](Physics& w, DisplayObject& b) {
         EXPECT_EQ(w.bodyCount(), 1);
         EXPECT_GT(b.y, 450);  // the floor is gone
     }},
    {"StopInCollision", kCollisionEvent, [](Physics& w, DisplayObject&) { w.stop(); },
     [](Physics& w, DisplayObject&) { EXPECT_FALSE(w.hasWorld()); }},
    {"StopAndStartInPreCollision", kPreCollisionEvent,
     [](Physics& w, DisplayObject& b) {
         // The old world is still in the middle of its step when all three requests are made. Only
         // the ball is added again, so a count of 1 shows that the floor did not carry over.
         w.stop();
         w.start();
         w.addBody(b);
     },
     [](Physics& w, DisplayObject& b) {
         EXPECT_EQ(w.bodyCount(), 1);
         EXPECT_GT(b.y, 450);  // a fresh world without the floor
     }},
    {"NewBodyInPreCollision", kPreCollisionEvent,
     [](Physics& w, DisplayObject& b) {
         // Built by hand because the fixture's box() is out of reach from this table; inserting it
         // into the ball's parent puts it on the stage.
         auto other = std::make_shared<TestBox>(20, 20);
         other->x = 100, other->y = 100;
         b.parent()->insert(other);
         auto body = w.addBody(*other);
         EXPECT_TRUE(body->isAlive());
         body->setLinearVelocity(60, 0);  // queued behind its making
     },
     [](Physics& w, DisplayObject&) {
         ASSERT_EQ(w.bodyCount(), 3);
         // The test relies on the newest body being last in the snapshot. From x 100 at 60 units a
         // second it passes 150 after about 0.83 seconds.
         EXPECT_GT(w.snapshot().back().x, 150);
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, HandlerActionFixture, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionFixture, RemovingABodyAndItsJointInOneHandler) {
    auto other = box(300, 300, 20, 20);
    world.addBody(*other, {.type = BodyType::Static});
    auto body = dropBall();
    auto joint = world.newDistanceJoint(*ball, *other, 300, 340, 300, 300);
    // The joint starts 40 units long. A rigid one would hold the ball at y 340 and the handler
    // would never run; a soft spring stretches far enough for the ball to reach the floor.
    joint->setFrequency(0.5);
    world.addPreCollisionListener([&](CollisionEvent&) {
        // Removing the body already ends its joint, so the next two calls ask again for something
        // that is on its way out. The three requests must add up to a single removal.
        world.removeBody(*ball);
        world.removeJoint(*joint);
        joint->remove();
    });
    seconds(1);
    EXPECT_FALSE(joint->isAlive());
    EXPECT_FALSE(body->isAlive());
}

TEST_F(CollisionFixture, ARemovedBodyGetsNoLaterReportsAndItsPartnerNoEnd) {
    dropBall();
    std::vector<Seen> onBall, onFloor;
    record(*ball, kCollisionEvent, onBall);
    record(*floor, kCollisionEvent, onFloor);
    // This runs inside the step in which the contact begins, before collision reports are
    // delivered, so the body is gone by the time the began report would go out.
    onPreCollision(*ball, [&](CollisionEvent&) { world.removeBody(*ball); });
    seconds(1);
    EXPECT_TRUE(onBall.empty());  // the began report of that step is dropped
    EXPECT_TRUE(onFloor.empty());
}

TEST_F(CollisionFixture, CuttingAJointFromACollisionReport) {
    // A ball hangs from a static hook by a pivot; a sensor line crosses it and cuts the joint.
    world.setGravity(0, 9.8);
    auto hook = box(300, 100, 10, 10);
    world.addBody(*hook, {.type = BodyType::Static});
    // Anchored at the middle of its top edge, the segment hangs from y 100 to 140, and the line
    // added below crosses it at about 130.
    auto seg = box(300, 100, 8, 40, 0.5, 0);
    seg->name = "ropeSeg";
    world.addBody(*seg);
    std::shared_ptr<Joint> joint = world.newPivotJoint(*hook, *seg, 300, 100);
    frames(10);
    auto line = box(250, 130, 100, 5, 0, 0.5);
    auto lineBody = world.addBody(*line, {.type = BodyType::Static});
    lineBody->setSensor(true);
    int cuts = 0;
    onCollision(*line, [&](CollisionEvent& e) {
        // The segment leaves the line as it falls, which brings an ended report; without the phase
        // check that would count as a second cut.
        if (e.phase != CollisionPhase::Began || e.other->name != "ropeSeg") return;
        ++cuts;
        world.removeJoint(*joint);
    });
    seconds(1);
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(joint->isAlive());
    EXPECT_GT(seg->y, 200);  // fell away
}

struct FilterCase {
    const char* name;
    CollisionFilter a, b;
    bool collide;
};

class FilterFixture : public PhysicsFixture, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterFixture, FiltersDecideWhoMeets) {
    const FilterCase c = GetParam();
    // The shelf spans y 290 to 310. A box that meets it rests with its centre at 280, and one that
    // does not is past 330 after 1.5 seconds.
    auto shelf = box(300, 300, 200, 20);
    world.addBody(*shelf, {.type = BodyType::Static, .fixtures = {FixtureDef{.filter = c.a}}});
    auto b = box(300, 250, 20, 20);
    world.addBody(*b, {.fixtures = {FixtureDef{.filter = c.b}}});
    seconds(1.5);
    if (c.collide) {
        EXPECT_NEAR(b->y, 280, 1);
    } else {
        EXPECT_GT(b->y, 330);
    }
}

// An equal group other than 0 decides alone: negative never meets, positive always does, even with
// masks of 0. Otherwise each side's mask must contain the other's category. For example, 0xFFFF
// without 2 rejects category 2, and mask 4 rejects category 2 whatever the other side's mask
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterFixture,
    ::testing::Values(FilterCase{"Defaults", {}, {}, true},
                      FilterCase{"MaskLeavesOutTheCategory", {.categoryBits = 2}, {.maskBits = 0xFFFF & ~2}, false},
                      FilterCase{"OneSidedMaskIsEnough", {.categoryBits = 1, .maskBits = 4}, {.categoryBits = 2}, false},
                      FilterCase{"SameNegativeGroupNeverMeets", {.groupIndex = -1}, {.groupIndex = -1}, false},
                      FilterCase{"SamePositiveGroupAlwaysMeets",
                                 {.categoryBits = 2, .maskBits = 0, .groupIndex = 3},
                                 {.categoryBits = 4, .maskBits = 0, .groupIndex = 3},
                                 true},
                      FilterCase{"DifferentGroupsUseTheMasks", {.groupIndex = -1}, {.groupIndex = -2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
