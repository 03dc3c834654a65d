#pragma once
// A space object: a man-made thing or a planet (drawn at twice its size) with a dynamic body that
// passes through the walls and through other objects and is kicked away by the active shield, or
// a power star with a static body. Each comes down at the ride's speed less its own.
#include <memory>
#include <string>

#include "Classes/Games/RiverRide/Enemy.hpp"
#include "engine/Physics.hpp"

namespace Classes::Games::Space {

inline constexpr const char* kStarName = "star";

class Enemy : public RiverRide::Enemy {
public:
    using RiverRide::Enemy::Enemy;

    enum class Sort { ManMade, Planet, PowerStar };
    // An object of `frame` in `parent`; `kind` is what `move` reads.
    static std::shared_ptr<Enemy> construct(int kind, Sort sort, const std::string& frame, engine::Group* parent);

    // Slides to the next lane; no live path calls it.
    void move();

    int slotIndex = 0, nextSlotIndex = 0;
    double nextX = 0;
    bool hasMoved = false;

private:
    void onContact(engine::CollisionEvent& e);
};

}  // namespace Classes::Games::Space
