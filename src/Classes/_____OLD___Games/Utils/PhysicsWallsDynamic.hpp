#pragma once
// Four invisible walls around a physics play area with a material for the top and bottom, one
// for the left and one for the right wall, whose bodies can be taken away; the bubbles game's.
#include <memory>

#include "Classes/_____OLD___Games/Utils/WallParts.hpp"

namespace Classes::old_games::Utils::PhysicsWallsDynamic {

class WallGroup : public engine::Group {
public:
    // Prints "destroy walls" and removes the four bodies; the invisible rectangles stay.
    void destroy();

private:
    friend std::shared_ptr<WallGroup> construct(double, double, double, double, double, const BodySetting&,
                                                const BodySetting&, const BodySetting&);
    Walls walls_;
};

// `spare` is accepted and not read. The physics world must be running.
std::shared_ptr<WallGroup> construct(double topY, double bottomInset, double leftX, double rightInset, double spare,
                                     const BodySetting& topBottom, const BodySetting& left, const BodySetting& right);

}  // namespace Classes::old_games::Utils::PhysicsWallsDynamic
