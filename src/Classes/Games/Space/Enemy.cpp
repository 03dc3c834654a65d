/*
 * Builds one object of space with its body and settles what its contacts do. The sort chooses the
 * body and the name, and it is by that name that the rocket and the other objects recognise it.
 * Only the dynamic sorts listen for contacts here; a star leaves the answer to the rocket. The way
 * down is not the body's work: EnemyManager::update() changes y.
 */
#include "Classes/Games/Space/Enemy.hpp"

#include "Assets/Images/Games/Space/Space.hpp"
#include "Assets/Images/Games/Space/car.hpp"
#include "Classes/Games/RiverRide/Road.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Space {

std::shared_ptr<Enemy> Enemy::construct(int kind, Sort sort, const std::string& frame, engine::Group* parent) {
    [[maybe_unused]] const auto car = Assets::Images::Games::Space::car::physicsData(0.5);  // loaded, used by no body
    auto object = Assets::Images::Games::Space::Space().image<Enemy>(parent, frame);
    object->kind = kind;
    // y lies near the top edge, 14 below it for a picture 200 high, so the manager's height limits
    // are measured there.
    KitParts::setAnchor(*object, 0.5, 0.07);
    if (sort == Sort::Planet) object->xScale = object->yScale = 2;
    engine::Physics& world = engine::physics(engine::rt());
    const engine::FixtureDef box{.density = 0.1, .friction = 0, .bounce = 0};
    if (sort == Sort::PowerStar) {
        object->name = kStarName;
        world.addBody(*object, {.type = engine::BodyType::Static, .fixtures = {box}, .isFixedRotation = true});
    } else {
        object->name = RiverRide::kEnemyName;
        // Without gravity scale 0 the world's gravity would add to the manager's steps; the
        // shield's kick sets it to 1.
        world.addBody(*object, {.type = engine::BodyType::Dynamic, .fixtures = {box}, .gravityScale = 0, .isFixedRotation = true});
        engine::onPreCollision(*object, [o = object.get()](engine::CollisionEvent& e) { o->onContact(e); });
    }
    return object;
}

void Enemy::onContact(engine::CollisionEvent& e) {
    if (!e.other) return;
    const std::string& other = e.other->name;
    if (other == "shield") {
        // Kicked sideways and up, then it falls under the world's gravity.
        const double d = engine::rt().random().range(1, 10) < 5 ? 1 : -1;
        if (auto body = engine::physics(engine::rt()).bodyOf(*this)) {
            body->applyLinearImpulse(2 * d, -2, x, y);
            body->setGravityScale(1);
        }
        Sound::play("obs-kick");
    } else if (other == RiverRide::kLeftWallName || other == RiverRide::kRightWallName || other == RiverRide::kEnemyName) {
        // Switched off before the collision is resolved, so neither side is pushed.
        if (e.contact) e.contact->setEnabled(false);
    }
}

void Enemy::move() {
    if (kind == 3) Sound::play(nextX < x ? "moving-sideways-Right" : "moving-sideways-Left");
    engine::TweenOptions slide;
    slide.time = 500;
    slide.easing = engine::easing::outQuad;
    slide.set("x", nextX);
    engine::rt().tweens().to(self(), std::move(slide));
    // Set as the slide starts, not 500 ms later at its end. Nothing here reads it, so a second
    // call starts another slide.
    hasMoved = true;
}

}  // namespace Classes::Games::Space
