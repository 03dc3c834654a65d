#pragma once
// The obstacles of the river: spawned at the start and then every 400 to 1200 ms while fewer
// than eight were seen at the last update, each in one of four slots across and below the
// screen (the slots taken in a shuffled order), moved with the water and taken away above it.
#include <memory>
#include <vector>

#include "Classes/Games/RiverRide/Enemy.hpp"
#include "engine/Display.hpp"

namespace Classes::Games::RiverRide {

class EnemyManager : public engine::Group {
public:
    static constexpr int kMostSeenForASpawn = 7;

    // The offset has no effect in the river (the road passes 10).
    static std::shared_ptr<EnemyManager> construct(double offset);

    virtual void update(double speed);
    // One obstacle now, when the last update saw few enough; the next wait is not started.
    virtual void spawn();

    const std::vector<std::shared_ptr<Enemy>>& live() const { return live_; }
    int lastCount() const { return count_; }
    const std::vector<int>& slotOrder() const { return slots_; }
    int lastSlot() const { return slots_[cursor_ - 1]; }

protected:
    // Starts spawning: one now and one after every wait.
    void begin();
    // The next slot (1 to 4): the cursor moves on, and a fresh shuffle begins after the fourth.
    int nextSlot();
    // Takes an obstacle into the live set, with the handler that removes it.
    void adopt(const std::shared_ptr<Enemy>& enemy);
    void removeEnemy(Enemy& enemy);
    // The wait before the next spawn, in ms.
    virtual double nextWaitMs();
    void scheduleSpawn();

    double offset_ = 0;
    std::vector<std::shared_ptr<Enemy>> live_;
    int count_ = 0;

private:
    std::vector<int> slots_{1, 2, 3, 4};
    int cursor_ = 1;
};

}  // namespace Classes::Games::RiverRide
