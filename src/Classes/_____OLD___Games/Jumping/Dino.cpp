/*
 * Plays a hop as two chained tweens, up and then down, with an event between them. The tweens move
 * the sprite inside the group, so the group's own x and y stay free for the game to move. canJump_
 * is false from the start of a hop to the end of the way down, and hops asked for meanwhile are
 * dropped.
 */
#include "Classes/_____OLD___Games/Jumping/Dino.hpp"

#include "Classes/_____OLD___Games/Jumping/Sheet.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Jumping {
namespace {

constexpr int kCrouch = 6, kAir = 7;
constexpr double kLongRise = 50, kShortRise = 25;

engine::TweenOptions moveTo(double y, double ms) {
    engine::TweenOptions o;
    o.time = ms;
    o.tag = kTag;
    o.easing = engine::easing::outExpo;
    o.set("y", y);
    return o;
}

}  // namespace

std::shared_ptr<Dino> Dino::construct(double jumpMs) {
    auto dino = std::make_shared<Dino>();
    engine::placeNew(dino, nullptr);
    dino->jumpMs_ = jumpMs;
    const int c = kCrouch, a = kAir;
    dino->sprite_ = spriteOf(dino.get(), {{.name = "jump", .frames = {c, a, a, a, c, c, c}, .time = jumpMs, .loopCount = 1}});
    return dino;
}

// With a jump time of 600 a long hop takes 300 up and 300 down, a short one 150 and 150.
void Dino::jumpLong() { hop(kLongRise, jumpMs_ / 2); }
void Dino::jumpShort() { hop(kShortRise, jumpMs_ / 4); }

void Dino::hop(double rise, double halfMs) {
    if (!canJump_) return;
    canJump_ = false;
    sprite_->setSequence("jump");
    sprite_->play();
    engine::TweenOptions up = moveTo(-rise, halfMs);
    up.onComplete = [this, halfMs] {
        dispatchEvent(kLandedEvent);
        engine::TweenOptions down = moveTo(0, halfMs);
        down.onComplete = [this] { canJump_ = true; };
        engine::rt().tweens().to(sprite_, down);
    };
    engine::rt().tweens().to(sprite_, up);
}

}  // namespace Classes::old_games::Jumping
