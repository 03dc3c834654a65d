#pragma once
// The objects of space: spawned at the start and then every 300 to 900 ms while the last update
// saw at most two and every object was below y 250, each in one of three lanes above the screen;
// they come down at the ride's speed less their own and go below the screen.
#include <memory>

#include "Classes/Games/RiverRide/EnemyManager.hpp"
#include "Classes/Games/Space/Enemy.hpp"

namespace Classes::Games::Space {

class EnemyManager : public RiverRide::EnemyManager {
public:
    static constexpr int kMostSeenForASpawn = 2;
    static constexpr double kSpawnBelow = 250;

    // The offset is the walls' inner edge; the lanes start from it.
    static std::shared_ptr<EnemyManager> construct(double offset);

    void update(double speed) override;
    void spawn() override;

    double topmost() const { return topmost_; }

protected:
    double nextWaitMs() override;

private:
    double topmost_ = 10000;
};

}  // namespace Classes::Games::Space
