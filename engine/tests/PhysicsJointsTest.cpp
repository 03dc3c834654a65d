// Weld, pivot, touch and distance joints, and what happens to handles of gone joints.
#include <cmath>

#include "engine/Log.hpp"
#include "PhysicsFixture.hpp"

namespace engine::test {
namespace {

double distance(const DisplayObject& a, const DisplayObject& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(PhysicsFixture, WeldHoldsTwoBodiesTogether) {
    for (bool welded : {true, false}) {
        SCOPED_TRACE(welded ? "welded" : "loose");
        world.setGravity(0, 0);
        auto a = box(100, 100, 40, 20), b = box(140, 100, 40, 20);
        auto ba = world.addBody(*a);
        world.addBody(*b);
        if (welded) world.newWeldJoint(*a, *b, 120, 100);
        ba->setLinearVelocity(-90, 30);  // away from b
        ba->setAngularVelocity(120);
        seconds(1);
        if (welded) {
            EXPECT_NEAR(distance(*a, *b), 40, 0.5);
            EXPECT_NEAR(b->rotation - a->rotation, 0, 1);
            EXPECT_LT(b->x, 130);  // carried along
        } else {
            EXPECT_NEAR(b->x, 140, 1e-3);
            EXPECT_NEAR(b->y, 100, 1e-3);
        }
        a->removeSelf();
        b->removeSelf();
    }
}

// A look of density 0 welded to a ball (a sensor that only shows) must not hold the ball back.
TEST_F(PhysicsFixture, MasslessWeldedLookFollowsWithoutPinningItsCarrier) {
    world.setGravity(0, 0);
    auto ball = box(100, 100, 30, 30), look = box(100, 100, 4, 4);
    auto ballBody = world.addBody(*ball);
    auto lookBody = world.addBody(*look, {.fixtures = {FixtureDef{.density = 0, .isSensor = true, .radius = 2}},
                                          .isFixedRotation = true});
    EXPECT_NEAR(lookBody->mass(), 1, 1e-6);
    world.newWeldJoint(*ball, *look, 100, 100);
    ballBody->setLinearVelocity(60, 0);
    seconds(1);
    EXPECT_GT(ball->x, 120);
    EXPECT_NEAR(look->x, ball->x, 0.5);
}

// A body follows its object at the next step; a joint made before then is made where the
// objects are now, not where their bodies were.
TEST_F(PhysicsFixture, AJointJoinsObjectsWhereCodeHasJustPutThem) {
    world.setGravity(0, 0);
    for (JointKind kind : {JointKind::Weld, JointKind::Pivot}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The ball's body is still at (100, 100) when the look's is made at the ball's new place.
        auto ball = box(100, 100, 30, 30);
        world.addBody(*ball);
        ball->x = 300, ball->y = 200;
        auto look = box(300, 200, 4, 4);
        world.addBody(*look, {.fixtures = {FixtureDef{.isSensor = true, .radius = 2}}, .isFixedRotation = true});
        if (kind == JointKind::Weld) world.newWeldJoint(*ball, *look, 300, 200);
        if (kind == JointKind::Pivot) world.newPivotJoint(*ball, *look, 300, 200);
        seconds(0.5);
        EXPECT_NEAR(ball->x, 300, 0.5);
        EXPECT_NEAR(ball->y, 200, 0.5);
        EXPECT_LT(distance(*ball, *look), 0.5);
        ball->removeSelf();
        look->removeSelf();
    }
}

TEST_F(PhysicsFixture, TouchJointPullsTowardItsTargetUntilRemoved) {
    world.setGravity(0, 0);
    auto b = box(100, 100, 30, 30);
    auto body = world.addBody(*b, {.linearDamping = 5});
    auto joint = world.newTouchJoint(*b, 100, 100, 1000 * body->mass());
    joint->setTarget(300, 150);
    EXPECT_EQ(joint->target().x, 300);
    seconds(2);
    EXPECT_NEAR(b->x, 300, 2);
    EXPECT_NEAR(b->y, 150, 2);

    EXPECT_TRUE(world.removeJoint(*joint));
    EXPECT_FALSE(joint->isAlive());
    EXPECT_FALSE(world.removeJoint(*joint));
    joint->setTarget(100, 100);  // inert now: no pull back
    seconds(1);
    EXPECT_NEAR(b->x, 300, 3);
    EXPECT_EQ(world.jointCount(), 0);
}

TEST_F(PhysicsFixture, TouchJointForceIsCapped) {
    world.setGravity(0, 0);
    auto b = box(100, 100, 30, 30);
    auto body = world.addBody(*b);
    // 1 N on 1 kg gives at most 1 m/s^2: after one second at most 15 units (half a metre).
    world.newTouchJoint(*b, 100, 100, 1)->setTarget(1000, 100);
    seconds(1);
    EXPECT_LE(b->x - 100, 15.5);
    EXPECT_GT(b->x - 100, 10);
    EXPECT_NEAR(body->mass(), 1, 1e-4);
}

// A bar pivoted at its left end on a static hook, falling clockwise under gravity.
class PivotFixture : public PhysicsFixture {
protected:
    PivotFixture() {
        hook = box(200, 100, 10, 10);
        world.addBody(*hook, {.type = BodyType::Static});
        bar = box(200, 100, 100, 10, 0, 0.5);
        world.addBody(*bar);
        pivot = world.newPivotJoint(*hook, *bar, 200, 100);
    }
    std::shared_ptr<TestBox> hook, bar;
    std::shared_ptr<PivotJoint> pivot;
};

TEST_F(PivotFixture, LimitsStopTheTurn) {
    pivot->setLimits(-10, 30);
    pivot->enableLimits(true);
    double most = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        most = std::max(most, bar->rotation);
    }
    EXPECT_LT(most, 31.5);
    EXPECT_NEAR(bar->rotation, 30, 1.5);
    EXPECT_NEAR(pivot->jointAngle(), 30, 1.5);
    // The pivot point stays on the hook.
    EXPECT_NEAR(bar->x, 200, 0.2);
    EXPECT_NEAR(bar->y, 100, 0.2);

    pivot->enableLimits(false);
    seconds(1);
    EXPECT_GT(bar->rotation, 60);
}

TEST_F(PivotFixture, WithoutLimitsTheBarSwingsDown) {
    double most = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        most = std::max(most, bar->rotation);
    }
    EXPECT_GT(most, 80);
}

TEST_F(PivotFixture, LimitsGivenUpperFirstAreSwapped) {
    LogCapture log;
    pivot->setLimits(30, -10);
    EXPECT_EQ(pivot->lowerLimit(), -10);
    EXPECT_EQ(pivot->upperLimit(), 30);
    EXPECT_TRUE(log.contains("pivot limits"));
}

TEST_F(PivotFixture, MotorTurnsTheBarAgainstGravity) {
    world.setGravity(0, 0);
    pivot->setMaxMotorTorque(1000);
    pivot->setMotorSpeed(-45);
    pivot->enableMotor(true);
    seconds(1);
    EXPECT_NEAR(bar->rotation, -45, 1.5);
    EXPECT_NEAR(pivot->jointSpeed(), -45, 1);
}

// A hook that a tween slides sideways drags the hanging bar along.
TEST_F(PivotFixture, HookMovedByCodeCarriesTheJointedBody) {
    pivot->setLimits(-5, 5);
    pivot->enableLimits(true);
    world.setGravity(0, 0);
    for (int i = 0; i < 120; ++i) {
        hook->x += 1;
        frames(1);
    }
    EXPECT_NEAR(bar->x, hook->x, 1);
    EXPECT_NEAR(bar->y, 100, 1);
}

TEST_F(PhysicsFixture, JointOfARemovedBodyIsInert) {
    auto a = box(100, 100, 20, 20), b = box(130, 100, 20, 20);
    world.addBody(*a);
    world.addBody(*b);
    auto joint = world.newPivotJoint(*a, *b, 115, 100);
    world.removeBody(*b);
    EXPECT_FALSE(joint->isAlive());
    EXPECT_EQ(joint->jointAngle(), 0);
    joint->setLimits(-1, 1);
    joint->remove();
    seconds(0.2);
}

TEST_F(PhysicsFixture, JointOnAnObjectWithoutBodySaysSo) {
    LogCapture log;
    auto a = box(100, 100, 20, 20), b = box(130, 100, 20, 20);
    world.addBody(*a);
    b->name = "bare";
    auto joint = world.newWeldJoint(*a, *b, 115, 100);
    EXPECT_FALSE(joint->isAlive());
    EXPECT_TRUE(log.contains("'bare'"));
}

TEST_F(PhysicsFixture, DistanceJointKeepsItsLengthOrSprings) {
    world.setGravity(0, 0);
    auto anchor = box(300, 100, 10, 10);
    world.addBody(*anchor, {.type = BodyType::Static});
    auto bob = box(300, 200, 20, 20);
    auto bobBody = world.addBody(*bob);
    auto rod = world.newDistanceJoint(*anchor, *bob, 300, 100, 300, 200);
    EXPECT_NEAR(rod->length(), 100, 1e-9);
    bobBody->setLinearVelocity(150, 0);
    seconds(1);
    EXPECT_NEAR(distance(*anchor, *bob), 100, 1);

    rod->setLength(60);
    seconds(1);
    EXPECT_NEAR(distance(*anchor, *bob), 60, 1);

    // As a soft spring, a push stretches it for a while.
    rod->setFrequency(1);
    rod->setDampingRatio(0.1);
    bobBody->setLinearVelocity(0, 0);
    bobBody->applyLinearImpulse(0, 5, bob->x, bob->y);
    double longest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        longest = std::max(longest, distance(*anchor, *bob));
    }
    EXPECT_GT(longest, 70);
}

}  // namespace
}  // namespace engine::test
