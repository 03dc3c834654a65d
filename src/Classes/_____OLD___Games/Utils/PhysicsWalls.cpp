/*
 * Builds the four walls with one material on every side and keeps a pointer to each in the group,
 * so that a caller can reach a single wall later.
 */
#include "Classes/_____OLD___Games/Utils/PhysicsWalls.hpp"

namespace Classes::old_games::Utils::PhysicsWalls {

std::shared_ptr<WallGroup> construct(double topY, double bottomInset, const BodySetting& body, double leftX,
                                     double rightInset) {
    auto group = std::make_shared<WallGroup>();
    const Walls w = buildWalls(*group, topY, bottomInset, leftX, rightInset, body, body, body);
    group->l = w.left;
    group->r = w.right;
    group->t = w.top;
    group->b = w.bottom;
    return group;
}

}  // namespace Classes::old_games::Utils::PhysicsWalls
