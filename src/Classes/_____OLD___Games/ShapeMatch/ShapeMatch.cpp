/*
 * Runs the game as a chain of callbacks with one carrier in play at a time. bringNext() takes a
 * shape off queue_ and walks its carrier in; on arrival listen() makes it draggable; onDrop()
 * either sends it home or hands it to place(), whose tween ends by bringing the next one or ending
 * the game. current_ is the carrier in play, and placed_ and placedCount_ record what the caves
 * hold. construct() must come before shown(), which reads the caves.
 */
#include "Classes/_____OLD___Games/ShapeMatch/ShapeMatch.hpp"

#include "Assets/Images/Games/shape-match/ShapeMatch.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/config.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/_____OLD___Games/Utils/StarBurst.hpp"
#include "Classes/_____OLD___Games/Utils/Tweens.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::ShapeMatch {
namespace {

constexpr const char* kShapes[] = {"circle", "rectangle", "triangle"};
constexpr double kPlaceDelayMs = 500, kPlaceMs = 300, kHomeMs = 500, kGameOverDelayMs = 200;
constexpr double kPlacedScale = 0.25;

engine::TweenOptions shapeTween(double ms) { return Utils::taggedTween(ms, kShapeTag); }

}  // namespace

ShapeMatch::ShapeMatch(double screenW, double screenH) : LegacyGame(kShapeTag), W_(screenW), H_(screenH) {
    // Five rounds of three shapes give 15 entries, exactly what the caves need: every carrier
    // brought in has a place, and the queue runs out as the last cave fills.
    for (int i = 0; i < config::kPerShape; ++i)
        for (const char* shape : kShapes) queue_.emplace_back(shape);
    utils::tableShuffle(queue_);
    utils::tableShuffle(queue_);
}

void ShapeMatch::construct() {
    auto ground = engine::newGroup(this);
    auto base = Assets::Images::Games::shape_match::ShapeMatch().image(ground.get(), "Base");
    KitParts::setAnchor(*base, 0.5, 0);
    base->x = base->y = 0;
    KitParts::setScale(*ground, W_ / base->width());
    ground->x = W_ / 2;
    ground->y = H_ - base->height() - 10;

    targets_ = std::make_shared<ShapeTargets>();
    insert(targets_);
    // The caves go in before the first carrier, so carriers are drawn in front of them.
    targets_->construct(W_, H_);
    bringNext();
}

void ShapeMatch::bringNext() {
    // The queue must not be empty here. place() sees to that by calling again only while some cave
    // holds fewer than five.
    current_ = makeCarrier(queue_.back());
    queue_.pop_back();
    auto& group = *current_->group;
    insert(current_->group);
    group.x = W_ + 100;
    // The group's origin is its centre, so half the height plus 25 leaves 25 below it: with H =
    // 768 and a height of 200, y is 643 and the lower edge 743.
    group.y = H_ - group.contentBounds().height() / 2 - 25;
    Sound::play("dino-coming-from-right");
    // The walk carries no tag: a pause lets it finish.
    engine::TweenOptions walk;
    walk.time = kWalkInMs;
    walk.easing = engine::easing::outSine;
    walk.set("x", W_ / 2);
    walk.onComplete = [this, carrier = current_] {
        // The resting place has to be stored before touches are accepted, since a wrong drop
        // returns the carrier to it.
        carrier->ox = carrier->group->x, carrier->oy = carrier->group->y;
        listen(*carrier);
    };
    engine::rt().tweens().to(current_->group, walk);
}

// The callbacks hold the carrier by reference, so it must outlive its listener; current_ owns it
// during play and placed_ afterwards.
void ShapeMatch::listen(Carrier& carrier) {
    auto& group = *carrier.group;
    const double lowest = Utils::bannerSlotHeight() + 0.6 * group.contentBounds().height();
    carrier.listener = Utils::makeDraggable(
        group,
        {.pick =
             [&carrier](const engine::TouchEvent&) {
                 carrier.dragging = true;
                 carrier.group->toFront();
                 Sound::play("pick-up");
             },
         .move =
             [&carrier](const engine::TouchEvent& e) {
                 const engine::Vec2 p = Utils::fingerInParent(*carrier.group, e);
                 carrier.group->x = p.x, carrier.group->y = p.y;
             },
         .drop = [this, &carrier](const engine::TouchEvent&) { onDrop(carrier); }},
        {.lowestIgnoredY = lowest});
}

// Overlap alone is not enough: a cave of another shape is passed over and the search goes on. Null
// means that no cave takes the carrier here.
const Cave* ShapeMatch::matchingCave(const Carrier& carrier) const {
    for (const Cave& cave : targets_->getCaves())
        if (Util::Collision::hasCollided(carrier.group.get(), cave.hole.get()) && cave.type == carrier.shape) return &cave;
    return nullptr;
}

void ShapeMatch::onDrop(Carrier& carrier) {
    carrier.dragging = false;
    if (const Cave* cave = matchingCave(carrier)) return place(carrier, *cave);
    Sound::play("wrong-placed");
    // The listener stays on, so the child can try again. Unlike the walk in, this tween carries
    // the game's tag.
    engine::TweenOptions home = shapeTween(kHomeMs);
    home.set("x", carrier.ox).set("y", carrier.oy);
    engine::rt().tweens().to(carrier.group, home);
}

// `cave` must be an element of the vector that getCaves() returns, not a copy, because its address
// gives the index into placedCount_.
void ShapeMatch::place(Carrier& carrier, const Cave& cave) {
    Utils::stopDragging(*carrier.group, carrier.listener);
    carrier.listener = 0;
    const auto& caves = targets_->getCaves();
    // Counted at the drop, before the tween, so n runs from 1 to 5 as placeOffset() expects.
    const int n = ++placedCount_[static_cast<std::size_t>(&cave - caves.data())];
    Utils::starBurst(*this, carrier.group->x, carrier.group->y);
    const engine::Vec2 offset = config::placeOffset(carrier.shape, n);
    engine::TweenOptions in = shapeTween(kPlaceMs);
    in.delay = kPlaceDelayMs;
    // The third circle has offset (25, 0): a hole at (300, 200) sends it to (325, 200). The hole's
    // coordinates serve as the game's own, which holds as long as targets_ is not moved.
    in.set("x", cave.hole->x + offset.x).set("y", cave.hole->y + offset.y);
    in.set("xScale", kPlacedScale).set("yScale", kPlacedScale);
    // Runs 800 ms after the drop, 500 of delay and 300 of motion; one cave short of five is enough
    // to go on.
    in.onComplete = [this] {
        for (int count : placedCount_)
            if (count < config::kPerShape) return bringNext();
        endGame();
    };
    engine::rt().tweens().to(carrier.group, in);
    // Must happen before bringNext() replaces current_, or the carrier would lose this owner. It
    // also tells shown() that the carrier has left the ground.
    placed_.push_back(current_);
    Sound::play("right-placed");
}

void ShapeMatch::endGame() {
    current_.reset();
    stopCounting();
    // The stars are settled before the wait, so the 200 ms cannot cost one.
    const int stars = kStars.starsFor(seconds());
    after(kGameOverDelayMs, [this, stars] { sendGameOver(stars); });
}

View ShapeMatch::shown() const {
    View v;
    v.shapesLeft = static_cast<int>(queue_.size());
    for (std::size_t i = 0; i < targets_->getCaves().size(); ++i) {
        const Cave& cave = targets_->getCaves()[i];
        const engine::Bounds b = cave.hole->contentBounds();
        v.holes.push_back({cave.type, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, placedCount_[i]});
    }
    for (const auto& carrier : placed_) v.placed.push_back({carrier->shape, carrier->group->x, carrier->group->y});
    // Between a right drop and the next arrival current_ still points to the carrier just placed;
    // comparing it with the last of placed_ keeps it from being reported twice.
    if (current_ && (placed_.empty() || placed_.back() != current_)) {
        const engine::Vec2 c = current_->group->localToContent(0, 0);
        v.shape = current_->shape;
        v.x = c.x, v.y = c.y;
        v.draggable = current_->listener != 0;
        v.height = current_->group->contentBounds().height();
    }
    return v;
}

}  // namespace Classes::old_games::ShapeMatch
