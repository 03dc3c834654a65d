/*
 * Builds the platforms of one node around x = 0, the centre line, with random pictures and tints.
 * Pictures, markers, sides and colours lie in parallel lists, and platform p is read at index p -
 * 1. addPlatform() must therefore be called once for each p, in rising order, as the tower does
 * before it inserts the node.
 */
#include "Classes/Games/JumpUp/Node.hpp"

#include "AppContext.hpp"
#include "Assets/Images/Games/JumpUp/JumpUp.hpp"
#include "Classes/Games/JumpUp/Animal.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::JumpUp {
namespace {

constexpr double kPlatformScale = 1.5, kSideGap = 25, kMarkerRadius = 20, kMarkerInset = 20;
constexpr double kGoalScale = 1.25, kGoalOffCentre = 10;

double H() { return engine::rt().content().height; }

// The draw includes both ends: three names give 1 to 3, less one for the index. The list must not
// be empty.
const std::string& drawOne(const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(engine::rt().random().range(1, static_cast<double>(from.size())) - 1)];
}

// The goal's top: 10 below the node's top, or 25 above it on screens of ratio 1.5 or less.
double goalTop() { return hasCtx() && ctx().aspectRatio <= 1.5 ? -25 : 10; }

}  // namespace

const std::vector<std::string>& palette() {
    static const std::vector<std::string> colours = {"ffff00", "00ff00", "ff00ff", "00ffff", "ffffff"};
    return colours;
}

std::vector<Node::SensorPosition> Node::getSensorPositions() const {
    std::vector<SensorPosition> out;
    for (const auto& m : markers_) {
        // Bounds hold only for the moment of the call, as the tower slides; the sensor pointer is
        // valid while the node keeps its marker.
        const engine::Bounds b = m->contentBounds();
        out.push_back({b.xMin, b.yMin, m.get()});
    }
    return out;
}

void Node::addPlatform(int p, bool left, bool withGoal) {
    static const std::vector<std::string> frames = {"platform1", "platform2", "platform3"};
    auto picture = Assets::Images::Games::JumpUp::JumpUp().image(this, drawOne(frames));
    const double w = picture->width();
    const std::string colour = drawOne(palette());
    picture->setFillColor(KitParts::colorOf(colour));
    colors_.push_back(colour);
    KitParts::setAnchor(*picture, 0, 0.5);
    // The anchor is the inner edge, so a negative scale makes a left platform grow outwards from
    // -25.
    picture->xScale = left ? -kPlatformScale : kPlatformScale;
    picture->yScale = kPlatformScale;
    picture->x = left ? -kSideGap : kSideGap;
    // On a screen 480 high the platforms lie at y 20, 140, 260 and 380, one tower step apart.
    picture->y = (p - 1) * H() / 4 + H() / 8 - 40;

    if (withGoal) {
        goal_ = Animal::lastObject(this);
        const double gw = goal_->width() * kGoalScale;
        // The goal is mirrored on the right side; drawn 80 wide, it gets x -90 on the left or 90
        // on the right.
        goal_->xScale = left ? kGoalScale : -kGoalScale;
        goal_->x = left ? -kGoalOffCentre - gw : kGoalOffCentre + gw;
        goal_->y = goalTop();
    }

    // A picture 100 wide covers 25 to 175 from the centre line, and its marker sits at 80.
    auto marker = engine::newCircle(this, left ? -(w - kMarkerInset) : w - kMarkerInset, picture->y, kMarkerRadius);
    marker->setAlpha(0);
    platforms_.push_back(picture);
    markers_.push_back(marker);
    left_.push_back(left);
}

}  // namespace Classes::Games::JumpUp
