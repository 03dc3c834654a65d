// Bodies: making them from display objects and their fixtures, their properties, removal.
#include <algorithm>
#include <string>

#include "ConvexSplit.hpp"
#include "PhysicsInternal.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace {

// Below these the solver cannot hold a shape together (metres, square metres).
constexpr double kMinSide = b2_linearSlop;
constexpr double kMinArea = 1e-6;

// Used for log lines: a name goes in quotes, and an object with an empty name is given by what
// identity() returns.
std::string describe(const DisplayObject& obj) {
    return obj.name.empty() ? obj.identity() : "'" + obj.name + "'";
}

// std::all_of is true for an empty list, so the first test keeps a body without fixtures from
// counting as a sensor.
bool allSensors(const std::vector<FixtureDef>& fixtures) {
    return !fixtures.empty() && std::all_of(fixtures.begin(), fixtures.end(), [](const auto& f) { return f.isSensor; });
}

// The shape stays unset here; addFixtures fills it in before calling CreateFixture. With 0.0 as
// the first argument, std::max turns NaN into 0 as well as negative values, because a comparison
// with NaN is false.
b2FixtureDef materialOf(const FixtureDef& f, int element) {
    b2FixtureDef d;
    d.density = static_cast<float>(std::max(0.0, f.density));
    d.friction = static_cast<float>(std::max(0.0, f.friction));
    d.restitution = static_cast<float>(std::max(0.0, f.bounce));
    d.isSensor = f.isSensor;
    d.filter.categoryBits = f.filter.categoryBits;
    d.filter.maskBits = f.filter.maskBits;
    d.filter.groupIndex = f.filter.groupIndex;
    // elementOfFixture reads this number back, which ties a Box2D fixture to the definition it
    // came from.
    d.userData.pointer = static_cast<uintptr_t>(element);
    return d;
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Box2D leaves a dynamic body without density massless, and a massless body does not fall,
// is not pushed and pins whatever is welded to it. Such a body weighs 1 kg, spread like its
// shapes (or like a one-metre square when it has none).
void ensureMass(b2Body& b) {
    if (b.GetType() != b2_dynamicBody || b.GetMass() > 0) return;
    // Adds up what the shapes would weigh at density 1. Centres are weighted by mass here and
    // divided by the total below. Box2D gives each inertia about the body's origin, so these can
    // be summed directly.
    b2MassData unit{0, b2Vec2_zero, 0};
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        b2MassData m;
        f->GetShape()->ComputeMass(&m, 1.0f);
        unit.mass += m.mass;
        unit.center += m.mass * m.center;
        unit.I += m.I;
    }
    // For a 1 kg square with one-metre sides the inertia is (1 + 1) / 12 = 1/6. These values also
    // stand when the shapes sum to no mass, which avoids a division by zero.
    b2MassData out{1.0f, b2Vec2_zero, 1.0f / 6.0f};
    if (unit.mass > 0) {
        // A 2 by 1 metre box centred on the origin sums to mass 2 and inertia 2 * (4 + 1) / 12 =
        // 0.833; dividing by 2 gives 1 kg with inertia 0.417.
        out.center = (1.0f / unit.mass) * unit.center;
        out.I = unit.I / unit.mass;  // about the body's origin, as SetMassData takes it
    }
    b.SetMassData(&out);
}

}  // namespace

// --- making bodies ------------------------------------------------------------------------------

Body::Body(Physics& p, const std::shared_ptr<DisplayObject>& obj, BodyDef def)
    : physics_(&p), object_(obj), def_(std::move(def)) {
    // Counts definitions, not Box2D fixtures: a polygon split into three pieces counts once, and a
    // definition that addFixtures leaves out still counts.
    fixtureCount_ = static_cast<int>(def_.fixtures.size());
    sensor_ = allSensors(def_.fixtures);
}

// The result is never null. When no body can be made the caller gets an inert Body, whose setters
// change its stored settings and nothing else. During a locked step the Body is returned at once,
// but its b2_ stays null until the queued work runs.
std::shared_ptr<Body> Physics::addBody(DisplayObject& obj, BodyDef def) {
    // Locking the weak pointer gives null for an object that no shared pointer owns, where
    // shared_from_this would throw.
    auto held = std::static_pointer_cast<DisplayObject>(obj.weak_from_this().lock());
    std::shared_ptr<Body> body(new Body(*this, held, std::move(def)));
    const auto inert = [](const DisplayObject& o, Body& b, const char* why) {
        logLine("physics: " + describe(o) + " gets no body: " + why);
        b.physics_ = nullptr;
        b.object_.reset();
    };
    if (!held) {
        inert(obj, *body, "it is not held by a shared pointer");
    } else if (obj.isRemoved()) {
        inert(obj, *body, "it was removed");
    } else if (!world_) {
        inert(obj, *body, "the physics world is not started");
    } else {
        // Registered when made, so that a stop asked for earlier in the same step comes first.
        if (isLocked()) pendingAdds_.push_back(body);
        // The closure shares ownership of the Body but reaches the display object through a weak
        // pointer, so waiting in the queue does not keep the object alive.
        perform([this, body, inert] {
            // Must come before the removeBody call below, which searches pendingAdds_ first and
            // would otherwise detach this new body instead of the one already registered.
            std::erase(pendingAdds_, body);
            auto o = body->object_.lock();
            // While this waited, removeBody may have taken the body back or the object may have
            // been destroyed.
            if (!body->isAlive() || !o) return;
            if (!world_) return inert(*o, *body, "the physics world is not started");
            if (auto it = bodies_.find(o.get()); it != bodies_.end()) {
                // The map is keyed by address, and a new object can be given the address of a dead
                // one. An expired pointer marks such a leftover entry, which is cleared without
                // reporting a replacement.
                if (!it->second->object_.expired()) logLine("physics: " + describe(*o) + " already had a body; it is replaced");
                removeBody(*o);
            }
            bodies_[o.get()] = body;
            order_.push_back(body);
            buildBody(*body, *o);
        });
    }
    return body;
}

// Reads def_ when it runs, not when addBody was called, so settings changed while the body was
// queued are already part of what is built.
void Physics::buildBody(Body& body, DisplayObject& obj) {
    const BodyDef& def = body.def_;
    const Affine parent = parentTransform(obj);
    b2BodyDef d;
    d.type = toB2(def.type);
    d.position = b2v(toWorld(parent.apply(obj.x, obj.y)));
    // The parent's rotation is taken from its matrix and added to the object's own. With a = 0 and
    // b = 1, atan2 gives 90 degrees; an object turned by 30 then starts at 120 degrees, or about
    // 2.09 radians.
    d.angle = static_cast<float>(toRadians(obj.rotation + toDegrees(std::atan2(parent.b, parent.a))));
    d.gravityScale = static_cast<float>(def.gravityScale);
    d.linearDamping = static_cast<float>(std::max(0.0, def.linearDamping));
    d.angularDamping = static_cast<float>(std::max(0.0, def.angularDamping));
    d.fixedRotation = def.isFixedRotation;
    d.bullet = def.isBullet;
    d.allowSleep = def.isSleepingAllowed;
    d.awake = def.isAwake;
    d.enabled = def.isActive;
    // A raw pointer that bodyOfFixture turns back into a Body. It does not keep the Body alive, so
    // detachBody zeroes it before letting go.
    d.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.b2_ = world_->world.CreateBody(&d);
    addFixtures(*body.b2_, def, obj);
    // Has to follow addFixtures, because it looks at the mass and the shapes those fixtures gave
    // the body.
    ensureMass(*body.b2_);
    body.synced_ = {obj.x, obj.y, obj.rotation, parent};
}

// Each definition becomes a polygon if it has points, else a circle if its radius is not zero,
// else a box the size of the displayed bounds. A bad definition is logged and skipped, and the
// others are still made.
void Physics::addFixtures(b2Body& b2, const BodyDef& def, const DisplayObject& obj) {
    // Explicit shapes are measured from the centre of the displayed box; the body's origin is
    // the anchor point.
    const Bounds box = obj.localBounds();
    // Bounds from 0 to 100 with xScale 2 put the centre at 100; bounds from -50 to 50 put it at 0.
    // Only this offset takes the object's scale: polygon points and radii are used as given.
    const Vec2 centre = box.valid ? Vec2{(box.xMin + box.xMax) / 2 * obj.xScale, (box.yMin + box.yMax) / 2 * obj.yScale}
                                  : Vec2{};
    const auto leaveOut = [&](std::size_t i, const char* why) {
        logLine("physics: fixture " + std::to_string(i + 1) + " of " + describe(obj) + " " + why + "; left out");
    };
    for (std::size_t i = 0; i < def.fixtures.size(); ++i) {
        const FixtureDef& f = def.fixtures[i];
        // Elements are numbered from 1, as in the log messages.
        b2FixtureDef fd = materialOf(f, static_cast<int>(i + 1));
        if (!f.polygon.empty()) {
            Outline pts;
            for (const Vec2& p : f.polygon) pts.push_back(toWorld({p.x + centre.x, p.y + centre.y}));
            // Tested after the centre is added and the units converted, so a bad centre is caught
            // here too, before the splitter sees it.
            if (!std::all_of(pts.begin(), pts.end(), finite)) {
                leaveOut(i, "has a vertex that is not a number");
                continue;
            }
            // A Box2D polygon must be convex and has a limited number of vertices, so an arbitrary
            // outline is cut into pieces that meet both rules.
            const ConvexSplit split = splitIntoConvex(pts, b2_maxPolygonVertices, kMinSide, kMinArea);
            if (split.pieces.empty()) {
                leaveOut(i, "has no area");
                continue;
            }
            if (!split.complete) logLine("physics: fixture " + std::to_string(i + 1) + " of " + describe(obj) +
                                         " crosses itself; only part of it is solid");
            // The pieces share one fixture definition, and with it the material and element
            // number, so contacts on different pieces report the same element. CreateFixture
            // clones the shape, which is why a local one will do.
            for (const Outline& piece : split.pieces) {
                std::vector<b2Vec2> v;
                for (const Vec2& p : piece) v.push_back(b2v(p));
                b2PolygonShape shape;
                shape.Set(v.data(), static_cast<int32>(v.size()));
                fd.shape = &shape;
                b2.CreateFixture(&fd);
            }
        } else if (f.radius != 0) {
            const double r = f.radius / scale_;
            // Written as a negated comparison so that NaN fails as well. A negative radius also
            // ends here and does not fall through to the box case.
            if (!(r > kMinSide / 2) || !std::isfinite(r) || !finite(centre)) {
                leaveOut(i, "has a radius too small or not a number");
                continue;
            }
            b2CircleShape shape;
            shape.m_p = b2v(toWorld(centre));
            shape.m_radius = static_cast<float>(r);
            fd.shape = &shape;
            b2.CreateFixture(&fd);
        } else {
            // SetAsBox takes half sizes, and std::abs keeps them positive for a mirrored object. A
            // width of 100 with xScale -2 at 50 units per metre gives 100 * 2 / 2 / 50 = 2, a box
            // 4 metres wide.
            const double hw = box.width() * std::abs(obj.xScale) / 2 / scale_;
            const double hh = box.height() * std::abs(obj.yScale) / 2 / scale_;
            if (!(hw * 2 > kMinSide && hh * 2 > kMinSide && hw * hh * 4 > kMinArea) || !std::isfinite(hw * hh)) {
                leaveOut(i, "is a box with no area");
                continue;
            }
            b2PolygonShape shape;
            shape.SetAsBox(static_cast<float>(hw), static_cast<float>(hh), b2v(toWorld(centre)), 0);
            fd.shape = &shape;
            b2.CreateFixture(&fd);
        }
    }
}

// --- removing bodies ---------------------------------------------------------------------------

bool Physics::removeBody(DisplayObject& obj) {
    // A queued body is not in bodies_ yet. Detaching it is enough, since its queued work stops
    // when it finds the body no longer alive and takes it off this list itself.
    for (const auto& pending : pendingAdds_) {
        if (pending->object_.lock().get() != &obj || !pending->isAlive()) continue;
        detachBody(*pending);  // asked for and taken back within one step
        return true;
    }
    auto it = bodies_.find(&obj);
    if (it == bodies_.end()) return false;
    // This copy keeps the Body alive after the map entry is erased, because detachBody still works
    // on it.
    auto body = it->second;
    bodies_.erase(it);
    detachBody(*body);
    return true;
}

void Physics::detachBody(Body& body) {
    // A null physics_ marks a body that is already detached or never was attached, so a second
    // call does nothing.
    if (!body.physics_) return;
    b2Body* b = body.b2_;
    body.physics_ = nullptr;
    body.b2_ = nullptr;
    body.object_.reset();
    // Its joints go with it; Box2D frees them when it frees the body.
    std::vector<std::shared_ptr<Joint>> attached;
    // Collected into a separate list first, because detachJoint erases from joints_ and would
    // upset this loop. The copies also keep the joints alive until they are detached.
    for (const auto& j : joints_)
        if (j->a_.lock().get() == &body || j->b_.lock().get() == &body) attached.push_back(j);
    for (const auto& j : attached) {
        // jointGone ignores a joint whose pointer is zero, so Box2D's later destruction of it
        // cannot reach the Joint.
        if (j->b2_) j->b2_->GetUserData().pointer = 0;
        j->b2_ = nullptr;
        detachJoint(*j);
    }
    // A body detached while still queued has no Box2D body to destroy.
    if (!b) return;
    b->GetUserData().pointer = 0;  // from now on its contacts report nothing
    destroyLater(b);
}

void Physics::objectRemoved(DisplayObject& obj) {
    removeBody(obj);
    dropListenersOwnedBy(obj);
}

// Finds a body once its add has run; one still waiting in pendingAdds_ gives null.
std::shared_ptr<Body> Physics::bodyOf(const DisplayObject& obj) const {
    auto it = bodies_.find(&obj);
    return it == bodies_.end() ? nullptr : it->second;
}

// A null result makes the calling joint factory return an inert joint; the log line here tells
// which object lacked the body.
std::shared_ptr<Body> Physics::liveBodyOf(DisplayObject& obj, const char* what) const {
    auto body = bodyOf(obj);
    if (body && body->isAlive()) return body;
    logLine(std::string("physics: ") + what + " needs a body on " + describe(obj) + "; the joint does nothing");
    return nullptr;
}

// --- properties: settings read back as set (also before a queued change lands) -----------------------------------------------------------------------------------

std::shared_ptr<DisplayObject> Body::object() const { return physics_ ? object_.lock() : nullptr; }

BodyType Body::bodyType() const { return def_.type; }
void Body::setBodyType(BodyType t) {
    def_.type = t;
    change([t](b2Body& b) {
        b.SetType(toB2(t));
        // SetType recomputes the mass from the densities, so a body turned dynamic without density
        // would be left massless.
        ensureMass(b);
    });
}

bool Body::isSensor() const { return sensor_; }
void Body::setSensor(bool on) {
    sensor_ = on;
    // The definitions are changed too, so a body still waiting to be built gets the new setting.
    for (auto& f : def_.fixtures) f.isSensor = on;
    change([on](b2Body& b) {
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
    });
}

double Body::gravityScale() const { return def_.gravityScale; }
void Body::setGravityScale(double g) {
    def_.gravityScale = g;
    change([g](b2Body& b) { b.SetGravityScale(static_cast<float>(g)); });
}

double Body::linearDamping() const { return def_.linearDamping; }
void Body::setLinearDamping(double d) {
    // The clamped value is both stored and passed on, so the getter and the solver agree.
    def_.linearDamping = std::max(0.0, d);
    change([d = def_.linearDamping](b2Body& b) { b.SetLinearDamping(static_cast<float>(d)); });
}

double Body::angularDamping() const { return def_.angularDamping; }
void Body::setAngularDamping(double d) {
    def_.angularDamping = std::max(0.0, d);
    change([d = def_.angularDamping](b2Body& b) { b.SetAngularDamping(static_cast<float>(d)); });
}

bool Body::isFixedRotation() const { return def_.isFixedRotation; }
void Body::setFixedRotation(bool on) {
    def_.isFixedRotation = on;
    change([on](b2Body& b) {
        b.SetFixedRotation(on);
        // Box2D recomputes the mass when this flag changes, which would drop the 1 kg given to a
        // body without density.
        ensureMass(b);
    });
}

bool Body::isBullet() const { return def_.isBullet; }
void Body::setBullet(bool on) {
    def_.isBullet = on;
    change([on](b2Body& b) { b.SetBullet(on); });
}

bool Body::isSleepingAllowed() const { return def_.isSleepingAllowed; }
void Body::setSleepingAllowed(bool on) {
    def_.isSleepingAllowed = on;
    change([on](b2Body& b) { b.SetSleepingAllowed(on); });
}

// Asks Box2D and not def_, since the solver puts bodies to sleep and wakes them by itself.
bool Body::isAwake() const { return b2_ ? b2_->IsAwake() : false; }
void Body::setAwake(bool on) {
    change([on](b2Body& b) { b.SetAwake(on); });
}

bool Body::isActive() const { return isAlive() && def_.isActive; }
void Body::setActive(bool on) {
    def_.isActive = on;
    change([on](b2Body& b) { b.SetEnabled(on); });
}

Vec2 Body::linearVelocity() const {
    // detachBody clears b2_ and physics_ together, so this one test also covers the use of
    // physics_ below.
    if (!b2_) return {};
    const b2Vec2 v = b2_->GetLinearVelocity();
    return physics_->toContent(v.x, v.y);
}

void Body::setLinearVelocity(double vx, double vy) {
    // change() makes this test as well, but the conversion on the next line already needs
    // physics_.
    if (!physics_) return;
    const b2Vec2 v = b2v(physics_->toWorld({vx, vy}));
    change([v](b2Body& b) { b.SetLinearVelocity(v); });
}

double Body::angularVelocity() const { return b2_ ? toDegrees(b2_->GetAngularVelocity()) : 0; }
void Body::setAngularVelocity(double degreesPerSecond) {
    const auto w = static_cast<float>(toRadians(degreesPerSecond));
    change([w](b2Body& b) { b.SetAngularVelocity(w); });
}

// Only the point of application is converted from content coordinates; the force goes to Box2D as
// given. The final true wakes a sleeping body, which would otherwise ignore the force.
void Body::applyForce(double fx, double fy, double atX, double atY) {
    if (!physics_) return;
    const b2Vec2 f = b2v({fx, fy}), at = b2v(physics_->toWorld({atX, atY}));
    change([f, at](b2Body& b) { b.ApplyForce(f, at, true); });
}

void Body::applyLinearImpulse(double ix, double iy, double atX, double atY) {
    if (!physics_) return;
    const b2Vec2 i = b2v({ix, iy}), at = b2v(physics_->toWorld({atX, atY}));
    change([i, at](b2Body& b) { b.ApplyLinearImpulse(i, at, true); });
}

void Body::applyTorque(double torque) {
    change([t = static_cast<float>(torque)](b2Body& b) { b.ApplyTorque(t, true); });
}

void Body::applyAngularImpulse(double impulse) {
    change([i = static_cast<float>(impulse)](b2Body& b) { b.ApplyAngularImpulse(i, true); });
}

double Body::mass() const { return b2_ ? b2_->GetMass() : 0; }
void Body::resetMassData() {
    change([](b2Body& b) {
        b.ResetMassData();
        ensureMass(b);
    });
}

Vec2 Body::position() const {
    if (!b2_) return {};
    const b2Vec2 p = b2_->GetPosition();
    return physics_->toContent(p.x, p.y);
}

double Body::angle() const { return b2_ ? toDegrees(b2_->GetAngle()) : 0; }

}  // namespace engine
