/*
 * Decides when an enemy car appears and in which lane, moves the living ones, and drops them below
 * the screen or on their onRemove. The list enemies_ joins these jobs: the spawn check reads it,
 * addEnemy and drop change it. Each attempt sets the wait for the next, so construct starts the
 * chain just once.
 */
#include "Classes/_____OLD___Games/Racing/EnemyManager.hpp"

#include <algorithm>

#include "Classes/Games/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Racing {
namespace {

constexpr double kTopGate = 250, kSpawnY = -100, kBelowScreen = 100, kTurnAt = 0.3;
constexpr std::size_t kMostAlive = 2;  // an attempt goes on with at most this many alive

long long randomIn(double lo, double hi) { return engine::rt().random().range(lo, hi); }

}  // namespace

std::shared_ptr<EnemyManager> EnemyManager::construct(double offset) {
    auto manager = std::make_shared<EnemyManager>();
    engine::placeNew(manager, nullptr);
    manager->offset_ = offset;
    manager->spawnAttempt();
    return manager;
}

bool EnemyManager::mayspawn() const {
    if (enemies_.size() > kMostAlive) return false;
    // With no car alive all_of is true, so the attempt made in construct adds a car.
    return std::all_of(enemies_.begin(), enemies_.end(), [](const auto& e) { return e->y > kTopGate; });
}

void EnemyManager::spawnAttempt() {
    if (mayspawn()) {
        const int kind = randomIn(1, 10) < 4 ? 3 : 2;
        const int slot = static_cast<int>(randomIn(1, 3));
        // From the middle lane the next is either side, from a side only the middle, so a change
        // crosses one lane at most.
        const int next = slot == 2 ? (randomIn(1, 10) < 5 ? 1 : 3) : 2;
        addEnemy(kind, slot, next, kSpawnY);
    }
    Classes::Games::waitOn(selfAs<EnemyManager>(), kSpawnMs, [](EnemyManager& m) { m.spawnAttempt(); });
}

std::shared_ptr<Enemy> EnemyManager::addEnemy(int kind, int slot, int nextSlot, double y) {
    auto enemy = Enemy::construct(kind);
    enemy->slotIndex = slot;
    enemy->nextSlotIndex = nextSlot;
    enemy->nextX = laneX(nextSlot);
    enemy->x = laneX(slot);
    enemy->y = y;
    insert(enemy);
    enemies_.push_back(enemy);
    // A raw pointer, as a shared one would make the car own itself through its listener.
    enemy->addEventListener(kRemoveEvent, [this, e = enemy.get()](engine::Event&) {
        drop(e);
        return false;
    });
    return enemy;
}

void EnemyManager::drop(const Enemy* enemy) {
    auto it = std::find_if(enemies_.begin(), enemies_.end(), [enemy](const auto& e) { return e.get() == enemy; });
    // A car already dropped is not found, so a repeated onRemove does nothing.
    if (it == enemies_.end()) return;
    const std::shared_ptr<Enemy> keep = *it;  // alive until its removal is over
    enemies_.erase(it);
    keep->removeSelf();
}

void EnemyManager::update(double speed) {
    const double H = engine::rt().content().height;
    // Walks a copy, since drop erases from enemies_.
    for (const std::shared_ptr<Enemy>& enemy : std::vector<std::shared_ptr<Enemy>>(enemies_)) {
        if (enemy->y > H + kBelowScreen) {
            drop(enemy.get());
            continue;
        }
        if (enemy->y > kTurnAt * H && !enemy->hasMoved) enemy->move();
        // At speed 5 a car comes down 2 units a frame; at 0.1 it moves up 2.9, pulling away from
        // the slow player.
        enemy->y += speed - Enemy::ENEMY_SPEED;
    }
}

}  // namespace Classes::old_games::Racing
