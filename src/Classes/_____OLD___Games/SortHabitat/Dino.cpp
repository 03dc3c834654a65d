/*
 * Lets one dinosaur picture be dragged while its group stays put, and reports the drop through
 * onDinoDropped. The owner then answers with setImageBack, which returns the picture to where the
 * drag began, or with setOnPlace, which ends dragging for good and flies it to its habitat.
 * Picture coordinates are the group's own, so screen points are converted first.
 */
#include "Classes/_____OLD___Games/SortHabitat/Dino.hpp"

#include "Assets/Images/Dinos/Dinos.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/_____OLD___Games/Utils/Tweens.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::SortHabitat {
namespace {

constexpr double kBackMs = 400, kGrowMs = 1000, kPauseMs = 400, kFlyMs = 600, kPlacedGrowth = 1.3;

}  // namespace

void Dino::construct(const DinoRow& row) {
    row_ = row;
    image_ = Assets::Images::Dinos::Dinos().image(this, row.name);
    KitParts::setAnchor(*image_, 0.5, 0.5);
    image_->x = image_->y = 0;
    auto& picture = *image_;
    listener_ = Utils::makeDraggable(
        picture,
        {.pick =
             [this, &picture](const engine::TouchEvent&) {
                 Sound::play("pick-up");
                 toFront();
                 picture.toFront();
                 org_ = {picture.x, picture.y};
                 // Full size while held; the drop puts the path place's smaller scale back before
                 // the owner hears of it.
                 setOrgScale();
                 // A picture caught on its way back must stop its tween, or the tween and the
                 // finger would both move it.
                 engine::rt().tweens().cancel(&picture);
             },
         .move =
             [this, &picture](const engine::TouchEvent& e) {
                 // Into the group's coordinates, where the picture lives.
                 const engine::Vec2 p = contentToLocal(e.x, e.y);
                 picture.x = p.x, picture.y = p.y;
             },
         .drop =
             [this](const engine::TouchEvent& e) {
                 setNormalScale();
                 if (onDinoDropped) onDinoDropped(*this, e.x, e.y);
             }},
        {.lowestIgnoredY = Utils::bannerSlotHeight() + picture.contentBounds().height() / 2 + 20});
}

void Dino::setNormalScale() { KitParts::setScale(*image_, scale); }
void Dino::setOrgScale() { KitParts::setScale(*image_, 1); }

void Dino::setImageBack() {
    engine::TweenOptions back = Utils::taggedTween(kBackMs, kSortTag, engine::easing::inOutCubic);
    back.set("x", org_.x).set("y", org_.y);
    engine::rt().tweens().to(image_, back);
}

// Clearing the id makes a second call harmless and turns isListening false, which the game reads
// as no longer on the path.
void Dino::stopMoving() {
    if (listener_) Utils::stopDragging(*image_, listener_);
    listener_ = 0;
}

void Dino::setOnPlace(const Place& place, int pathPlace, std::function<void()> callback) {
    stopMoving();
    engine::TweenOptions grow = Utils::taggedTween(kGrowMs, kSortTag, engine::easing::outElastic);
    grow.set("xScale", kPlacedGrowth).set("yScale", kPlacedGrowth);
    engine::rt().tweens().to(image_, grow);
    const engine::Vec2 to = contentToLocal(place.x, place.y);
    engine::TweenOptions fly = Utils::taggedTween(kFlyMs, kSortTag, engine::easing::inOutCubic);
    // The flight waits for the growth and a pause: it starts at 1000 + 400 = 1400 ms and ends at
    // 2000 ms.
    fly.delay = kGrowMs + kPauseMs;
    fly.set("x", to.x).set("y", to.y).set("xScale", scale).set("yScale", scale);
    // The path place is reported before the callback runs, so the next dinosaur is already
    // requested when the game checks for its end.
    fly.onComplete = [this, pathPlace, callback = std::move(callback)] {
        if (onDinoSetOnPlace) onDinoSetOnPlace(pathPlace);
        if (callback) callback();
    };
    engine::rt().tweens().to(image_, fly);
}

}  // namespace Classes::old_games::SortHabitat
