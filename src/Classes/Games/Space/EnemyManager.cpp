/*
 * Chooses when an object appears, what it is and in which lane, and brings the live ones down.
 * update() counts the objects and finds the highest afresh each time, and spawn() goes by these
 * two values, so it judges the field as the last update saw it.
 */
#include "Classes/Games/Space/EnemyManager.hpp"

#include <algorithm>
#include <string>

#include "engine/Runtime.hpp"

namespace Classes::Games::Space {
namespace {

constexpr double kLaneShare = 0.33, kLaneInset = 50, kStartY = -100, kGoneBelow = 100;

}  // namespace

std::shared_ptr<EnemyManager> EnemyManager::construct(double offset) {
    auto manager = std::make_shared<EnemyManager>();
    engine::placeNew(manager, nullptr);
    // Set before begin(), since spawn() reckons the lanes from it.
    manager->offset_ = offset;
    manager->begin();
    return manager;
}

double EnemyManager::nextWaitMs() { return static_cast<double>(engine::rt().random().range(300, 900)); }

void EnemyManager::spawn() {
    if (count_ > kMostSeenForASpawn || topmost_ <= kSpawnBelow) return;
    engine::Random& random = engine::rt().random();
    const double W = engine::rt().content().width;
    const long long r = random.range(1, 100);
    Enemy::Sort sort;
    std::string frame;
    double speed;
    // Out of 100 draws 29 are man-made things, 45 planets and 26 stars.
    if (r < 30) {
        sort = Enemy::Sort::ManMade, frame = "o-manmade" + std::to_string(random.range(1, 4));
        speed = static_cast<double>(random.range(1.5, 2.5));
    } else if (r < 75) {
        sort = Enemy::Sort::Planet, frame = "o-planet" + std::to_string(random.range(1, 6));
        speed = static_cast<double>(random.range(5, 10)) / 10;
    } else {
        sort = Enemy::Sort::PowerStar, frame = "power_star", speed = 0.5;
    }
    auto object = Enemy::construct(random.range(1, 10) <= 6 ? 3 : 2, sort, frame, this);
    object->enemySpeed = speed;
    object->slotIndex = static_cast<int>(random.range(1, 3));
    const double lane = object->slotIndex - 1;
    // With W 1000 and an offset of 40 the lanes stand at x 90, 420 and 750.
    object->x = offset_ + lane * kLaneShare * W + kLaneInset;
    object->y = kStartY;
    // For `move`: the next lane, from the middle one either side, from a side one the middle.
    object->nextSlotIndex = object->slotIndex == 2 ? (random.range(1, 10) <= 4 ? 1 : 3) : 2;
    object->nextX = offset_ + (object->nextSlotIndex - 1) * 100 + kLaneInset;
    adopt(object);
}

void EnemyManager::update(double speed) {
    const double H = engine::rt().content().height;
    count_ = 0;
    // Above kSpawnBelow, so an empty field does not hold back a spawn.
    topmost_ = 1000;
    // A copy, so a removal during the loop cannot upset it.
    const auto visiting = live_;
    for (const auto& object : visiting) {
        topmost_ = std::min(topmost_, object->y);
        if (object->y > H + kGoneBelow)
            object->dispatchRemove();
        else
            object->y += speed - object->enemySpeed;
        ++count_;
    }
}

}  // namespace Classes::Games::Space
