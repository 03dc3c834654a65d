/*
 * Runs two independent flows over one live set: a chain of waits that adds obstacles, and a
 * per-frame update that moves them and drops those past the top. They meet in the count, which the
 * update writes and the next spawn reads.
 */
#include "Classes/Games/RiverRide/EnemyManager.hpp"

#include <algorithm>
#include <string>

#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::RiverRide {
namespace {

constexpr double kGoneAbove = -100;

}  // namespace

std::shared_ptr<EnemyManager> EnemyManager::construct(double offset) {
    auto manager = std::make_shared<EnemyManager>();
    engine::placeNew(manager, nullptr);
    manager->offset_ = offset;
    manager->begin();
    return manager;
}

void EnemyManager::begin() {
    spawn();
    scheduleSpawn();
}

double EnemyManager::nextWaitMs() { return static_cast<double>(engine::rt().random().range(400, 1200)); }

void EnemyManager::scheduleSpawn() {
    // A wait on the group, untagged: a pause of every tween holds it, the scene's hide ends it.
    engine::TweenOptions wait;
    wait.time = nextWaitMs();
    wait.onComplete = [this] {
        // The next wait starts even when spawn declines, so spawning picks up again once the count
        // has dropped.
        spawn();
        scheduleSpawn();
    };
    engine::rt().tweens().to(self(), std::move(wait));
}

int EnemyManager::nextSlot() {
    // The cursor moves before it is read and starts at 1, so the first three calls give 2, 3 and
    // 4, and the fourth shuffles.
    if (++cursor_ > static_cast<int>(slots_.size())) {
        utils::tableShuffle(slots_);
        cursor_ = 1;
    }
    return slots_[cursor_ - 1];
}

void EnemyManager::spawn() {
    if (count_ > kMostSeenForASpawn) return;
    engine::Random& random = engine::rt().random();
    const engine::ContentArea& area = engine::rt().content();
    const double W = area.width, H = area.height;
    const bool rock = random.range(1, 100) < 50;
    const std::string frame = rock ? "obs" + std::to_string(random.range(1, 6)) : "boat" + std::to_string(random.range(1, 4));
    const int kind = random.range(1, 10) <= 6 ? 3 : 2;
    auto enemy = Enemy::construct(kind, frame, this);
    const int k = nextSlot();
    // Slot 1 gives x from about 0.19 W to 0.36 W, slot 4 from 0.3 W to W; y is always below H.
    enemy->x = 0.15 * W + k * random.range(0.15 * W, 0.85 * W) * 0.25;
    enemy->y = H + k * random.range(H + 100, 2 * H) * 0.25;
    adopt(enemy);
}

void EnemyManager::adopt(const std::shared_ptr<Enemy>& enemy) {
    live_.push_back(enemy);
    enemy->addEventListener(kRemoveEvent, *this, [this, e = enemy.get()](engine::Event&) {
        removeEnemy(*e);
        return true;
    });
}

void EnemyManager::removeEnemy(Enemy& enemy) {
    std::erase_if(live_, [&](const auto& e) { return e.get() == &enemy; });
    enemy.removeSelf();
}

// With no speed of its own, an obstacle rises 3 units at speed 1.5 and sinks 2 at speed -1.
void EnemyManager::update(double speed) {
    count_ = 0;
    // The copy also shares ownership, so an obstacle outlives its own removal handler.
    const auto visiting = live_;  // removals change the live set
    for (const auto& enemy : visiting) {
        if (enemy->y < kGoneAbove)
            enemy->dispatchRemove();
        else
            enemy->y += enemy->enemySpeed - 2 * speed;
        ++count_;
    }
}

}  // namespace Classes::Games::RiverRide
