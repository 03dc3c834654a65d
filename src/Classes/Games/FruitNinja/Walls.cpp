/*
 * Builds the bounds of the playing field as hidden rectangles with static bodies, placed from the
 * content size at construction. There is no wall on top, so a throw may leave the screen and fall
 * back.
 */
#include "Classes/Games/FruitNinja/Walls.hpp"

#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::FruitNinja {
namespace {

// An invisible static rectangle centred on (cx, cy).
std::shared_ptr<engine::Rect> wall(engine::Group* into, double cx, double cy, double w, double h) {
    auto r = engine::newRect(into, 0, 0, w, h);
    r->anchorX = r->anchorY = 0.5;
    r->x = cx, r->y = cy;
    r->isVisible = false;
    // The body is added once the rectangle has its final anchor and place.
    engine::physics(engine::rt())
        .addBody(*r, {.type = engine::BodyType::Static, .fixtures = {{.friction = 0.5, .bounce = 0.3}}});
    return r;
}

}  // namespace

std::shared_ptr<Walls> Walls::construct() {
    auto walls = std::make_shared<Walls>();
    engine::placeNew(walls, nullptr);
    const engine::ContentArea& area = engine::rt().content();
    const double W = area.width, H = area.height;
    // At four screen heights, centred on the middle, the sides reach from -1.5 H to 2.5 H: for H =
    // 320, from -480 to 800, well past both edges.
    walls->left = wall(walls.get(), 0, H / 2, kSideWidth, 4 * H);
    walls->right = wall(walls.get(), W, H / 2, kSideWidth, 4 * H);
    walls->bottom = wall(walls.get(), W / 2, H + kBottomBelow, W, kBottomHeight);
    // Fruits and their halves recognise the bottom by this name alone.
    walls->bottom->name = kBottomWallName;
    return walls;
}

}  // namespace Classes::Games::FruitNinja
