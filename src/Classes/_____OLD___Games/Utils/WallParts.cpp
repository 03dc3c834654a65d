/*
 * Makes the rectangles and static bodies that both wall builders use. buildWalls works out the
 * four places from the content size and insets, and wall turns each into an unseen rectangle with
 * a body.
 */
#include "Classes/_____OLD___Games/Utils/WallParts.hpp"

#include "Classes/KitParts.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace Classes::old_games::Utils {
namespace {

constexpr double kThickness = 10;

std::shared_ptr<engine::Rect> wall(engine::Group& group, const char* name, double x, double y, double w, double h,
                                   const BodySetting& body) {
    auto r = engine::newRect(&group, x, y, w, h);
    // With the anchor at the top left, x and y name that corner, so they are set again before the
    // body is added.
    KitParts::setAnchor(*r, 0, 0);
    r->x = x;
    r->y = y;
    r->setAlpha(0);
    r->name = name;
    r->data()["type"] = "wall";
    engine::FixtureDef f;
    f.density = body.density;
    f.friction = body.friction;
    f.bounce = body.bounce;
    engine::BodyDef def;
    def.type = engine::BodyType::Static;
    def.fixtures = {f};
    engine::physics(engine::rt()).addBody(*r, def);
    return r;
}

}  // namespace

Walls buildWalls(engine::Group& group, double topY, double bottomInset, double leftX, double rightInset,
                 const BodySetting& topBottom, const BodySetting& left, const BodySetting& right) {
    const double W = engine::rt().content().width, H = engine::rt().content().height;
    Walls w;
    // With W 1000, H 600, leftX 20, rightInset 30, topY 0 and bottomInset 50, the free area runs
    // from 20 to 970 across and 10 to 550 down.
    w.left = wall(group, "leftWall", leftX - kThickness, 0, kThickness, H, left);
    w.right = wall(group, "rightWall", W - rightInset, 0, kThickness, H, right);
    w.bottom = wall(group, "bottomWall", 0, H - bottomInset, W, kThickness, topBottom);
    w.top = wall(group, "topWall", 0, topY, W, kThickness, topBottom);
    return w;
}

}  // namespace Classes::old_games::Utils
