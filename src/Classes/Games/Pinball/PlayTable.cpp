/*
 * Lays out the board and derives the rest from it: the picture is scaled for the screen, its shown
 * size gives the four edges, and the walls are set in from those edges. The game places paddles,
 * goals and labels by the same edges through the getters, so a change of scale or offset moves
 * them all together.
 */
#include "Classes/Games/Pinball/PlayTable.hpp"

#include <string>

#include "AppContext.hpp"
#include "Assets/Images/Games/Pinball/Pinball.hpp"
#include "Classes/utils.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Pinball {
namespace {

constexpr double kSideWall = 15;
// These are distances inward from the board's edges: the top wall covers 5 to 20 below the top,
// the bottom wall 25 to 5 above the bottom.
constexpr double kTopWallFrom = 5, kTopWallTo = 20, kBottomWallFrom = 25, kBottomWallTo = 5;
constexpr double kPlayerShare = 0.8, kEnemyShare = 0.25;

// An invisible static wall, top-left at (x, y), marked for the ball's contact handler.
std::shared_ptr<engine::Rect> makeWall(engine::Group* into, const char* name, double x, double y, double w, double h) {
    auto r = engine::newRect(into, x, y, w, h);
    // The anchor is set before the body is added, so that the wall's box extends right and down
    // from (x, y).
    r->anchorX = r->anchorY = 0;
    r->isVisible = false;
    r->name = name;
    r->data()["myName"] = kWallMark;
    engine::physics(engine::rt())
        .addBody(*r, {.type = engine::BodyType::Static, .fixtures = {{.density = 3, .friction = 0.5, .bounce = 1}}});
    return r;
}

}  // namespace

std::shared_ptr<PlayTable> PlayTable::construct(double yOffset) {
    auto table = std::make_shared<PlayTable>();
    engine::placeNew(table, nullptr);
    const engine::ContentArea& area = engine::rt().content();
    // Without an app context the ratio is 0, which selects the short board.
    const double ratio = hasCtx() ? ctx().aspectRatio : 0;

    table->board_ = Assets::Images::Games::Pinball::Pinball().image(table.get(), "Board");
    table->board_->anchorX = table->board_->anchorY = 0;
    table->board_->xScale = kWidthScale;
    table->board_->yScale = ratio >= kTallFromRatio ? kTallScale : kShortScale;
    const double bw = table->board_->width() * table->board_->xScale;
    const double bh = table->board_->height() * table->board_->yScale;
    table->left_ = (area.width - bw) / 2;
    // On a screen 480 high, a board 400 high with an offset of 40 gets its top at 40 - 10 + 40 =
    // 70 and its bottom at 470.
    table->top_ = (area.height - bh) / 2 - 10 + yOffset;
    table->right_ = table->left_ + bw;
    table->bottom_ = table->top_ + bh;
    table->board_->x = table->left_;
    table->board_->y = table->top_;
    table->addWalls();
    return table;
}

void PlayTable::addWalls() {
    const double L = left_, R = right_, T = top_, B = bottom_;
    walls_[0] = makeWall(this, "lwall", L, T, kSideWall, B - T);
    walls_[1] = makeWall(this, "rwall", R - kSideWall, T, kSideWall, B - T);
    walls_[2] = makeWall(this, "uwall", L, T + kTopWallFrom, R - L, kTopWallTo - kTopWallFrom);
    walls_[3] = makeWall(this, "dwall", L, B - kBottomWallFrom, R - L, kBottomWallFrom - kBottomWallTo);
}

// This is a share of the bottom edge's y, not of the board's height: a bottom at 470 gives 376.
double PlayTable::getPlayerPosition() const { return kPlayerShare * bottom_; }

double PlayTable::getEnemyPosition() const {
    engine::logLine(utils::numberText(bottom_));
    return kEnemyShare * bottom_;
}

// Only the bodies go; the invisible rectangles stay in the group.
void PlayTable::destroyWalls() {
    for (const auto& w : walls_)
        if (w) engine::physics(engine::rt()).removeBody(*w);
}

}  // namespace Classes::Games::Pinball
