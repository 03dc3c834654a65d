#pragma once
// Private parts of the physics service shared by its sources.
#include <box2d/box2d.h>

#include <cmath>
#include <utility>

#include "engine/Physics.hpp"

namespace engine {

inline constexpr double kDegreesPerRadian = 180.0 / M_PI;

inline b2Vec2 b2v(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline double toRadians(double degrees) { return degrees / kDegreesPerRadian; }
inline double toDegrees(double radians) { return radians * kDegreesPerRadian; }

b2BodyType toB2(BodyType t);
BodyType fromB2(b2BodyType t);

// One began or ended contact between two fixtures, kept until the step is over.
struct Physics::Report {
    CollisionPhase phase;
    std::shared_ptr<Body> a, b;
    int elementA, elementB;
    bool hasPoint;
    Vec2 point;  // content coordinates
};

struct Physics::World : b2ContactListener, b2DestructionListener {
    explicit World(Physics& owner, Vec2 gravity);
    ~World() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    Physics& owner;
    b2World world;
    b2Body* ground;  // the fixed end of touch joints
};

// The Body behind a fixture; null for the ground.
inline Body* bodyOfFixture(b2Fixture* f) {
    return reinterpret_cast<Body*>(f->GetBody()->GetUserData().pointer);
}
inline int elementOfFixture(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer); }

template <class Op>
void Physics::perform(Op op) {
    if (isLocked()) {
        deferred_.emplace_back(std::move(op));
    } else {
        op();
    }
}

template <class Op>
void Body::change(Op op) {
    if (!physics_) return;
    physics_->perform([self = shared_from_this(), op = std::move(op)]() mutable {
        if (self->b2_) op(*self->b2_);
    });
}

template <class Op>
void Joint::change(Op op) {
    if (!physics_) return;
    physics_->perform([self = shared_from_this(), op = std::move(op)]() mutable {
        if (self->b2_) op(*self->b2_);
    });
}

}  // namespace engine
