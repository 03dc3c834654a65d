#pragma once
// What both wall builders share: the four invisible walls with static bodies around a play area.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::Utils {

// The material of a static wall body, handed to the physics world as it is.
struct BodySetting {
    double density = 1, friction = 0.3, bounce = 0;
};

struct Walls {
    std::shared_ptr<engine::Rect> left, right, top, bottom;
};

// Four 10-unit walls in `group`, alpha 0, named "leftWall", "rightWall", "topWall" and
// "bottomWall" with the field type "wall": the area inside runs from leftX to W - rightInset
// and from topY + 10 to H - bottomInset. The physics world must be running.
Walls buildWalls(engine::Group& group, double topY, double bottomInset, double leftX, double rightInset,
                 const BodySetting& topBottom, const BodySetting& left, const BodySetting& right);

}  // namespace Classes::old_games::Utils
