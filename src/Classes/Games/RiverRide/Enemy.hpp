#pragma once
// An obstacle of the river: a rock or a boat of the sheet, with a static body of its RiverObs
// shape, named "enemy" for the boat's contact rules. It drifts up with the water; the manager
// moves it and takes it away once it is above the screen.
#include <memory>
#include <string>

#include "engine/Sheet.hpp"

namespace Classes::Games::RiverRide {

inline constexpr const char* kRemoveEvent = "onRemove";
inline constexpr const char* kEnemyName = "enemy";

class Enemy : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;

    // An obstacle of `frame` ("obs1".."obs6", "boat1".."boat4") in `parent`. The kind is what
    // the manager passes (2 or 3); nothing depends on it.
    static std::shared_ptr<Enemy> construct(int kind, const std::string& frame, engine::Group* parent);

    // Asks whoever listens (the manager) to take the obstacle away. No live path calls it.
    void dispatchRemove();

    int kind = 0;
    double enemySpeed = 0;  // its own speed, on top of the water's
};

}  // namespace Classes::Games::RiverRide
