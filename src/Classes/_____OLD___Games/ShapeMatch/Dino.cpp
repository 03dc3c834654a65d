/*
 * Puts together a dinosaur and its shape as one group, so that moving or shrinking the group takes
 * the shape along. The two random draws, of kind and of tint, are independent.
 */
#include "Classes/_____OLD___Games/ShapeMatch/Dino.hpp"

#include "Assets/Images/Games/shape-match/ShapeMatch.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::ShapeMatch {
namespace {

constexpr int kKinds[] = {1, 2, 5, 6};
constexpr const char* kTints[] = {"f8b851", "5bc4ff", "72ad3f", "e744bb"};

// Turns a draw from 1..count into an index 0..count - 1; count must not exceed the length of the
// table it indexes, 4 for both tables here.
int drawIndex(int count) { return static_cast<int>(engine::rt().random().range(1, count)) - 1; }

}  // namespace

std::shared_ptr<Carrier> makeCarrier(const std::string& type) {
    auto carrier = std::make_shared<Carrier>();
    carrier->shape = type;
    carrier->group = old_games::Dino::getShapesDino(kKinds[drawIndex(4)]);
    auto shape = Assets::Images::Games::shape_match::ShapeMatch().image(carrier->group.get(), "shape-" + type);
    KitParts::setAnchor(*shape, 0.5, 0.5);
    KitParts::setScale(*shape, KitParts::globalScale());
    shape->x = carrier->group->cx, shape->y = carrier->group->cy;
    shape->setFillColor(KitParts::colorOf(kTints[drawIndex(4)]));
    carrier->shapePicture = shape;
    return carrier;
}

}  // namespace Classes::old_games::ShapeMatch
