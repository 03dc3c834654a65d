#pragma once
// The enemy spawner of the race: an attempt at once and every 3000 ms after (a wait on its own
// group, which the game's pause does not hold), at most three cars alive and none while one
// is still near the top; each frame the cars move by the speed less their own.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/Racing/Enemy.hpp"
#include "engine/Display.hpp"

namespace Classes::old_games::Racing {

class EnemyManager : public engine::Group {
public:
    static constexpr double kSpawnMs = 3000;
    static std::shared_ptr<EnemyManager> construct(double offset);

    void update(double speed);
    // One car of `kind` in `slot` (1 to 3) heading for `nextSlot`, at y: what an attempt adds.
    std::shared_ptr<Enemy> addEnemy(int kind, int slot, int nextSlot, double y);
    const std::vector<std::shared_ptr<Enemy>>& alive() const { return enemies_; }
    double laneX(int slot) const { return offset_ + (slot - 1) * 100 + 50; }

private:
    void spawnAttempt();
    bool mayspawn() const;
    void drop(const Enemy* enemy);

    double offset_ = 0;
    std::vector<std::shared_ptr<Enemy>> enemies_;
};

}  // namespace Classes::old_games::Racing
