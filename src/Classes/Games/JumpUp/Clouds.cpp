/*
 * Keeps up to two nodes stacked one screen height apart and moves the whole group down by tweens.
 * A step runs from moveBy() to the slide's end, which picks the next platform, swaps out a node
 * that has left the screen and sends the new position. getFirstPosition() sends the first one, so
 * the listener must be attached before that call. Nodes are placed in the tower's own units, while
 * marker positions are read in content units.
 */
#include "Classes/Games/JumpUp/Clouds.hpp"

#include "Assets/Images/Games/JumpUp/JumpUp.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"
#include "engine/Events.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::JumpUp {
namespace {

constexpr double kRiseAboveMarker = 20, kGroundHeight = 68, kGoneBelowBottom = 30;

double W() { return engine::rt().content().width; }
double H() { return engine::rt().content().height; }

// Three lefts (1) and three rights (0) shuffled; a node takes the first four, so each side has
// one to three.
std::vector<int> drawSides() {
    std::vector<int> sides = {1, 1, 1, 0, 0, 0};
    utils::tableShuffle(sides);
    sides.resize(Node::kPlatforms);
    return sides;
}

}  // namespace

std::shared_ptr<Clouds> Clouds::construct() {
    auto tower = std::make_shared<Clouds>();
    engine::placeNew(tower, nullptr);
    tower->x = W() / 2, tower->y = 0;
    tower->step_ = H() / 4;

    auto ground = Assets::Images::Games::JumpUp::JumpUp().image(tower.get(), "ground");
    KitParts::setAnchor(*ground, 0.5, 0);
    ground->xScale = W() / ground->width();
    ground->y = H() - kGroundHeight;
    tower->ground_ = ground;

    tower->first_ = tower->getTrunkNode();
    tower->insert(tower->first_);
    tower->second_ = tower->getTrunkNode();
    tower->insert(tower->second_);
    tower->second_->y = -H();
    return tower;
}

std::shared_ptr<Node> Clouds::getTrunkNode() {
    ++nodeCount_;
    auto node = std::make_shared<Node>();
    engine::placeNew(node, nullptr);
    node->number_ = nodeCount_;
    const std::vector<int> sides = drawSides();
    for (int p = 1; p <= Node::kPlatforms; ++p) node->addPlatform(p, sides[p - 1] == 1, nodeCount_ == kNodes && p == 1);
    return node;
}

double Clouds::moveBy() {
    engine::TweenOptions slide;
    slide.time = kSlideMs;
    slide.easing = engine::easing::outBack;
    // The target is reckoned from the present y, so a second call during a slide would take the
    // tower off its quarter steps; the game's busy flag holds presses back meanwhile.
    slide.set("y", y + step_);
    slide.onComplete = [this] { onSlideEnd(); };
    engine::rt().tweens().to(self(), slide);
    return step_;
}

void Clouds::onSlideEnd() {
    // Runs 3, 2, 1, 4, 3 and so on, where 4 is the lowest platform of the node above.
    nextPlatform_ = nextPlatform_ == 1 ? Node::kPlatforms : nextPlatform_ - 1;
    reajustNodes();
}

void Clouds::reajustNodes() {
    // The swap comes before the next position is sent, since nextNode() looks for platforms 3 to 1
    // in first_. With no nodes left to add, first_ and second_ become the same node, and the first
    // test keeps it from being removed.
    if (first_ != second_ && first_->contentBounds().yMin >= H() - kGoneBelowBottom) {
        first_->removeSelf();
        first_ = second_;
        if (nodesToAdd_ > 0) {
            --nodesToAdd_;
            second_ = getTrunkNode();
            insert(second_);
            second_->y = first_->y - H();
        }
    }
    getNextStepPosition();
}

void Clouds::getNextStepPosition() {
    Node& node = *nextNode();
    engine::Circle& marker = *node.marker(nextPlatform_);
    marker.setFillColor(engine::Color::rgb255(255, 0, 0));
    nextColor_ = node.getSensorColors()[nextPlatform_ - 1];
    const engine::Bounds b = marker.contentBounds();
    engine::Event next(kNextAvailableEvent);
    next.set("x", (b.xMin + b.xMax) / 2).set("y", b.yMin - kRiseAboveMarker);
    dispatchEvent(next);
}

engine::Vec2 Clouds::getFirstPosition() {
    const engine::Bounds b = first_->marker(Node::kPlatforms)->contentBounds();
    // Forty above the marker's centre equals 20 above its top edge, as its radius is 20, so the
    // start and the later targets follow one height rule.
    const engine::Vec2 start{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2 - 40};
    getNextStepPosition();
    return start;
}

}  // namespace Classes::Games::JumpUp
