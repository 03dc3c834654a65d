/*
 * Builds walls whose material differs by side and can take their bodies out of the physics world
 * again. The group keeps the four rectangles from buildWalls, because destroy needs them to name
 * the bodies to remove.
 */
#include "Classes/_____OLD___Games/Utils/PhysicsWallsDynamic.hpp"

#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Utils::PhysicsWallsDynamic {

void WallGroup::destroy() {
    engine::logLine("destroy walls");
    engine::Physics& world = engine::physics(engine::rt());
    // A group whose walls_ was not filled holds null pointers, which are skipped.
    for (const auto& w : {walls_.left, walls_.right, walls_.top, walls_.bottom})
        if (w) world.removeBody(*w);
}

std::shared_ptr<WallGroup> construct(double topY, double bottomInset, double leftX, double rightInset, double,
                                     const BodySetting& topBottom, const BodySetting& left, const BodySetting& right) {
    auto group = std::make_shared<WallGroup>();
    group->walls_ = buildWalls(*group, topY, bottomInset, leftX, rightInset, topBottom, left, right);
    return group;
}

}  // namespace Classes::old_games::Utils::PhysicsWallsDynamic
