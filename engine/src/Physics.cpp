// The physics service: the world's life, the step, syncing bodies and objects, and reports.
#include <algorithm>

#include "PhysicsInternal.hpp"
#include "engine/Log.hpp"
#include "engine/Value.hpp"

namespace engine {
namespace {

constexpr int kMaxStepsPerFrame = 4;  // a long frame does not make the world run away

const char* phaseName(CollisionPhase p) {
    switch (p) {
        case CollisionPhase::Began: return "began";
        case CollisionPhase::Ended: return "ended";
        case CollisionPhase::Pre: return "pre";
    }
    return "";
}

bool sameTransform(const Affine& m, const Affine& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// The rotation part of a transform, in degrees: a = 0 and b = 1 give 90.
double angleOf(const Affine& m) { return toDegrees(std::atan2(m.b, m.a)); }

// The average of a contact's points, when it has any (sensor contacts have none).
bool contactPoint(b2Contact* c, b2Vec2& out) {
    const int n = c->GetManifold()->pointCount;
    if (n <= 0) return false;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    out = b2Vec2_zero;
    for (int i = 0; i < n; ++i) out += wm.points[i];
    out *= 1.0f / static_cast<float>(n);
    return true;
}

}  // namespace

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

BodyType fromB2(b2BodyType t) {
    switch (t) {
        case b2_staticBody: return BodyType::Static;
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_dynamicBody: return BodyType::Dynamic;
    }
    return BodyType::Dynamic;
}

// --- the Box2D world and its callbacks --------------------------------------------------------

Physics::World::World(Physics& o, Vec2 gravity) : owner(o), world(b2v(gravity)) {
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    // A default b2BodyDef makes a static body at the origin. It gets no fixture here, so it cannot
    // collide by itself.
    b2BodyDef def;
    ground = world.CreateBody(&def);
}

Physics::World::~World() {
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

void Physics::World::BeginContact(b2Contact* c) {
    Body* a = bodyOfFixture(c->GetFixtureA());
    Body* b = bodyOfFixture(c->GetFixtureB());
    // Fixtures without a Body behind them report nothing, and neither does a world that is being
    // torn down or is losing a body.
    if (!a || !b || owner.suppressReports_) return;
    // Reports wait until the step is over, so they share ownership of both bodies; deliver then
    // checks whether these are still alive.
    Report r{CollisionPhase::Began, a->shared_from_this(), b->shared_from_this(),
             elementOfFixture(c->GetFixtureA()), elementOfFixture(c->GetFixtureB()), false, {}};
    b2Vec2 p;
    if (contactPoint(c, p)) r.hasPoint = true, r.point = owner.toContent(p.x, p.y);
    owner.record(std::move(r));
}

void Physics::World::EndContact(b2Contact* c) {
    Body* a = bodyOfFixture(c->GetFixtureA());
    Body* b = bodyOfFixture(c->GetFixtureB());
    if (!a || !b || owner.suppressReports_) return;
    owner.record({CollisionPhase::Ended, a->shared_from_this(), b->shared_from_this(),
                  elementOfFixture(c->GetFixtureA()), elementOfFixture(c->GetFixtureB()), false, {}});
}

void Physics::World::PreSolve(b2Contact* c, const b2Manifold*) { owner.preSolve(c); }

void Physics::World::SayGoodbye(b2Joint* j) {
    // A body went and took this joint with it.
    owner.jointGone(j);
}

// --- life of the service and the world -----------------------------------------------------------

Physics::Physics(Runtime& rt) : runtime_(rt) {
    removalObserver_ = rt.addRemovalObserver([this](DisplayObject& obj) { objectRemoved(obj); });
    observing_ = true;
}

Physics::~Physics() { shutdown(); }

// May run twice, first by an explicit call and then from the destructor: observing_ keeps the
// observer from being removed again, and dropping an absent world does no harm.
void Physics::shutdown() {
    if (observing_) runtime_.removeRemovalObserver(removalObserver_);
    observing_ = false;
    if (isLocked()) {
        // Dropped from a handler inside the step: the runtime keeps us until the frame ends.
        perform([this] { dropWorld(); });
        // Returns before the clearing below, because work waiting in deferred_ still has to run
        // once the step is over.
        return;
    }
    dropWorld();
    deferred_.clear();
    pendingAdds_.clear();
}

Physics& physics(Runtime& rt) {
    if (auto* p = rt.service<Physics>()) return *p;
    return rt.addService(FramePhase::Physics, std::make_unique<Physics>(rt));
}

void Physics::start() {
    perform([this] {
        if (!world_) makeWorld();
        // Starting a paused world also resumes it, without the time left over from before the
        // pause. Starting a running world changes nothing.
        if (paused_) accumulatorMs_ = 0;
        paused_ = false;
    });
}

void Physics::pause() {
    // Without a world there is nothing to pause, so the flag stays false and a later start is not
    // affected.
    perform([this] { paused_ = world_ != nullptr; });
}

void Physics::resume() {
    perform([this] {
        if (!world_ || !paused_) return;
        paused_ = false;
        accumulatorMs_ = 0;
    });
}

void Physics::stop() {
    perform([this] { dropWorld(); });
}

bool Physics::isRunning() const { return world_ && !paused_; }
bool Physics::isPaused() const { return world_ && paused_; }
bool Physics::isLocked() const { return world_ && world_->world.IsLocked(); }

void Physics::setGravity(double gx, double gy) {
    if (!std::isfinite(gx) || !std::isfinite(gy)) {
        logLine("physics: gravity must be two finite numbers; kept as it was");
        return;
    }
    // Kept even when no world runs, so that makeWorld can use it. The lambda carries its own copy,
    // because dropWorld may reset gravity_ before a delayed call runs.
    gravity_ = {gx, gy};
    perform([this, g = gravity_] {
        if (world_) world_->world.SetGravity(b2v(g));
    });
}

void Physics::setScale(double unitsPerMetre) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(unitsPerMetre > 0) || !std::isfinite(unitsPerMetre)) {
        logLine("physics: the scale must be a positive number of units per metre; kept as it was");
        return;
    }
    // A running world's coordinates were converted with scale_, so changing that now would
    // misplace its bodies. makeWorld takes over nextScale_ when the next world is built.
    nextScale_ = unitsPerMetre;
    if (world_) {
        logLine("physics: a new scale applies from the next start; the running world keeps its own");
    } else {
        scale_ = unitsPerMetre;
    }
}

void Physics::makeWorld() {
    scale_ = nextScale_;
    world_ = std::make_unique<World>(*this, gravity_);
    // Gives each world its own number, by which delayed destruction can tell whether its raw Box2D
    // pointer still belongs to the current world.
    ++generation_;
    paused_ = false;
    accumulatorMs_ = 0;
}

void Physics::dropWorld() {
    // Bodies and joints may outlive the world through shared pointers held elsewhere. Their links
    // are cut before world_ is reset, so none is left pointing at freed Box2D objects.
    for (auto& body : order_) body->physics_ = nullptr, body->b2_ = nullptr, body->object_.reset();
    for (auto& joint : joints_) joint->physics_ = nullptr, joint->b2_ = nullptr;
    order_.clear();
    bodies_.clear();
    joints_.clear();
    reports_.clear();
    suppressReports_ = true;
    world_.reset();
    suppressReports_ = false;
    paused_ = false;
    accumulatorMs_ = 0;
    gravity_ = {0, kDefaultGravityY};  // gravity belongs to a world; the next starts afresh
}

void Physics::destroyLater(b2Body* body) {
    perform([this, body, gen = generation_] {
        // A dropped world has already freed its bodies, so the pointer is used only in the world
        // it came from. If generation_ was 1 when this was requested and a stop and start made it
        // 2, nothing is done.
        if (!world_ || gen != generation_) return;
        // DestroyBody ends the body's contacts, which calls EndContact at once, so the flag must
        // be set around exactly this call.
        suppressReports_ = true;  // a removal reports nothing to either side
        world_->world.DestroyBody(body);
        suppressReports_ = false;
    });
}

void Physics::destroyLater(b2Joint* joint) {
    perform([this, joint, gen = generation_] {
        // Box2D calls SayGoodbye for joints that go with a body, not for a joint destroyed
        // directly, so jointGone is not reached from here.
        if (world_ && gen == generation_) world_->world.DestroyJoint(joint);
    });
}

// --- the step ---------------------------------------------------------------------------------------

void Physics::step(double dtMs) {
    if (!world_) return;
    moveBodiesToObjects();  // also while paused, so that a paused world knows where things were put
    if (paused_) return;
    accumulatorMs_ += dtMs;
    // Time is spent in fixed steps and the rest is kept: 2.5 steps' worth runs two and leaves half
    // a step for the next frame. The small tolerance keeps rounding from delaying a step that is
    // due. world_ and paused_ are tested again each time because a handler may stop or pause the
    // world.
    for (int n = 0; world_ && !paused_ && accumulatorMs_ >= kStepMs - 1e-6; ++n) {
        if (n == kMaxStepsPerFrame) {
            // Drops the whole backlog, not just one step: a frame worth ten steps runs four and
            // forgets the other six, so the next frame does not start behind.
            accumulatorMs_ = 0;
            break;
        }
        accumulatorMs_ -= kStepMs;
        // Handlers of the previous step may have moved objects. The first step needs no second
        // sync, as one was done above.
        if (n > 0) moveBodiesToObjects();
        stepWorld();
    }
}

void Physics::stepWorld() {
    // The order matters. Delayed work runs once Box2D has unlocked the world, and it may drop the
    // world, hence the check before syncing. Reports come last, so handlers see objects where this
    // step put them.
    world_->world.Step(static_cast<float>(kStepMs / 1000.0), kVelocityIterations, kPositionIterations);
    runDeferred();
    if (world_) moveObjectsToBodies();
    deliverReports();
}

void Physics::runDeferred() {
    while (!deferred_.empty()) {
        // The list is moved out before it is run, since an operation may queue another; the outer
        // loop then picks that up.
        auto ops = std::move(deferred_);
        deferred_.clear();
        for (auto& op : ops) op();
    }
}

Affine Physics::parentTransform(const DisplayObject& obj) {
    return obj.parent() ? obj.parent()->contentTransform() : Affine{};
}

void Physics::moveBodiesToObjects() {
    // Dead bodies stay in order_ until this purge, which is why moveObjectsToBodies and snapshot
    // skip them on their own.
    std::erase_if(order_, [](const auto& b) { return !b->isAlive(); });
    std::vector<std::shared_ptr<Body>> orphans;
    for (const auto& body : order_) {
        auto obj = body->object_.lock();
        if (!obj || obj->isRemoved()) {
            orphans.push_back(body);  // the object died without leaving the tree
            continue;
        }
        moveBodyToObject(*body, *obj);
    }
    // Detached only after the loop, so that the walk over order_ is not disturbed. The map entry
    // is found by its body, because the object may no longer exist.
    for (auto& body : orphans) {
        std::erase_if(bodies_, [&](const auto& kv) { return kv.second == body; });
        detachBody(*body);
    }
}

void Physics::moveBodyToObject(Body& body, const DisplayObject& obj) {
    if (!body.b2_) return;
    const Affine parent = parentTransform(obj);
    const Body::Sync& s = body.synced_;
    // synced_ holds the values last exchanged with the body, so an exact match means nobody has
    // moved the object since. Without this test each frame would reset and wake resting bodies.
    // The parent's transform is compared too, so moving a group moves the bodies of the objects in
    // it.
    if (obj.x == s.x && obj.y == s.y && obj.rotation == s.rotation && sameTransform(parent, s.parent)) return;
    const Vec2 at = parent.apply(obj.x, obj.y);
    // Box2D wants the angle in the world, so the parent's is added: an object at 30 degrees in a
    // parent turned by 15 gets a body at 45.
    body.b2_->SetTransform(b2v(toWorld(at)), static_cast<float>(toRadians(obj.rotation + angleOf(parent))));
    wakeAround(*body.b2_);
    body.synced_ = {obj.x, obj.y, obj.rotation, parent};
}

// A moved static body does not wake what sleeps against it or hangs from it; this does.
void Physics::wakeAround(b2Body& moved) {
    if (moved.GetType() != b2_staticBody) {
        moved.SetAwake(true);
        return;
    }
    // Joints are followed separately, since a jointed body can be far outside the boxes queried
    // below.
    for (b2JointEdge* e = moved.GetJointList(); e; e = e->next) e->other->SetAwake(true);
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            // Returning true makes the query go on to the next overlapping fixture; false would
            // end it after the first.
            return true;
        }
    } waker;
    for (b2Fixture* f = moved.GetFixtureList(); f; f = f->GetNext())
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            world_->world.QueryAABB(&waker, f->GetAABB(child));
}

void Physics::moveObjectsToBodies() {
    for (const auto& body : order_) {
        b2Body* b = body->b2_;
        // A step does not move static or sleeping bodies. Skipping them leaves their objects'
        // values exactly as set, free of rounding from the conversion.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        auto obj = body->object_.lock();
        if (!obj) continue;
        const Affine parent = parentTransform(*obj);
        const b2Vec2 p = b->GetPosition();
        // Goes from world to content to the parent's own coordinates, the reverse of
        // moveBodyToObject. For the angle, 45 in the world less the parent's 15 gives 30.
        const Vec2 local = parent.inverse().apply(toContent(p.x, p.y));
        obj->x = local.x;
        obj->y = local.y;
        obj->rotation = toDegrees(b->GetAngle()) - angleOf(parent);
        // Records what was just written, so that the next moveBodiesToObjects does not take the
        // step's own movement for a change made by the user and push it back.
        body->synced_ = {obj->x, obj->y, obj->rotation, parent};
    }
}

// --- reports ------------------------------------------------------------------------------------

void Physics::record(Report r) { reports_.push_back(std::move(r)); }

void Physics::deliverReports() {
    // Handlers may add reports (a type change ends contacts); those are delivered in this pass.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        // A copy, because a handler that causes a new report can make reports_ reallocate. If a
        // handler stops the world, the list is emptied and the loop ends.
        Report r = reports_[i];
        deliver(r);
    }
    reports_.clear();
}

namespace {

CollisionEvent makeEvent(const char* name, CollisionPhase phase, std::shared_ptr<DisplayObject> self,
                         std::shared_ptr<DisplayObject> other, int element, int otherElement, bool hasPoint,
                         Vec2 point) {
    CollisionEvent ev(name);
    ev.phase = phase;
    ev.object = std::move(self);
    ev.other = std::move(other);
    ev.element = element;
    ev.otherElement = otherElement;
    ev.hasPoint = hasPoint;
    ev.fields()["phase"] = phaseName(phase);
    ev.fields()["element"] = element;
    ev.fields()["otherElement"] = otherElement;
    // The "x" and "y" fields exist only when there is a contact point, so handlers must test
    // hasPoint first; ended contacts and sensors have none.
    if (hasPoint) {
        ev.x = point.x;
        ev.y = point.y;
        ev.fields()["x"] = point.x;
        ev.fields()["y"] = point.y;
    }
    return ev;
}

}  // namespace

void Physics::dispatchTo(const std::shared_ptr<DisplayObject>& obj, CollisionEvent& ev) {
    ev.target = obj.get();
    obj->dispatchEvent(ev);
}

bool Physics::hasGlobal(bool pre) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [pre](const auto& l) { return l.pre == pre && !l.removed && !l.owner.lapsed(); });
}

void Physics::callGlobal(CollisionEvent& ev, bool pre) {
    // While the depth is above zero, compactGlobal leaves removed entries in place, since erasing
    // them would shift the indices of this loop or of an outer one. Only the outermost call cleans
    // up.
    ++dispatchDepth_;
    const std::size_t n = listeners_.size();  // listeners added meanwhile wait for the next report
    for (std::size_t i = 0; i < n; ++i) {
        if (listeners_[i].removed || listeners_[i].pre != pre) continue;
        std::shared_ptr<EventTarget> owner;
        if (!listeners_[i].owner.admits(owner)) {
            listeners_[i].removed = true;  // its owner went without being removed
            continue;
        }
        // Called through a copy, because the handler may add a listener and so move the vector's
        // elements.
        auto fn = listeners_[i].fn;
        fn(ev);
    }
    --dispatchDepth_;
    compactGlobal();
}

void Physics::dropListenersOwnedBy(const DisplayObject& owner) {
    for (auto& l : listeners_)
        if (l.owner.is(&owner)) l.removed = true;
    compactGlobal();
}

void Physics::compactGlobal() {
    if (dispatchDepth_ == 0) std::erase_if(listeners_, [](const auto& l) { return l.removed; });
}

void Physics::deliver(Report& r) {
    // Tested again after each object's handler, since one may remove a body; the remaining
    // receivers then hear nothing of this contact.
    const auto live = [&r] { return r.a->isAlive() && r.b->isAlive(); };
    if (!live()) return;
    auto objA = r.a->object(), objB = r.b->object();
    if (!objA || !objB) return;
    if (objA->hasEventListener(kCollisionEvent)) {
        CollisionEvent ev = makeEvent(kCollisionEvent, r.phase, objA, objB, r.elementA, r.elementB, r.hasPoint, r.point);
        dispatchTo(objA, ev);
        if (!live()) return;
    }
    if (objB->hasEventListener(kCollisionEvent)) {
        // Each receiver gets a new event seen from its own side, so objects and elements are
        // swapped here. Global listeners get the order of the first event.
        CollisionEvent ev = makeEvent(kCollisionEvent, r.phase, objB, objA, r.elementB, r.elementA, r.hasPoint, r.point);
        dispatchTo(objB, ev);
        if (!live()) return;
    }
    if (hasGlobal(false)) {
        CollisionEvent ev = makeEvent(kCollisionEvent, r.phase, objA, objB, r.elementA, r.elementB, r.hasPoint, r.point);
        callGlobal(ev, false);
    }
}

void Physics::preSolve(b2Contact* c) {
    Body* rawA = bodyOfFixture(c->GetFixtureA());
    Body* rawB = bodyOfFixture(c->GetFixtureB());
    if (!rawA || !rawB) {
        c->SetEnabled(false);  // one side was removed during this step: it no longer pushes
        return;
    }
    // Handlers run inside the step and may drop the last outside reference to a body or object, so
    // both are held until the end of this call.
    auto a = rawA->shared_from_this(), b = rawB->shared_from_this();
    auto objA = a->object(), objB = b->object();
    if (!objA || !objB) return;
    const bool toA = objA->hasEventListener(kPreCollisionEvent), toB = objB->hasEventListener(kPreCollisionEvent);
    const bool toAll = hasGlobal(true);
    // Box2D asks this for touching contacts on each step, so the events are built only when
    // somebody listens.
    if (!toA && !toB && !toAll) return;

    // Lives on the stack: the pointer put into the events is good only during the handlers, which
    // must not keep it.
    ContactHandle handle;
    handle.contact_ = c;
    b2Vec2 p;
    const bool hasPoint = contactPoint(c, p);
    const Vec2 point = hasPoint ? toContent(p.x, p.y) : Vec2{};
    const int ea = elementOfFixture(c->GetFixtureA()), eb = elementOfFixture(c->GetFixtureB());
    const auto live = [&] { return a->isAlive() && b->isAlive(); };
    const auto send = [&](const std::shared_ptr<DisplayObject>& self, const std::shared_ptr<DisplayObject>& other,
                          int e1, int e2, bool global) {
        CollisionEvent ev = makeEvent(kPreCollisionEvent, CollisionPhase::Pre, self, other, e1, e2, hasPoint, point);
        ev.contact = &handle;
        if (global) {
            callGlobal(ev, true);
        } else {
            dispatchTo(self, ev);
        }
    };
    if (toA) send(objA, objB, ea, eb, false);
    if (toB && live()) send(objB, objA, eb, ea, false);
    if (toAll && live()) send(objA, objB, ea, eb, true);
    // A body removed by one of these handlers cannot leave the locked world yet, so its contact is
    // switched off for the current step.
    if (!live()) c->SetEnabled(false);
}

ListenerId Physics::addGlobal(GlobalListener l) {
    l.id = nextListener_++;
    listeners_.push_back(std::move(l));
    return listeners_.back().id;
}

ListenerId Physics::addCollisionListener(CollisionHandler fn) { return addGlobal({0, false, std::move(fn), false}); }

ListenerId Physics::addPreCollisionListener(CollisionHandler fn) { return addGlobal({0, true, std::move(fn), false}); }

ListenerId Physics::addCollisionListener(DisplayObject& owner, CollisionHandler fn) {
    GlobalListener l{0, false, std::move(fn), false};
    // addGlobal replaces the leading 0 with the real id. When bind refuses the owner, nothing is
    // registered and the caller gets 0.
    return l.owner.bind(owner, "collision listener") ? addGlobal(std::move(l)) : 0;
}

ListenerId Physics::addPreCollisionListener(DisplayObject& owner, CollisionHandler fn) {
    GlobalListener l{0, true, std::move(fn), false};
    return l.owner.bind(owner, "pre-collision listener") ? addGlobal(std::move(l)) : 0;
}

void Physics::removeListener(ListenerId id) {
    // Marks first and erases through compactGlobal, so a handler can remove itself or another
    // listener during a dispatch. An unknown id changes nothing.
    for (auto& l : listeners_)
        if (l.id == id) l.removed = true;
    compactGlobal();
}

namespace {

EventHandler typed(CollisionHandler fn) {
    return [fn = std::move(fn)](Event& e) {
        // Adapts a collision handler to the general event interface; an event of another type
        // under the same name is ignored.
        if (auto* c = dynamic_cast<CollisionEvent*>(&e)) fn(*c);
        return false;
    };
}

}  // namespace

ListenerId onCollision(DisplayObject& obj, CollisionHandler fn) {
    return obj.addEventListener(kCollisionEvent, typed(std::move(fn)));
}

ListenerId onPreCollision(DisplayObject& obj, CollisionHandler fn) {
    return obj.addEventListener(kPreCollisionEvent, typed(std::move(fn)));
}

ListenerId onCollision(DisplayObject& obj, DisplayObject& owner, CollisionHandler fn) {
    return obj.addEventListener(kCollisionEvent, owner, typed(std::move(fn)));
}

ListenerId onPreCollision(DisplayObject& obj, DisplayObject& owner, CollisionHandler fn) {
    return obj.addEventListener(kPreCollisionEvent, owner, typed(std::move(fn)));
}

void ContactHandle::setEnabled(bool on) {
    // Box2D enables a contact again each time it updates it, so switching it off lasts for one
    // step and must be repeated in each pre-collision event.
    if (contact_) contact_->SetEnabled(on);
}

bool ContactHandle::isEnabled() const { return contact_ && contact_->IsEnabled(); }

// --- debugging ------------------------------------------------------------------------------------

std::vector<BodySnapshot> Physics::snapshot() const {
    std::vector<BodySnapshot> out;
    for (const auto& body : order_) {
        if (!body->isAlive() || !body->b2_) continue;
        const Vec2 at = body->position();
        out.push_back({body->object(), body->bodyType(), at.x, at.y, body->angle(), body->isAwake()});
    }
    return out;
}

std::vector<std::shared_ptr<DisplayObject>> Physics::objectsAt(double x, double y) const {
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::vector<Body*> hits;
        bool ReportFixture(b2Fixture* f) override {
            Body* b = bodyOfFixture(f);
            // The box query only finds candidates, so TestPoint checks the real shape. The search
            // through hits lists a body once even if several of its fixtures cover the point.
            if (b && f->TestPoint(point) && std::find(hits.begin(), hits.end(), b) == hits.end()) hits.push_back(b);
            return true;
        }
    };
    std::vector<std::shared_ptr<DisplayObject>> out;
    if (!world_) return out;
    Query q;
    q.point = b2v(toWorld({x, y}));
    b2AABB box;
    // A tiny box around the point, in Box2D's metres, because QueryAABB takes an area and not a
    // point.
    box.lowerBound = q.point - b2Vec2(0.001f, 0.001f);
    box.upperBound = q.point + b2Vec2(0.001f, 0.001f);
    world_->world.QueryAABB(&q, box);
    for (Body* b : q.hits)
        if (auto obj = b->object()) out.push_back(std::move(obj));
    return out;
}

}  // namespace engine
