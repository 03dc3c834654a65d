/*
 * Makes an obstacle's picture and its static body, and turns a removal request into an event, so
 * that the obstacle needs no knowledge of its owner.
 */
#include "Classes/Games/RiverRide/Enemy.hpp"

#include "Assets/Images/Games/RiverRide/RiverRide.hpp"
#include "Classes/Games/RiverRide/RiverObs.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::RiverRide {

std::shared_ptr<Enemy> Enemy::construct(int kind, const std::string& frame, engine::Group* parent) {
    auto enemy = Assets::Images::Games::RiverRide::RiverRide().image<Enemy>(parent, frame);
    enemy->kind = kind;
    KitParts::setAnchor(*enemy, 0.5, 0.07);
    // Picture and shape are looked up by the same frame name, so a new frame needs a shape too.
    engine::physics(engine::rt()).addBody(*enemy, {.type = engine::BodyType::Static, .fixtures = RiverObs::physicsData(0.5).get(frame)});
    enemy->name = kEnemyName;
    return enemy;
}

void Enemy::dispatchRemove() { dispatchEvent(kRemoveEvent); }

}  // namespace Classes::Games::RiverRide
