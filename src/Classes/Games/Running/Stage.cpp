#include "Classes/Games/Running/Stage.hpp"

#include <cmath>

#include "Assets/Images/Games/Running/Running.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Effects.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Running {
namespace {

constexpr const char* kGroundTile = "Assets/Images/Games/Running/ground-tile.png";
constexpr double kObstacleScale = 0.7, kLowObstacle = 25;
constexpr int kStarGroup = 4;
constexpr double kStarShare = 0.7;  // slots below 0.7 x 30 hold one star in each group of four

::Assets::SheetDescriptor& raceSheet() { return ::Assets::Images::Games::Running::Running(); }

double W() { return engine::rt().content().width; }

void slide(const std::shared_ptr<engine::DisplayObject>& obj, double x, double ms) {
    engine::TweenOptions o;
    o.time = ms;
    o.set("x", x);
    engine::rt().tweens().to(obj, std::move(o));
}

}  // namespace

double Stage::ponyHeight(int lane) { return lane <= 1 ? 22 : lane == 2 ? 122 : 230; }
double Stage::itemHeight(int lane) { return ponyHeight(lane) + 20; }

std::shared_ptr<Stage> Stage::construct() {
    auto stage = std::make_shared<Stage>();
    engine::placeNew(stage, nullptr);
    stage->build();
    return stage;
}

void Stage::build() {
    groundTop_ = engine::rt().content().height - kGroundHeight;
    background_ = Background::construct(kTrackLength);
    insert(background_);
    layer_ = engine::newGroup(this);
    ground_ = engine::newRect(layer_.get(), 0, groundTop_, kTrackLength, kGroundHeight);
    KitParts::setAnchor(*ground_, 0, 0);
    engine::setRepeatedFill(*ground_, kGroundTile, kTileSize, kTileSize);
    background_->setHillHeight(groundTop_ + 25);
    background_->setY(groundTop_);
    addElements();
}

// Five groups of four slots with one star each at a random place in the group, then obstacles
// only; an item goes where the slot's x is before the finish band.
void Stage::addElements() {
    std::vector<int> pattern;
    for (int i = 1; i <= kSlots; ++i) {
        if (i < kStarShare * kSlots) {
            if ((i - 1) % kStarGroup == 0) {
                pattern = {0, 0, 0, 1};
                utils::tableShuffle(pattern);
            }
        } else {
            pattern = {0, 0, 0, 0};
        }
        const double x = (i + 0.5) * kSlotLength;
        if (x >= kFinishX) continue;
        const double y = groundTop_ + itemHeight(static_cast<int>(engine::rt().random().range(1, 3)));
        items_.push_back(pattern[(i - 1) % kStarGroup] == 1 ? addStar(x, y) : addObstacle(x, y));
    }
    addFinish();
    princess_ = raceSheet().image(layer_.get(), "end-princess");
    princess_->x = kPrincessX;
    princess_->y = groundTop_ + ponyHeight(2);
}

// Three copies of the star: a screened glow, the star, and a multiplied one that deepens it.
std::shared_ptr<engine::DisplayObject> Stage::addStar(double x, double y) {
    auto star = engine::newGroup(layer_.get());
    const engine::BlendMode blends[] = {engine::BlendMode::Screen, engine::BlendMode::Normal, engine::BlendMode::Multiply};
    for (const engine::BlendMode blend : blends) raceSheet().image(star.get(), "star")->blendMode = blend;
    star->x = x, star->y = y;
    star->data()["type"] = kStarType;
    return star;
}

std::shared_ptr<engine::DisplayObject> Stage::addObstacle(double x, double y) {
    const std::string frame = "obs" + std::to_string(engine::rt().random().range(1, 6));
    auto obstacle = raceSheet().image(layer_.get(), frame);
    KitParts::setScale(*obstacle, kObstacleScale);
    obstacle->x = x;
    obstacle->y = frame == "obs4" ? y + kLowObstacle : y;
    obstacle->name = frame;
    obstacle->data()["type"] = kObstacleType;
    return obstacle;
}

void Stage::addFinish() {
    auto band = raceSheet().image(layer_.get(), "finish");
    band->setHeight(kFinishHeight);
    band->blendMode = engine::BlendMode::Add;
    band->x = kFinishX;
    band->y = groundTop_ + kFinishBelowTop;
    band->data()["type"] = kFinishType;
    items_.push_back(band);
}

// --- the pony on the track -------------------------------------------------------------------------------

double Stage::ponyTrackX() const { return kPonyShare * W() + distance_; }

void Stage::addPlayer(const std::shared_ptr<Pony>& pony) {
    pony_ = pony;
    layer_->insert(pony);
    pony->placeAt(ponyTrackX(), groundTop_ + ponyHeight(kStartLane));
    pony->setEndPositionY(groundTop_ + ponyHeight(kStartLane));
    pony->addEventListener(kHitEvent, *this, [this](engine::Event&) {
        knockBack();
        return true;
    });
}

void Stage::updatePlayerY() {
    if (pony_) pony_->positionY(groundTop_ + ponyHeight(lane_));
}

// A press at the top or the bottom lane changes nothing, so it costs no jump and no speed.
void Stage::movePlayerUp() {
    if (lane_ <= 1 || !pony_ || !pony_->canMove()) return;
    --lane_;
    updatePlayerY();
    Sound::playSingle("move");
}

void Stage::movePlayerDown() {
    if (lane_ >= 3 || !pony_ || !pony_->canMove()) return;
    ++lane_;
    updatePlayerY();
    Sound::playSingle("move");
}

void Stage::moveTo(double speed) {
    if (!pony_) return;
    // The slot under the distance run; collisions are looked for only while it holds an item.
    const auto k = static_cast<long long>(std::ceil(distance_ / kSlotLength));
    if (k >= 1 && k <= static_cast<long long>(items_.size())) pony_->checkHitCollision(items_);
    if (!pony_->canMove()) return;
    distance_ += speed;
    pony_->x = ponyTrackX();
    background_->moveTo(-0.25 * distance_);
    layer_->x = -distance_ - kLayerLead;
}

void Stage::setDistance(double d) {
    distance_ = d;
    if (pony_) pony_->x = ponyTrackX();
    background_->moveTo(-0.25 * distance_);
    layer_->x = -distance_ - kLayerLead;
}

// The world moves back under the pony, which keeps its place on the screen.
void Stage::knockBack() {
    distance_ -= kKnockBack;
    slide(pony_, ponyTrackX(), kKnockBackMs);
    slide(layer_, -distance_ - kLayerLead, kKnockBackMs);
    background_->animatedMoveTo(-0.25 * distance_);
}

}  // namespace Classes::Games::Running
