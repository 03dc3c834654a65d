// Joints: weld, pivot, touch and distance, and their removal.
#include <algorithm>
#include <cfloat>

#include "PhysicsInternal.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace {

// Box2D's stiffness and damping for a frequency and damping ratio, on a linear or angular hold.
template <class J>
void setSpring(J& j, double hz, double ratio, bool angular) {
    // A frequency of zero leaves both values at 0, which a weld treats as rigid, and the damping
    // ratio then has no effect.
    float k = 0, c = 0;
    if (hz > 0) {
        const auto f = static_cast<float>(hz), r = static_cast<float>(ratio);
        // The angular form works from the bodies' inertias, the linear one from their masses, as
        // they are at this call. For a 1 kg body held to a fixed one at 5 Hz and ratio 0.7, the
        // linear stiffness is (2 * pi * 5)^2, about 987, and the damping 2 * 0.7 * 31.4, about 44.
        if (angular) {
            b2AngularStiffness(k, c, f, r, j.GetBodyA(), j.GetBodyB());
        } else {
            b2LinearStiffness(k, c, f, r, j.GetBodyA(), j.GetBodyB());
        }
    }
    j.SetStiffness(k);
    j.SetDamping(c);
}

}  // namespace

Joint::Joint(Physics& p, JointKind k, std::shared_ptr<Body> a, std::shared_ptr<Body> b)
    : physics_(&p), kind_(k), a_(std::move(a)), b_(std::move(b)) {}

void Joint::remove() {
    // A joint that is already detached has no physics_, so removing it again does nothing.
    if (physics_) physics_->removeJoint(*this);
}

// Either makes the joint inert or lists it and creates its Box2D side, at once or when the step is
// over. Until then the Joint only stores settings, which create() reads when it runs.
void Physics::adoptJoint(const std::shared_ptr<Joint>& joint, bool bodiesLive) {
    if (!world_ || !bodiesLive) {
        joint->physics_ = nullptr;
        return;
    }
    joints_.push_back(joint);
    // The generation is captured because the world may be replaced while this waits; a joint meant
    // for the old world must not be made in the new one. A joint removed in the meantime is no
    // longer alive and is skipped too.
    perform([this, joint, gen = generation_] {
        if (!world_ || gen != generation_ || !joint->isAlive()) return;
        auto a = joint->a_.lock(), b = joint->b_.lock();
        // A touch joint has no first body; the world's ground takes that place below.
        const bool needsA = joint->kind_ != JointKind::Touch;
        if ((needsA && (!a || !a->b2_)) || !b || !b->b2_) {
            detachJoint(*joint);  // a body went while the joint waited
            return;
        }
        // Joined where the objects are now: one placed by code since the last step would
        // otherwise be joined at its old place, and the joint would hold that offset for good.
        for (Body* body : {a.get(), b.get()})
            if (auto obj = body ? body->object_.lock() : nullptr; obj && !obj->isRemoved()) moveBodyToObject(*body, *obj);
        // Runs only when the world is unlocked, as Box2D requires for creating joints, and after
        // the bodies have been moved, since create() measures its anchors from where they stand.
        joint->b2_ = joint->create(world_->world, needsA ? a->b2_ : world_->ground, b->b2_);
        // Lets jointGone find the Joint. The pointer does not own it; joints_ holds the shared
        // pointer for as long as the joint is attached.
        joint->b2_->GetUserData().pointer = reinterpret_cast<uintptr_t>(joint.get());
    });
}

// Returns false for a joint already detached or belonging to another service. If the joint is
// still queued it has no Box2D side, and detaching it makes the queued creation stop.
bool Physics::removeJoint(Joint& joint) {
    if (!joint.isAlive() || joint.physics_ != this) return false;
    b2Joint* j = joint.b2_;
    // Zeroed before destruction so that jointGone will not touch a Joint that may no longer exist.
    if (j) j->GetUserData().pointer = 0;
    joint.b2_ = nullptr;
    detachJoint(joint);
    if (j) destroyLater(j);
    return true;
}

// Erasing from joints_ can drop the last shared pointer to the joint, so physics_ is cleared
// first, and a caller without its own shared pointer must not use the joint afterwards.
void Physics::detachJoint(Joint& joint) {
    joint.physics_ = nullptr;
    std::erase_if(joints_, [&](const auto& j) { return j.get() == &joint; });
}

// Handles a Box2D joint that is going away while its Joint still points to it. A zero pointer
// means that removeJoint or detachBody has already cut the link.
void Physics::jointGone(b2Joint* j) {
    auto* joint = reinterpret_cast<Joint*>(j->GetUserData().pointer);
    if (!joint) return;
    joint->b2_ = nullptr;
    detachJoint(*joint);
}

std::shared_ptr<WeldJoint> Physics::newWeldJoint(DisplayObject& a, DisplayObject& b, double x, double y) {
    // Both bodies are looked up before either result is tested, so each missing one gets its own
    // log line. The caller receives a joint object in any case.
    auto ba = liveBodyOf(a, "a weld joint"), bb = liveBodyOf(b, "a weld joint");
    std::shared_ptr<WeldJoint> j(new WeldJoint(*this, ba, bb, {x, y}));
    adoptJoint(j, ba && bb);
    return j;
}

std::shared_ptr<PivotJoint> Physics::newPivotJoint(DisplayObject& a, DisplayObject& b, double x, double y) {
    auto ba = liveBodyOf(a, "a pivot joint"), bb = liveBodyOf(b, "a pivot joint");
    std::shared_ptr<PivotJoint> j(new PivotJoint(*this, ba, bb, {x, y}));
    adoptJoint(j, ba && bb);
    return j;
}

std::shared_ptr<DistanceJoint> Physics::newDistanceJoint(DisplayObject& a, DisplayObject& b, double ax, double ay,
                                                         double bx, double by) {
    auto ba = liveBodyOf(a, "a distance joint"), bb = liveBodyOf(b, "a distance joint");
    std::shared_ptr<DistanceJoint> j(new DistanceJoint(*this, ba, bb, {ax, ay}, {bx, by}));
    adoptJoint(j, ba && bb);
    return j;
}

std::shared_ptr<TouchJoint> Physics::newTouchJoint(DisplayObject& obj, double x, double y, double maxForce) {
    auto body = liveBodyOf(obj, "a touch joint");
    std::shared_ptr<TouchJoint> j(new TouchJoint(*this, body, {x, y}, maxForce));
    // Only the held object needs a body here.
    adoptJoint(j, body != nullptr);
    return j;
}

// --- springs ----------------------------------------------------------------------------------

SpringJoint::SpringJoint(Physics& p, JointKind k, std::shared_ptr<Body> a, std::shared_ptr<Body> b, double hz,
                         double ratio)
    : Joint(p, k, std::move(a), std::move(b)), frequency_(hz), dampingRatio_(ratio) {}

void SpringJoint::setFrequency(double hz) {
    frequency_ = std::max(0.0, hz);
    // Capturing this is enough, because change() keeps the joint alive until the operation has
    // run. configure() reads the members at that time, so several queued changes all apply the
    // latest values.
    change([this](b2Joint& j) { configure(j); });
}

void SpringJoint::setDampingRatio(double ratio) {
    dampingRatio_ = std::max(0.0, ratio);
    change([this](b2Joint& j) { configure(j); });
}

b2Joint* SpringJoint::make(b2World& world, const b2JointDef& def) const {
    b2Joint* j = world.CreateJoint(&def);
    // Creation and later changes share configure(), so settings made before the joint existed take
    // effect here.
    configure(*j);
    return j;
}

// --- weld ---------------------------------------------------------------------------------------

WeldJoint::WeldJoint(Physics& p, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchor)
    : SpringJoint(p, JointKind::Weld, std::move(a), std::move(b), 0, 0), anchor_(anchor) {}

b2Joint* WeldJoint::create(b2World& world, b2Body* a, b2Body* b) {
    b2WeldJointDef d;
    // Initialize stores the anchor relative to each body and takes their present angle to each
    // other as the one to hold.
    d.Initialize(a, b, b2v(physics().toWorld(anchor_)));
    return make(world, d);
}

void WeldJoint::configure(b2Joint& j) const {
    // Box2D softens only the rotation of a weld, hence the angular form.
    setSpring(static_cast<b2WeldJoint&>(j), frequency_, dampingRatio_, true);
}

// --- pivot -----------------------------------------------------------------------------------------

PivotJoint::PivotJoint(Physics& p, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchor)
    : Joint(p, JointKind::Pivot, std::move(a), std::move(b)), anchor_(anchor) {}

b2Joint* PivotJoint::create(b2World& world, b2Body* a, b2Body* b) {
    b2RevoluteJointDef d;
    // The present angle between the bodies becomes zero for this joint, and the limits below are
    // measured from it.
    d.Initialize(a, b, b2v(physics().toWorld(anchor_)));
    // Limits and motor are copied from the members, so whatever was set while the joint waited is
    // included.
    d.enableLimit = limitsEnabled_;
    d.lowerAngle = static_cast<float>(toRadians(lower_));
    d.upperAngle = static_cast<float>(toRadians(upper_));
    d.enableMotor = motorEnabled_;
    d.motorSpeed = static_cast<float>(toRadians(motorSpeed_));
    d.maxMotorTorque = static_cast<float>(maxMotorTorque_);
    return world.CreateJoint(&d);
}

void PivotJoint::setLimits(double lowerDegrees, double upperDegrees) {
    // Has to come before the order test, which NaN would pass.
    if (!std::isfinite(lowerDegrees) || !std::isfinite(upperDegrees)) {
        logLine("physics: pivot limits must be numbers; kept as they were");
        return;
    }
    // Box2D requires the lower limit not to exceed the upper one, so 30 and -30 become -30 to 30.
    if (lowerDegrees > upperDegrees) {
        logLine("physics: pivot limits given upper first; taken the other way round");
        std::swap(lowerDegrees, upperDegrees);
    }
    lower_ = lowerDegrees;
    upper_ = upperDegrees;
    change([lo = static_cast<float>(toRadians(lower_)), hi = static_cast<float>(toRadians(upper_))](b2Joint& j) {
        static_cast<b2RevoluteJoint&>(j).SetLimits(lo, hi);
    });
}

void PivotJoint::enableLimits(bool on) {
    limitsEnabled_ = on;
    change([on](b2Joint& j) { static_cast<b2RevoluteJoint&>(j).EnableLimit(on); });
}

void PivotJoint::enableMotor(bool on) {
    motorEnabled_ = on;
    change([on](b2Joint& j) { static_cast<b2RevoluteJoint&>(j).EnableMotor(on); });
}

void PivotJoint::setMotorSpeed(double degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    change([w = static_cast<float>(toRadians(degreesPerSecond))](b2Joint& j) {
        static_cast<b2RevoluteJoint&>(j).SetMotorSpeed(w);
    });
}

void PivotJoint::setMaxMotorTorque(double torque) {
    maxMotorTorque_ = std::max(0.0, torque);
    change([t = static_cast<float>(maxMotorTorque_)](b2Joint& j) { static_cast<b2RevoluteJoint&>(j).SetMaxMotorTorque(t); });
}

double PivotJoint::jointAngle() const {
    // Zero also stands for a joint that is still queued or already removed.
    return b2() ? toDegrees(static_cast<const b2RevoluteJoint*>(b2())->GetJointAngle()) : 0;
}

double PivotJoint::jointSpeed() const {
    return b2() ? toDegrees(static_cast<const b2RevoluteJoint*>(b2())->GetJointSpeed()) : 0;
}

// --- touch --------------------------------------------------------------------------------------------

TouchJoint::TouchJoint(Physics& p, std::shared_ptr<Body> b, Vec2 grab, double maxForce)
    : SpringJoint(p, JointKind::Touch, nullptr, std::move(b), 5, 0.7),
      grab_(grab),
      target_(grab),
      maxForce_(std::max(0.0, maxForce)) {}

b2Joint* TouchJoint::create(b2World& world, b2Body* ground, b2Body* b) {
    b2MouseJointDef d;
    d.bodyA = ground;
    d.bodyB = b;
    // The point on the body that is held is fixed by the target given at creation, so the grab
    // point goes in first and the current target is set afterwards. If a finger moved from x = 10
    // to x = 50 while the joint waited, the body is still held at 10 and pulled towards 50.
    d.target = b2v(physics().toWorld(grab_));
    b2Joint* j = make(world, d);
    static_cast<b2MouseJoint*>(j)->SetTarget(b2v(physics().toWorld(target_)));
    return j;
}

void TouchJoint::configure(b2Joint& j) const {
    auto& m = static_cast<b2MouseJoint&>(j);
    setSpring(m, frequency_, dampingRatio_, false);
    // The definition in create() leaves the force out, so this line is what sets it, both at
    // creation and on later changes.
    m.SetMaxForce(static_cast<float>(maxForce_));
}

void TouchJoint::setTarget(double x, double y) {
    // Bad coordinates are dropped without a message, and the previous target stays in force.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    target_ = {x, y};
    change([this](b2Joint& j) { static_cast<b2MouseJoint&>(j).SetTarget(b2v(physics().toWorld(target_))); });
}

void TouchJoint::setMaxForce(double newtons) {
    maxForce_ = std::max(0.0, newtons);
    change([this](b2Joint& j) { configure(j); });
}

// --- distance ---------------------------------------------------------------------------------------

DistanceJoint::DistanceJoint(Physics& p, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA, Vec2 anchorB)
    : SpringJoint(p, JointKind::Distance, std::move(a), std::move(b), 0, 0),
      anchorA_(anchorA),
      anchorB_(anchorB),
      length_(std::hypot(anchorB.x - anchorA.x, anchorB.y - anchorA.y)) {}

b2Joint* DistanceJoint::create(b2World& world, b2Body* a, b2Body* b) {
    b2DistanceJointDef d;
    d.Initialize(a, b, b2v(physics().toWorld(anchorA_)), b2v(physics().toWorld(anchorB_)));
    // Initialize takes the length from the anchors, but configure() then sets it from length_,
    // which setLength may have changed before creation.
    return make(world, d);
}

void DistanceJoint::configure(b2Joint& j) const {
    auto& dj = static_cast<b2DistanceJoint&>(j);
    // Content units become metres: 150 units at a scale of 30 are 5 metres.
    const auto len = static_cast<float>(length_ / physics().scale());
    setSpring(dj, frequency_, dampingRatio_, false);
    // A spring stretches and squeezes about its length; without one the length is fixed.
    const bool spring = frequency_ > 0;
    dj.SetLength(len);
    dj.SetMinLength(0);  // each bound is clamped by the other: open the range first
    // When a rigid joint shrinks from 8 to 5 metres, its old minimum of 8 would hold the maximum
    // at 8 had it not been lowered first. The maximum can now drop to 5, and the minimum is then
    // raised to meet it.
    dj.SetMaxLength(spring ? FLT_MAX : len);
    dj.SetMinLength(spring ? 0 : len);
}

void DistanceJoint::setLength(double units) {
    // The negated comparison rejects NaN along with zero and negative lengths.
    if (!(units > 0) || !std::isfinite(units)) {
        logLine("physics: a distance joint's length must be a positive number; kept as it was");
        return;
    }
    length_ = units;
    change([this](b2Joint& j) { configure(j); });
}

}  // namespace engine
