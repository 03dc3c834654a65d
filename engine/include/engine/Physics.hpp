#pragma once
// Rigid-body physics: bodies glued to display objects, joints, and collision reports.
//
// Units. Content units map to metres at scale() units per metre (30 by default). Positions,
// lengths, radii, anchors and contact points are content units; linear velocities are content
// units per second; angles are degrees (clockwise on screen, as for display objects) and angular
// velocities degrees per second. Gravity is in metres per second squared, (0, 9.8) by default:
// down. Forces (newtons), impulses (newton seconds), torques (newton metres), angular impulses
// and masses (kilograms) go to the solver as given; density is mass per square metre, so a
// 30 x 30 box of density 1 weighs 1 kg at the default scale.
//
// A body's origin is its object's anchor point, and it turns with the object's rotation. The
// default shape is the object's displayed box (its size times its scale, wherever the anchor
// lies); explicit shapes (circle, polygon, fixture lists) are content units measured from the
// centre of that box, so that shape data centred on a picture fits the picture at any anchor.
// Shapes do not follow later changes of the object's scale.
//
// Sync. After each step, dynamic and kinematic bodies write their object's x, y and rotation.
// Before each step, a body whose object was moved by code or a tween since the last sync (x, y,
// rotation, or its parent's transform) is moved to it: this is how a tween drives a static body.
//
// The world is locked while it steps. Whatever is asked during a step (from a pre-collision
// handler: removals, sensor and type changes, velocities, forces, pausing, new bodies or joints)
// is queued and applied straight after the step, in the order asked. Collision reports of the
// phases "began" and "ended" are gathered during the step and delivered after it; pre-collision
// reports are delivered inside the step, where a contact can be disabled for that step. A body
// removed or stopped gets no further reports, and its removal reports nothing to either side.
//
// Handles. Body and joint handles are shared pointers; once a body or joint is gone (removed,
// its object removed, one of a joint's bodies gone, the world stopped or the service dropped)
// the handle is inert: calls do nothing, settings read back as last set, and motion (velocity,
// position, mass) reads as zero.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Events.hpp"
#include "engine/Geometry.hpp"
#include "engine/Runtime.hpp"
#include "engine/ValueHolder.hpp"

class b2Body;
class b2Contact;
class b2Joint;
struct b2JointDef;
class b2World;

namespace engine {

class Physics;

enum class BodyType { Static, Dynamic, Kinematic };

// Two fixtures collide when each one's category is in the other's mask, unless they share a
// group index: a positive shared group always collides, a negative one never does.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
};

// One fixture. Its shape is the polygon when given, else the circle when radius > 0, else the
// object's displayed box. A polygon may be concave or have any number of vertices: it is split
// into convex pieces of at most 8 vertices, which all report as this one fixture.
struct FixtureDef {
    double density = 1;
    double friction = 0.3;
    double bounce = 0;  // restitution; above 1 gains energy
    CollisionFilter filter{};
    bool isSensor = false;
    std::vector<Vec2> polygon{};
    double radius = 0;

    static FixtureDef box() { return {}; }
    static FixtureDef circle(double r);
    static FixtureDef polygonOf(std::vector<Vec2> points);
    // Polygon vertices and radius multiplied by s; material and filter unchanged.
    FixtureDef scaled(double s) const;
};

// Fixtures from a list of records as shape descriptors hold them:
//   [{"density": 2, "friction": 0.6, "bounce": 0,
//     "filter": {"categoryBits": 1, "maskBits": 65535, "groupIndex": 0},
//     "shape": [x1, y1, x2, y2, ...]}  or  {..., "radius": r}, ...]
// with every shape number and radius multiplied by `scale`. Missing material fields take the
// FixtureDef defaults. A record that cannot be read is skipped with a one-line message (also
// returned in *error when given).
std::vector<FixtureDef> fixturesFromValue(const Value& list, double scale = 1, std::string* error = nullptr);

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    std::vector<FixtureDef> fixtures{FixtureDef{}};  // default: the displayed box; may be empty
    double gravityScale = 1;
    double linearDamping = 0;
    double angularDamping = 0;
    bool isFixedRotation = false;
    bool isBullet = false;
    bool isSleepingAllowed = true;
    bool isAwake = true;
    bool isActive = true;
};

class Body : public std::enable_shared_from_this<Body> {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // False once removed (or its world stopped); the handle is then inert.
    bool isAlive() const { return physics_ != nullptr; }
    // The object the body is glued to; null once the body is gone.
    std::shared_ptr<DisplayObject> object() const;
    // Number of fixtures as defined (a split polygon counts once); reports number them from 1.
    int fixtureCount() const { return fixtureCount_; }

    BodyType bodyType() const;
    void setBodyType(BodyType t);
    // True when every fixture is a sensor; the setter applies to every fixture.
    bool isSensor() const;
    void setSensor(bool on);
    double gravityScale() const;
    void setGravityScale(double g);
    double linearDamping() const;
    void setLinearDamping(double d);
    double angularDamping() const;
    void setAngularDamping(double d);
    bool isFixedRotation() const;
    void setFixedRotation(bool on);
    bool isBullet() const;
    void setBullet(bool on);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool on);
    bool isAwake() const;
    void setAwake(bool on);
    // An inactive body takes no part in the simulation and has no contacts.
    bool isActive() const;
    void setActive(bool on);

    // Content units per second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(double vx, double vy);
    // Degrees per second.
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);

    // At a point in content coordinates. A force acts during the next step only.
    void applyForce(double fx, double fy, double atX, double atY);
    void applyLinearImpulse(double ix, double iy, double atX, double atY);
    void applyTorque(double torque);
    void applyAngularImpulse(double impulse);
    // Kilograms; a dynamic body of no area or density weighs 1.
    double mass() const;
    void resetMassData();

    // Where the body is now: its object's anchor point in content coordinates, and its angle.
    Vec2 position() const;
    double angle() const;

private:
    friend class Physics;
    struct Sync {
        double x = 0, y = 0, rotation = 0;
        Affine parent;
    };
    Body(Physics& p, const std::shared_ptr<DisplayObject>& obj, BodyDef def);
    // Runs `op` on the live Box2D body now, or after the step when the world is locked.
    template <class Op>
    void change(Op op);

    Physics* physics_;
    b2Body* b2_ = nullptr;  // null while its creation waits for the step to end
    std::weak_ptr<DisplayObject> object_;
    BodyDef def_;
    int fixtureCount_ = 0;
    bool sensor_ = false;
    Sync synced_;
};

enum class JointKind { Weld, Pivot, Touch, Distance };

class Joint : public std::enable_shared_from_this<Joint> {
public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    virtual ~Joint() = default;

    JointKind kind() const { return kind_; }
    // False once removed or once a body it joins went; the handle is then inert.
    bool isAlive() const { return physics_ != nullptr; }
    // A touch joint joins one body: bodyA() is then null.
    std::shared_ptr<Body> bodyA() const { return a_.lock(); }
    std::shared_ptr<Body> bodyB() const { return b_.lock(); }
    void remove();

protected:
    Joint(Physics& p, JointKind k, std::shared_ptr<Body> a, std::shared_ptr<Body> b);
    template <class Op>
    void change(Op op);
    Physics& physics() const { return *physics_; }

private:
    friend class Physics;
    // Makes the Box2D joint; `a` is the ground for a touch joint.
    virtual b2Joint* create(b2World& world, b2Body* a, b2Body* b) = 0;

    Physics* physics_;
    JointKind kind_;
    std::weak_ptr<Body> a_, b_;
    b2Joint* b2_ = nullptr;  // null while its creation waits for the step to end

protected:
    b2Joint* b2() const { return b2_; }
};

// A joint whose hold can be soft: a spring of a frequency (Hz; 0 is rigid where the joint
// allows it) with a damping ratio (1 is critical).
class SpringJoint : public Joint {
public:
    void setFrequency(double hz);
    void setDampingRatio(double ratio);
    double frequency() const { return frequency_; }
    double dampingRatio() const { return dampingRatio_; }

protected:
    SpringJoint(Physics& p, JointKind k, std::shared_ptr<Body> a, std::shared_ptr<Body> b, double hz, double ratio);
    // Applies the settings to the live joint.
    virtual void configure(b2Joint& j) const = 0;
    // Makes the joint and configures it.
    b2Joint* make(b2World& world, const b2JointDef& def) const;
    double frequency_, dampingRatio_;
};

// Holds two bodies together at a point; with a frequency above 0 the hold is springy.
class WeldJoint : public SpringJoint {
private:
    friend class Physics;
    WeldJoint(Physics& p, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchor);
    b2Joint* create(b2World& world, b2Body* a, b2Body* b) override;
    void configure(b2Joint& j) const override;
    Vec2 anchor_;
};

// Two bodies turn about a shared point; limits and a motor are optional.
class PivotJoint : public Joint {
public:
    // Degrees, relative to the bodies' angles when the joint was made.
    void setLimits(double lowerDegrees, double upperDegrees);
    void enableLimits(bool on);
    bool limitsEnabled() const { return limitsEnabled_; }
    double lowerLimit() const { return lower_; }
    double upperLimit() const { return upper_; }
    // Degrees per second; newton metres.
    void enableMotor(bool on);
    void setMotorSpeed(double degreesPerSecond);
    void setMaxMotorTorque(double torque);
    bool motorEnabled() const { return motorEnabled_; }
    // The current angle of B relative to A, in degrees, and its speed in degrees per second.
    double jointAngle() const;
    double jointSpeed() const;

private:
    friend class Physics;
    PivotJoint(Physics& p, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchor);
    b2Joint* create(b2World& world, b2Body* a, b2Body* b) override;
    Vec2 anchor_;
    double lower_ = 0, upper_ = 0;
    bool limitsEnabled_ = false, motorEnabled_ = false;
    double motorSpeed_ = 0, maxMotorTorque_ = 0;
};

// Pulls a point of one body toward a target, like a finger dragging it; 5 Hz and a damping
// ratio of 0.7 unless set.
class TouchJoint : public SpringJoint {
public:
    void setTarget(double x, double y);
    Vec2 target() const { return target_; }
    void setMaxForce(double newtons);
    double maxForce() const { return maxForce_; }

private:
    friend class Physics;
    TouchJoint(Physics& p, std::shared_ptr<Body> b, Vec2 grab, double maxForce);
    b2Joint* create(b2World& world, b2Body* a, b2Body* b) override;
    void configure(b2Joint& j) const override;
    Vec2 grab_, target_;
    double maxForce_;
};

// Keeps two anchor points at a distance; with a frequency above 0 it is a spring.
class DistanceJoint : public SpringJoint {
public:
    void setLength(double units);
    double length() const { return length_; }

private:
    friend class Physics;
    DistanceJoint(Physics& p, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA, Vec2 anchorB);
    b2Joint* create(b2World& world, b2Body* a, b2Body* b) override;
    void configure(b2Joint& j) const override;
    Vec2 anchorA_, anchorB_;
    double length_;
};

// Lets a pre-collision handler switch its contact off for the current step.
class ContactHandle {
public:
    void setEnabled(bool on);
    bool isEnabled() const;

private:
    friend class Physics;
    b2Contact* contact_ = nullptr;
};

enum class CollisionPhase { Began, Ended, Pre };

// Dispatched as "collision" (phase began or ended) and "preCollision" on each of the two
// objects, seen from that object, and to the global listeners, seen from the first object.
// The same values are also in `fields`: phase ("began", "ended" or "pre"), element,
// otherElement, and x, y when there is a point.
struct CollisionEvent : Event {
    using Event::Event;
    CollisionPhase phase = CollisionPhase::Began;
    std::shared_ptr<DisplayObject> object;  // the object the report is about
    std::shared_ptr<DisplayObject> other;
    int element = 0, otherElement = 0;  // fixture numbers from 1, as defined
    bool hasPoint = false;              // sensor contacts and ended reports have none
    double x = 0, y = 0;                // contact point in content coordinates
    ContactHandle* contact = nullptr;   // preCollision only
};

inline constexpr const char* kCollisionEvent = "collision";
inline constexpr const char* kPreCollisionEvent = "preCollision";

using CollisionHandler = std::function<void(CollisionEvent&)>;
// Typed listeners on one object ("collision" and "preCollision" events); those given an owner
// never run once it is removed, and go when it is removed (Events.hpp).
ListenerId onCollision(DisplayObject& obj, CollisionHandler fn);
ListenerId onPreCollision(DisplayObject& obj, CollisionHandler fn);
ListenerId onCollision(DisplayObject& obj, DisplayObject& owner, CollisionHandler fn);
ListenerId onPreCollision(DisplayObject& obj, DisplayObject& owner, CollisionHandler fn);

struct BodySnapshot {
    std::shared_ptr<DisplayObject> object;
    BodyType type = BodyType::Static;
    double x = 0, y = 0, angle = 0;  // anchor point in content coordinates; degrees
    bool isAwake = false;
};

class Physics : public Service {
public:
    static constexpr double kDefaultScale = 30;
    static constexpr double kDefaultGravityY = 9.8;
    static constexpr double kStepMs = 1000.0 / 60.0;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Physics(Runtime& rt);
    ~Physics() override;

    // start() makes a world when there is none (default gravity and scale unless set since
    // the last stop) and runs it; on a paused world it resumes. stop() ends the world: every
    // body and joint goes, the objects stay where they are.
    void start();
    void pause();
    void resume();
    void stop();
    bool isRunning() const;  // a world exists and is not paused
    bool isPaused() const;
    bool hasWorld() const { return world_ != nullptr; }

    // Metres per second squared; applies now, or to the next world when there is none.
    void setGravity(double gx, double gy);
    Vec2 gravity() const { return gravity_; }
    // Content units per metre, for the next world (a running world keeps its own).
    void setScale(double unitsPerMetre);
    double scale() const { return scale_; }

    // A body for `obj` (which must be held by a shared pointer). An object that already has a
    // body gets the new one instead. With no world, or bad input, the result is inert.
    std::shared_ptr<Body> addBody(DisplayObject& obj, BodyDef def = {});
    // Removes the body; the object stays. False when it had none.
    bool removeBody(DisplayObject& obj);
    std::shared_ptr<Body> bodyOf(const DisplayObject& obj) const;
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Joints between the bodies of two objects, anchors in content coordinates. When either
    // object has no live body the joint is inert (with a message).
    std::shared_ptr<WeldJoint> newWeldJoint(DisplayObject& a, DisplayObject& b, double anchorX, double anchorY);
    std::shared_ptr<PivotJoint> newPivotJoint(DisplayObject& a, DisplayObject& b, double anchorX, double anchorY);
    std::shared_ptr<DistanceJoint> newDistanceJoint(DisplayObject& a, DisplayObject& b, double ax, double ay,
                                                    double bx, double by);
    // Grabs `obj`'s body at (grabX, grabY); the target starts there. maxForce in newtons.
    std::shared_ptr<TouchJoint> newTouchJoint(DisplayObject& obj, double grabX, double grabY, double maxForce);
    // False when the joint was already gone.
    bool removeJoint(Joint& joint);
    int jointCount() const { return static_cast<int>(joints_.size()); }

    // Listeners for every report; removable from inside a call. Those given an owner never run
    // once it is removed, and go when it is removed (0 and one line when no shared pointer
    // holds the owner).
    ListenerId addCollisionListener(CollisionHandler fn);
    ListenerId addPreCollisionListener(CollisionHandler fn);
    ListenerId addCollisionListener(DisplayObject& owner, CollisionHandler fn);
    ListenerId addPreCollisionListener(DisplayObject& owner, CollisionHandler fn);
    void removeListener(ListenerId id);

    // True while the world steps (calls are then queued).
    bool isLocked() const;

    // For tests and debugging: every body, and the objects whose bodies cover a point.
    std::vector<BodySnapshot> snapshot() const;
    std::vector<std::shared_ptr<DisplayObject>> objectsAt(double x, double y) const;

    void step(double dtMs) override;
    void shutdown() override;

private:
    friend class Body;
    friend class Joint;
    friend class WeldJoint;
    friend class PivotJoint;
    friend class TouchJoint;
    friend class DistanceJoint;
    struct World;
    struct Report;
    struct GlobalListener {
        ListenerId id;
        bool pre;
        CollisionHandler fn;
        bool removed;
        ListenerOwner owner{};
    };

    template <class Op>
    void perform(Op op);
    void makeWorld();
    void dropWorld();
    void stepWorld();
    void runDeferred();
    void moveBodiesToObjects();
    // Where code or a tween put the object since the last sync; nothing when it is there.
    void moveBodyToObject(Body& body, const DisplayObject& obj);
    void moveObjectsToBodies();
    void wakeAround(b2Body& moved);
    void deliverReports();
    void deliver(Report& r);
    void dispatchTo(const std::shared_ptr<DisplayObject>& obj, CollisionEvent& ev);
    void callGlobal(CollisionEvent& ev, bool pre);
    bool hasGlobal(bool pre) const;
    ListenerId addGlobal(GlobalListener l);
    void dropListenersOwnedBy(const DisplayObject& owner);
    void compactGlobal();
    void record(Report r);
    void preSolve(b2Contact* contact);
    void buildBody(Body& body, DisplayObject& obj);
    void addFixtures(b2Body& b2, const BodyDef& def, const DisplayObject& obj);
    void detachBody(Body& body);
    void detachJoint(Joint& joint);
    void jointGone(b2Joint* joint);
    void objectRemoved(DisplayObject& obj);
    std::shared_ptr<Body> liveBodyOf(DisplayObject& obj, const char* what) const;
    void adoptJoint(const std::shared_ptr<Joint>& joint, bool bodiesLive);
    void destroyLater(b2Body* body);
    void destroyLater(b2Joint* joint);
    static Affine parentTransform(const DisplayObject& obj);

    Vec2 toWorld(Vec2 content) const { return {content.x / scale_, content.y / scale_}; }
    Vec2 toContent(double mx, double my) const { return {mx * scale_, my * scale_}; }

    Runtime& runtime_;
    ListenerId removalObserver_ = 0;
    bool observing_ = false;
    std::unique_ptr<World> world_;
    bool paused_ = false;
    double accumulatorMs_ = 0;
    Vec2 gravity_{0, kDefaultGravityY};
    double scale_ = kDefaultScale;
    double nextScale_ = kDefaultScale;
    bool gravitySet_ = false;
    std::uint64_t generation_ = 0;  // counts worlds, so that queued work never reaches a later one
    std::unordered_map<const DisplayObject*, std::shared_ptr<Body>> bodies_;
    std::vector<std::shared_ptr<Body>> order_;  // creation order, for repeatable runs
    std::vector<std::shared_ptr<Body>> pendingAdds_;  // asked for during the step
    std::vector<std::shared_ptr<Joint>> joints_;
    std::vector<std::function<void()>> deferred_;
    std::vector<Report> reports_;
    std::vector<GlobalListener> listeners_;
    ListenerId nextListener_ = 1;
    int dispatchDepth_ = 0;
    bool suppressReports_ = false;
};

// The runtime's physics service, made on first use.
Physics& physics(Runtime& rt);

}  // namespace engine
