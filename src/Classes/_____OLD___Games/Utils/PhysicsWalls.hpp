#pragma once
// Four invisible walls around a physics play area, all of one material; the ball-throw game's.
#include <memory>

#include "Classes/_____OLD___Games/Utils/WallParts.hpp"

namespace Classes::old_games::Utils::PhysicsWalls {

class WallGroup : public engine::Group {
public:
    // The walls, so that a game can take one away.
    std::shared_ptr<engine::Rect> l, r, t, b;
};

// The physics world must be running (every caller starts it first).
std::shared_ptr<WallGroup> construct(double topY, double bottomInset, const BodySetting& body, double leftX = 0,
                                     double rightInset = 0);

}  // namespace Classes::old_games::Utils::PhysicsWalls
