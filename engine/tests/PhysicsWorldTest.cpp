// The world's life, units, and keeping bodies and display objects together.
#include <cmath>

#include "engine/Log.hpp"
#include "PhysicsFixture.hpp"

namespace engine::test {
namespace {

// The anchor is a fraction of the object's size: 0 puts x, y on the left or top edge, 1 on the
// right or bottom edge, 0.5 in the middle.
struct AnchorCase {
    double ax, ay;
};

class LandingFixture : public PhysicsFixture, public ::testing::WithParamInterface<AnchorCase> {};

// A box made from an object with any anchor falls, lands and shows where its body is.
TEST_P(LandingFixture, BoxFallsAndRestsOnTheFloorWhateverItsAnchor) {
    const auto [ax, ay] = GetParam();
    floorAt(400);
    auto b = box(300, 100, 40, 30, ax, ay);
    auto body = world.addBody(*b);
    const double topBefore = b->contentBounds().yMin;

    // The box must still be in the air here. The lowest start is anchor 0, 0, whose bottom goes
    // from 130 to about 167, well above the floor at 400.
    seconds(0.5);
    // Free fall of half a second at 9.8 m/s^2 and 30 units per metre: about 37 units.
    EXPECT_NEAR(b->contentBounds().yMin - topBefore, 0.5 * 9.8 * 0.25 * 30, 2.0);

    // The longest drop, with anchor 1, 1, is 300 units or 10 m and takes about 1.4 s, so the rest
    // of the time lets the box come to rest.
    seconds(3);
    EXPECT_NEAR(b->contentBounds().yMax, 400, 0.6);  // resting on the floor's top
    EXPECT_NEAR(b->contentBounds().xMin, 300 - ax * 40, 0.1);
    EXPECT_NEAR(b->rotation, 0, 0.1);
    EXPECT_NEAR(body->linearVelocity().y, 0, 0.5);
    // The object's anchor point is the body's origin.
    EXPECT_NEAR(body->position().x, b->x, 1e-3);
    EXPECT_NEAR(body->position().y, b->y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Anchors, LandingFixture,
                         ::testing::Values(AnchorCase{0, 0}, AnchorCase{0.5, 0.5}, AnchorCase{1, 1}, AnchorCase{0.5, 0.07},
                                           AnchorCase{0.2, 0.9}));

// The anchor starts 30 units left of the centre (230, 200). A quarter turn with y pointing down
// carries it to 30 units above, (230, 170), so the object's x and y change although its centre
// stays put.
TEST_F(PhysicsFixture, TurningBodyTurnsItsObjectAsTheBodyTurns) {
    world.setGravity(0, 0);
    auto b = box(200, 200, 60, 20, 0, 0.5);  // anchored at its left end; centre at (230, 200)
    auto body = world.addBody(*b);
    body->setAngularVelocity(90);
    seconds(1);
    // A free body turns about its centre of mass; the anchor point goes round it.
    EXPECT_NEAR(b->rotation, 90, 0.5);
    EXPECT_NEAR(b->x, 230, 0.3);
    EXPECT_NEAR(b->y, 170, 0.3);
    // Turned, the 60 x 20 box covers 220 to 240 across and 170 to 230 down. The point (230, 225)
    // has come inside it, and (255, 200), covered before the turn, is now outside.
    const Bounds shown = b->contentBounds();
    EXPECT_NEAR(shown.xMin, 220, 0.3);
    EXPECT_NEAR(shown.yMax, 230, 0.3);
    EXPECT_EQ(world.objectsAt(230, 225).size(), 1u);
    EXPECT_TRUE(world.objectsAt(255, 200).empty());
}

// Each case acts once on a body at rest. The lambdas capture nothing, which is what lets them
// convert to the plain function pointer.
struct UnitCase {
    const char* what;
    void (*act)(Body&);
    double vx;  // expected speed in units per second
};

// A 30 x 30 box of density 1 weighs 1 kg at 30 units per metre.
TEST_F(PhysicsFixture, VelocitiesImpulsesAndForcesUseContentUnitsAndNewtons) {
    // An impulse of 1 Ns gives 1 kg a speed of 1 m/s, or 30 units/s. A force of 60 N over one step
    // of 1/60 s is the same 1 Ns; if it lasted longer than that step, the speed would come out
    // higher. Both act at the body's origin, the middle of the box, so they add no spin.
    const UnitCase cases[] = {
        {"velocity", [](Body& b) { b.setLinearVelocity(60, 0); }, 60},
        {"impulse of 1 Ns", [](Body& b) { b.applyLinearImpulse(1, 0, b.position().x, b.position().y); }, 30},
        {"force of 60 N for one step", [](Body& b) { b.applyForce(60, 0, b.position().x, b.position().y); }, 30},
    };
    world.setGravity(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = box(100, 100, 30, 30);
        auto body = world.addBody(*b);
        EXPECT_NEAR(body->mass(), 1.0, 1e-4);
        c.act(*body);
        seconds(1);
        EXPECT_NEAR(body->linearVelocity().x, c.vx, 0.01);
        EXPECT_NEAR(b->x, 100 + c.vx, 0.7);
        // Takes the body out of the world too, so the next case starts at the same place with
        // nothing in its way.
        b->removeSelf();
    }
}

struct TypeCase {
    BodyType type;
    double dx, dy;  // where a body given 30 units/s sideways is one second later
};

// The factor 61/60 comes from stepping: each step adds gravity to the speed before moving the
// body, so 60 steps move it by 1 + 2 + ... + 60 = 60 * 61 / 2 step distances. That is 149.45 units
// where the smooth formula gives 147, a gap wider than the tolerance of 0.5.
TEST_F(PhysicsFixture, EachBodyTypeMovesItsOwnWay) {
    const TypeCase cases[] = {
        {BodyType::Static, 0, 0},
        {BodyType::Kinematic, 30, 0},                       // its velocity, no gravity
        {BodyType::Dynamic, 30, 0.5 * 9.8 * 30 * 61 / 60},  // and gravity
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto b = box(100, 100, 10, 10);
        auto body = world.addBody(*b, {.type = c.type});
        body->setLinearVelocity(30, 0);
        seconds(1);
        EXPECT_NEAR(b->x - 100, c.dx, 0.5);
        EXPECT_NEAR(b->y - 100, c.dy, 0.5);
        b->removeSelf();
    }
}

// The body keeps its handle through the change of type. While static it does not move at all,
// hence the exact comparison; once dynamic it falls about 38 units in half a second.
TEST_F(PhysicsFixture, ChangingTheTypeOfALiveBody) {
    auto b = box(100, 100, 10, 10);
    auto body = world.addBody(*b, {.type = BodyType::Static});
    seconds(0.5);
    EXPECT_EQ(b->y, 100);
    body->setBodyType(BodyType::Dynamic);
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    seconds(0.5);
    EXPECT_GT(b->y, 130);
    // Both calls are needed to hold the body still: without gravity alone it would drift on at the
    // roughly 147 units/s it has gained.
    body->setGravityScale(0);
    body->setLinearVelocity(0, 0);
    const double y = b->y;
    seconds(0.5);
    EXPECT_NEAR(b->y, y, 1e-3);
}

// A running world keeps its scale, so the new value waits for stop and start. At 60 units per
// metre the 60 x 60 box is 1 square metre and weighs 1 kg; at the default 30 it would weigh 4.
TEST_F(PhysicsFixture, ScaleSetsUnitsPerMetreOfTheNextWorld) {
    LogCapture log;
    world.setScale(60);
    EXPECT_TRUE(log.contains("next start"));
    EXPECT_EQ(world.scale(), Physics::kDefaultScale);
    world.stop();
    world.start();
    EXPECT_EQ(world.scale(), 60);
    auto b = box(100, 100, 60, 60);
    EXPECT_NEAR(world.addBody(*b)->mass(), 1.0, 1e-4);
    // Set after the start, because a new world begins with the default gravity.
    world.setGravity(0, 0);
    world.bodyOf(*b)->setLinearVelocity(60, 0);
    seconds(1);
    EXPECT_NEAR(b->x, 160, 0.7);
}

TEST_F(PhysicsFixture, PauseFreezesBodiesAndResumeGoesOn) {
    auto b = box(100, 100, 20, 20);
    world.addBody(*b);
    seconds(0.25);
    world.pause();
    EXPECT_TRUE(world.isPaused());
    EXPECT_FALSE(world.isRunning());
    const double y = b->y;
    seconds(1);
    // No step runs during the pause, so y must be exactly the same and not merely near.
    EXPECT_EQ(b->y, y);
    world.start();  // start on a paused world resumes it
    EXPECT_TRUE(world.isRunning());
    seconds(0.25);
    // The margin only asks that the fall goes on: a quarter of a second from rest already gives
    // about 10 units.
    EXPECT_GT(b->y, y + 5);
}

// Handles outlive the world they came from. After stop they report themselves dead, ignore writes
// and read as zero, while the display objects stay on the stage.
TEST_F(PhysicsFixture, StopEndsEveryBodyAndStartMakesAFreshWorld) {
    world.setGravity(0, 0);
    auto a = box(100, 100, 20, 20), c = box(140, 100, 20, 20);
    auto body = world.addBody(*a);
    world.addBody(*c);
    auto joint = world.newWeldJoint(*a, *c, 120, 100);
    world.stop();
    EXPECT_FALSE(world.hasWorld());
    EXPECT_FALSE(body->isAlive());
    EXPECT_FALSE(joint->isAlive());
    EXPECT_EQ(world.bodyOf(*a), nullptr);
    body->setLinearVelocity(10, 0);  // inert: nothing happens, nothing breaks
    EXPECT_EQ(body->linearVelocity().x, 0);
    EXPECT_FALSE(a->isRemoved());

    world.start();
    EXPECT_EQ(world.gravity().y, Physics::kDefaultGravityY);  // gravity belongs to the old world
    // Objects that had a body before the stop do not get it back by themselves; each has to be
    // added again.
    EXPECT_EQ(world.bodyCount(), 0);
    world.addBody(*a);
    seconds(0.5);
    EXPECT_GT(a->y, 120);
}

// addBody hands back a handle even when it can make no body, so callers may use the result without
// a null check. An object of zero width is a different case: its body is real and alive, only
// without a shape.
TEST_F(PhysicsFixture, AddingABodyWithoutAWorldOrAreaSaysSoAndGivesAnInertHandle) {
    LogCapture log;
    world.stop();
    auto b = box(100, 100, 20, 20);
    auto body = world.addBody(*b);
    EXPECT_FALSE(body->isAlive());
    EXPECT_TRUE(log.contains("not started"));

    world.start();
    auto flat = box(100, 100, 0, 20);
    flat->name = "flat";
    auto flatBody = world.addBody(*flat);
    EXPECT_TRUE(flatBody->isAlive());
    EXPECT_TRUE(log.contains("'flat'"));
    EXPECT_TRUE(log.contains("no area"));
    seconds(0.5);
    EXPECT_GT(flat->y, 100);  // a body without fixtures still falls
}

// The test still holds the object, so it is the removal from the stage, not the object's end, that
// takes the body away. A joint cannot outlive either of its two bodies, so it goes as well.
TEST_F(PhysicsFixture, RemovingTheObjectRemovesItsBodyAndJoints) {
    auto a = box(100, 100, 20, 20), c = box(140, 100, 20, 20);
    auto body = world.addBody(*a);
    world.addBody(*c);
    auto joint = world.newPivotJoint(*a, *c, 120, 100);
    a->removeSelf();
    EXPECT_FALSE(body->isAlive());
    EXPECT_EQ(body->object(), nullptr);
    EXPECT_FALSE(joint->isAlive());
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(world.jointCount(), 0);
    seconds(0.5);  // the partner falls on alone
    EXPECT_GT(c->y, 120);
}

TEST_F(PhysicsFixture, RemovingTheBodyKeepsTheObjectWhereItIs) {
    auto b = box(100, 100, 20, 20);
    world.addBody(*b);
    seconds(0.5);
    EXPECT_TRUE(world.removeBody(*b));
    // The second call finds no body and says so by returning false.
    EXPECT_FALSE(world.removeBody(*b));
    const double y = b->y;
    seconds(0.5);
    EXPECT_EQ(b->y, y);
    EXPECT_FALSE(b->isRemoved());
}

// An object that was never on the stage can't be removed from it, so here its destruction is what
// ends the body. The world does not keep the object alive: the test's pointer is the last one.
TEST_F(PhysicsFixture, ObjectThatDiesOutsideTheTreeLosesItsBody) {
    auto loose = std::make_shared<TestBox>(20, 20);  // never put on the stage
    auto body = world.addBody(*loose);
    frames(1);
    EXPECT_TRUE(body->isAlive());
    loose.reset();
    // The test lets a frame pass before it looks for the body to be gone.
    frames(1);
    EXPECT_FALSE(body->isAlive());
    EXPECT_EQ(world.bodyCount(), 0);
}

// Only the group is removed, yet the bodies of its children must go too, even though the test
// still holds both children.
TEST_F(PhysicsFixture, RemovingAGroupRemovesTheBodiesInside) {
    auto g = newGroup(&rt.stage());
    auto a = box(100, 100, 20, 20, 0.5, 0.5, g.get());
    auto b = box(140, 100, 20, 20, 0.5, 0.5, g.get());
    auto ba = world.addBody(*a), bb = world.addBody(*b);
    g->removeSelf();
    EXPECT_FALSE(ba->isAlive());
    EXPECT_FALSE(bb->isAlive());
    EXPECT_EQ(world.bodyCount(), 0);
}

// What a tween does: write x, y or rotation. The body must follow, static ones included.
TEST_F(PhysicsFixture, MovingAStaticObjectByCodeMovesItsBody) {
    auto shelf = box(100, 300, 80, 20);
    world.addBody(*shelf, {.type = BodyType::Static});
    shelf->x = 400;
    shelf->rotation = 0;
    // One frame carries the written position over to the body.
    frames(1);
    EXPECT_NEAR(world.bodyOf(*shelf)->position().x, 400, 1e-3);
    EXPECT_EQ(world.objectsAt(100, 300).size(), 0u);

    // A ball dropped over the new place lands on the shelf.
    auto ball = box(400, 200, 20, 20);
    world.addBody(*ball, {.fixtures = {FixtureDef::circle(10)}});
    // The ball has 80 units to fall, about 0.75 s. Had the body stayed behind at 100, nothing
    // would stop the ball at 400.
    seconds(2);
    EXPECT_NEAR(ball->y, 300 - 10 - 10, 0.6);
}

// The bar lies across 295 to 305, so the point 50 units above its centre is free. Upright it
// reaches from 200 to 400 and covers that point.
TEST_F(PhysicsFixture, RotatingAStaticObjectByCodeTurnsItsBody) {
    auto bar = box(300, 300, 200, 10);
    world.addBody(*bar, {.type = BodyType::Static});
    EXPECT_EQ(world.objectsAt(300, 250).size(), 0u);
    bar->rotation = 90;
    frames(1);
    EXPECT_EQ(world.objectsAt(300, 250).size(), 1u);
    EXPECT_NEAR(world.bodyOf(*bar)->angle(), 90, 1e-3);
}

// Objects keep positions in their group's frame, bodies in content coordinates. With the group at
// (100, 50) the ball at (10, 0) has its body at (110, 50), and the wall at (0, 300) has its body
// at (100, 350).
TEST_F(PhysicsFixture, BodiesInAMovedGroupLiveWhereTheirObjectsShow) {
    auto g = newGroup(&rt.stage());
    g->x = 100;
    g->y = 50;
    auto wall = box(0, 300, 40, 40, 0.5, 0.5, g.get());
    world.addBody(*wall, {.type = BodyType::Static});
    auto ball = box(10, 0, 20, 20, 0.5, 0.5, g.get());
    auto body = world.addBody(*ball);
    EXPECT_NEAR(body->position().x, 110, 1e-3);
    EXPECT_EQ(world.objectsAt(100, 350).size(), 1u);

    // Wall and ball both shift by 100, so the ball is still above the wall and can land on it.
    g->x = 200;  // moving the group moves what is in it
    frames(1);
    EXPECT_EQ(world.objectsAt(100, 350).size(), 0u);
    EXPECT_EQ(world.objectsAt(200, 350).size(), 1u);

    seconds(3);
    // The ball landed on the wall, in the group's frame and on screen.
    EXPECT_NEAR(ball->y, 300 - 20 - 10, 0.6);
    EXPECT_NEAR(ball->contentBounds().yMax, 50 + 280, 0.6);
}

// Each run builds its own runtime and world, so nothing carries over from the first to the second.
// The results are compared exactly, since the smallest difference could grow with every collision.
TEST_F(PhysicsFixture, SameSetUpGivesTheSameRun) {
    auto run = [](std::vector<BodySnapshot>& out) {
        Runtime r;
        Physics& w = physics(r);
        w.start();
        auto floor = std::make_shared<TestBox>(400, 20);
        floor->x = 200, floor->y = 400;
        r.stage().insert(floor);
        w.addBody(*floor, {.type = BodyType::Static});
        for (int i = 0; i < 30; ++i) {
            auto b = std::make_shared<TestBox>(20, 20);
            b->x = 100 + (i % 6) * 33.3;
            b->y = 100 + (i / 6) * 25.0;
            b->rotation = i * 7;
            r.stage().insert(b);
            w.addBody(*b);
        }
        for (int i = 0; i < 120; ++i) r.step();
        // The snapshots are read after the runtime is gone, so they have to hold plain values.
        // They are compared by index, so their order must repeat as well.
        out = w.snapshot();
    };
    std::vector<BodySnapshot> first, second;
    run(first);
    run(second);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].angle, second[i].angle);
    }
}

// An object has at most one body. Adding another ends the first and its handle; the old handle
// does not pass over to the new body.
TEST_F(PhysicsFixture, ReplacingABodySaysSoAndKeepsOne) {
    LogCapture log;
    auto b = box(100, 100, 20, 20);
    auto first = world.addBody(*b);
    auto second = world.addBody(*b, {.type = BodyType::Static});
    EXPECT_FALSE(first->isAlive());
    EXPECT_TRUE(second->isAlive());
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_TRUE(log.contains("replaced"));
}

TEST_F(PhysicsFixture, DroppingTheServiceLeavesHandlesInert) {
    auto b = box(100, 100, 20, 20);
    auto body = world.addBody(*b);
    // From here on the test uses only the handle and the object, both of which must survive the
    // loss of the service.
    rt.removeService<Physics>();
    EXPECT_FALSE(body->isAlive());
    body->applyForce(1, 1, 0, 0);
    b->removeSelf();  // no observer left to call
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The handler runs while the world is in the middle of a step, so the removal must not pull the
// world from under the code that is still running. The ball's bottom is 10 units above the floor
// and gets there in about 16 frames, well within the 30.
TEST_F(PhysicsFixture, DroppingTheServiceFromInsideTheStep) {
    floorAt(400);
    auto ball = box(300, 380, 20, 20);
    auto body = world.addBody(*ball);
    bool dropped = false;
    onPreCollision(*ball, [&](CollisionEvent&) {
        // The flag keeps a further call of the handler from removing the service twice.
        if (!dropped) rt.removeService<Physics>();
        dropped = true;
    });
    frames(30);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(body->isAlive());
    EXPECT_EQ(rt.service<Physics>(), nullptr);
}

}  // namespace
}  // namespace engine::test
