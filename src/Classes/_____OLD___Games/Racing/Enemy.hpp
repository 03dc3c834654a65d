#pragma once
// An enemy car of the race: kind 2 keeps its lane, kind 3 changes lane once, when it is 0.3 of
// the screen down. Static bodies in the car's outline; onRemove takes it out of the race.
#include <memory>

#include "engine/Sheet.hpp"

namespace Classes::old_games::Racing {

inline constexpr const char* kEnemyName = "enemy";
inline constexpr const char* kRemoveEvent = "onRemove";

class Enemy : public engine::SheetImage {
public:
    static constexpr double ENEMY_SPEED = 3;  // units a frame
    using engine::SheetImage::SheetImage;

    static std::shared_ptr<Enemy> construct(int kind);

    int kind = 2;
    int slotIndex = 1, nextSlotIndex = 1;
    double nextX = 0;
    bool hasMoved = false;

    // The one lane decision.
    void move();
    void dispatchRemove();
};

}  // namespace Classes::old_games::Racing
