/*
 * Scrolls a road of any length with two tiles, lower_ and upper_, between two side walls. When the
 * lower tile has nearly left the screen, rollNodes retires it, makes the upper one the lower and
 * adds a fresh tile above; one set roll adds the finish line. The first roll, in build, makes both
 * tiles, which update relies on.
 */
#include "Classes/_____OLD___Games/Racing/Road.hpp"

#include <string>

#include "Classes/Games/GameObject.hpp"
#include "Classes/_____OLD___Games/Racing/Player.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Racing {
namespace {

constexpr double kRollMargin = 10, kRemoveMs = 100;

}  // namespace

std::shared_ptr<Road> Road::construct() {
    auto road = std::make_shared<Road>();
    engine::placeNew(road, nullptr);
    road->build();
    return road;
}

void Road::build() {
    const auto& area = engine::rt().content();
    const double offset = RoadNode::getOffset();
    auto wall = [&](double x, const char* name) {
        auto r = engine::newRect(this, x, 0, kWallWidth, area.height);
        r->anchorX = r->anchorY = 0;
        r->isVisible = false;
        r->name = name;
        // Hidden but solid; the player's contact handler knows the walls by their names.
        engine::physics(engine::rt())
            .addBody(*r, {.type = engine::BodyType::Static, .fixtures = {{.density = 1, .friction = 0, .bounce = 1}}});
        return r;
    };
    leftWall_ = wall(offset - kWallWidth, kLeftWallName);
    rightWall_ = wall(area.width - offset, kRightWallName);
    manager_ = EnemyManager::construct(offset);
    insert(manager_);
    rollNodes();
}

// A new tile goes above the lower one by its own height before its scenery: the screen's.
std::shared_ptr<RoadNode> Road::addTileAbove(double y) {
    auto tile = RoadNode::construct();
    insert(tile);
    tile->y = y - tile->localBounds().height();
    tile->addDetails();
    return tile;
}

void Road::rollNodes() {
    if (!lower_) {
        lower_ = RoadNode::construct();
        insert(lower_);
        lower_->addDetails();
    } else {
        // update no longer moves the retired tile; the wait holds it until its removal.
        Classes::Games::waitOn(lower_, kRemoveMs, [](RoadNode& passed) { passed.removeSelf(); });
        lower_ = upper_;
    }
    upper_ = addTileAbove(lower_->y);
    ++rolls_;
    if (rolls_ == kFinishRoll) {
        upper_->addEnding();
        // Kept apart from upper_, because the next roll makes this tile the lower one.
        finishTile_ = upper_;
    }
    engine::logLine("segmentCount " + std::to_string(rolls_));
    // Tiles are inserted after the manager and would cover its cars, so both go to the back.
    lower_->toBack();
    upper_->toBack();
}

void Road::update(double speed) {
    // The road runs at twice the speed: 10 units a frame at speed 5, while enemy cars come down 2.
    lower_->y += 2 * speed;
    upper_->y += 2 * speed;
    if (lower_->y > engine::rt().content().height - kRollMargin) rollNodes();
    manager_->update(speed);
}

double Road::getEndingY() const { return finishTile_ ? finishTile_->getEndingY() : kNoEnding; }

}  // namespace Classes::old_games::Racing
