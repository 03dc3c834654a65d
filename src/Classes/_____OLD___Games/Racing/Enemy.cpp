/*
 * Builds enemy cars as sheet pictures with static bodies and carries out their lane change and
 * removal request. The change reads nextX, which EnemyManager sets after construct; removal is
 * only announced here, and the manager's listener does the dropping.
 */
#include "Classes/_____OLD___Games/Racing/Enemy.hpp"

#include <string>

#include "Assets/Images/Games/racing/Racing.hpp"
#include "Assets/Images/Games/racing/car.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Racing {

std::shared_ptr<Enemy> Enemy::construct(int kind) {
    auto car = Assets::Images::Games::racing::Racing().image<Enemy>(nullptr, "car" + std::to_string(kind));
    car->kind = kind;
    car->name = kEnemyName;
    KitParts::setAnchor(*car, 0.5, 0.07);
    engine::physics(engine::rt())
        .addBody(*car, {.type = engine::BodyType::Static,
                        .fixtures = Assets::Images::Games::racing::car::physicsData(0.5).get("car1"),
                        .isFixedRotation = true});
    return car;
}

void Enemy::move() {
    // Set for kind 2 as well, so the manager asks each car only once.
    hasMoved = true;
    if (kind != 3) return;
    // Named after the other side, as the game always played them.
    Sound::play(nextX < x ? "moving-sideways-Right" : "moving-sideways-Left");
    // Only x is tweened; y stays with EnemyManager::update, so the car keeps its course along the
    // road.
    engine::TweenOptions o;
    o.time = 500;
    o.easing = engine::easing::outQuad;
    o.set("x", nextX);
    engine::rt().tweens().to(self(), std::move(o));
}

void Enemy::dispatchRemove() {
    engine::Event e(kRemoveEvent);
    dispatchEvent(e);
}

}  // namespace Classes::old_games::Racing
