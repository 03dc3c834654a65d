/*
 * Builds the road at its fixed length and answers the base class's questions for segments that
 * travel downwards.
 */
#include "Classes/Games/Space/Road.hpp"

#include "engine/Runtime.hpp"

namespace Classes::Games::Space {

std::shared_ptr<Road> Road::construct() {
    auto road = std::make_shared<Road>();
    engine::placeNew(road, nullptr);
    road->build(kScreens, false);
    return road;
}

// On a screen 960 high, the first segment counts as gone once its y passes 950.
bool Road::hasFirstLeft() const { return first_->y > engine::rt().content().height - 10; }

void Road::sendNodesBack() {
    first_->toBack();
    next_->toBack();
}

}  // namespace Classes::Games::Space
