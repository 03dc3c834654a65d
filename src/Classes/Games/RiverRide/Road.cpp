/*
 * Keeps two road segments scrolling through the view, brings in a new one when the leading one has
 * passed, and measures the ride by counting these rolls. construct gives build the screen count,
 * and build sets up walls, overlay and obstacle manager before rollNodes places the first pair.
 * From then on update, called once a frame, shifts the pair, calls rollNodes when due and hands
 * the speed on to the manager. The virtual hooks let a derived road change direction and placement
 * while keeping this loop.
 */
#include "Classes/Games/RiverRide/Road.hpp"

#include "Classes/Games/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Games::RiverRide {
namespace {

constexpr int kRiverScreens = 15;
constexpr const char* kOverlayPicture = "Assets/Images/Games/RiverRide/Background-overlay.png";

double screenHeight() { return engine::rt().content().height; }

}  // namespace

std::shared_ptr<Road> Road::construct() {
    auto road = std::make_shared<Road>();
    engine::placeNew(road, nullptr);
    road->build(kRiverScreens, true);
    return road;
}

// screens_ must be set before rollNodes, which compares rolled_ with it. The manager and overlay
// go in first too, so that sendNodesBack ends with the segments behind them.
void Road::build(int screens, bool withOverlay) {
    screens_ = screens;
    buildWalls();
    if (withOverlay) buildOverlay();
    manager_ = makeManager();
    insert(manager_);
    rollNodes();
}

void Road::buildWalls() {
    const engine::ContentArea& area = engine::rt().content();
    auto wall = [&](double x, const char* name) {
        auto r = engine::newRect(this, x, 0, kWallWidth, area.height);
        r->anchorX = r->anchorY = 0;
        r->isVisible = false;
        r->name = name;
        engine::physics(engine::rt())
            .addBody(*r, {.type = engine::BodyType::Static, .fixtures = {{.density = 1, .friction = 0, .bounce = 1}}});
        return r;
    };
    leftWall_ = wall(RoadNode::getOffset(kWallWidth) - kWallWidth, kLeftWallName);
    rightWall_ = wall(area.width - kWallWidth, kRightWallName);
}

void Road::buildOverlay() {
    const engine::ContentArea& area = engine::rt().content();
    overlay_ = engine::newGroup(this);
    const std::pair<engine::BlendMode, double> layers[] = {{engine::BlendMode::Multiply, 0.15}, {engine::BlendMode::Add, 0.35}};
    for (const auto& [blend, alpha] : layers) {
        auto picture = engine::newImageRect(overlay_.get(), kOverlayPicture, area.width, 10 * area.height);
        picture->anchorX = picture->anchorY = 0;
        picture->blendMode = blend;
        picture->setAlpha(alpha);
    }
}

std::shared_ptr<RoadNode> Road::addNode(double y) {
    auto node = makeNode();
    insert(node);
    node->addDetails();
    node->y = y;
    return node;
}

bool Road::hasFirstLeft() const { return first_->y + first_->span() < 10; }

double Road::nextNodeY() const { return first_->y + first_->span(); }

void Road::sendNodesBack() {
    next_->toBack();
    first_->toBack();
}

void Road::rollNodes() {
    if (!first_) {
        first_ = addNode(0);
        next_ = addNode(0);
        next_->y = nextNodeY();
        rolled_ = 1;
    } else {
        // The timer takes the passed segment before first_ is reassigned; update no longer moves
        // it during those 100 ms.
        Games::waitOn(first_, kNodeRemovalMs, [](RoadNode& passed) { passed.removeSelf(); });
        first_ = next_;
        next_ = addNode(0);
        next_->y = nextNodeY();
        ++rolled_;
        // With 15 screens this holds on the fourteenth roll after the initial pair: first_ is then
        // segment 15, and next_, which gets the band, is segment 16.
        if (rolled_ == screens_) {
            next_->addEnding();
            ending_ = next_;
        }
    }
    sendNodesBack();
}

void Road::update(double speed) {
    first_->y += direction() * 2 * speed;
    next_->y += direction() * 2 * speed;
    if (hasFirstLeft()) rollNodes();
    if (overlay_) overlay_->y -= 1;
    manager_->update(speed);
}

double Road::getMaxHeight() const { return screens_ * screenHeight(); }

// For a river with spans and screen of 480, first_ at -475 gives 1 * 480 + 475 = 955; rolling
// raises rolled_ to 2 and puts first_ at 5, which gives 960 - 5 = 955 again.
double Road::getCurrentHeight() const { return rolled_ * screenHeight() + direction() * first_->y; }

double Road::getEndingY() const {
    if (!ending_) return kNoEnding;
    return ending_->getEndingY().value_or(kNoEnding);
}

}  // namespace Classes::Games::RiverRide
