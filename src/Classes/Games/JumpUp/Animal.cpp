/*
 * Builds the climber as a group of three stacked pictures, switched by visibility and turned by
 * the sign of xScale. Its jump picture, goal fade, fall and puffs run on waits and tweens, so the
 * calls return at once and the change is seen later. A fall reports its end by an event, on which
 * the game starts the way back. Puffs go into the parent and not into the group, so makePuff()
 * does nothing until the climber has been inserted somewhere.
 */
#include "Classes/Games/JumpUp/Animal.hpp"

#include <cmath>

#include "Assets/Images/Games/JumpUp/JumpUp.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::JumpUp {
namespace {

constexpr double kUnicornScale = 1.5, kEndScale = 1.25, kPuffs = 7;
constexpr double kHideFadeMs = 250;

// Anchored in the middle, a picture can be mirrored by a negative xScale without shifting
// sideways.
std::shared_ptr<engine::SheetImage> centred(engine::Group* parent, const char* frame, double scale) {
    auto picture = Assets::Images::Games::JumpUp::JumpUp().image(parent, frame);
    KitParts::setAnchor(*picture, 0.5, 0.5);
    picture->xScale = picture->yScale = scale;
    return picture;
}

}  // namespace

std::shared_ptr<engine::SheetImage> Animal::lastObject(engine::Group* parent) {
    auto goal = Assets::Images::Games::JumpUp::JumpUp().image(parent, "end");
    goal->xScale = goal->yScale = kEndScale;
    return goal;
}

std::shared_ptr<Animal> Animal::construct() {
    auto climber = std::make_shared<Animal>();
    engine::placeNew(climber, nullptr);
    climber->standing_ = centred(climber.get(), "unicorn-1", kUnicornScale);
    climber->jumping_ = centred(climber.get(), "unicorn-2", kUnicornScale);
    climber->jumping_->isVisible = false;
    climber->end_ = centred(climber.get(), "end", kEndScale);
    // A quarter of the drawn height down: a picture 80 high is drawn 100 high and sits at y 25.
    climber->end_->y = climber->end_->height() * kEndScale / 4;
    climber->end_->isVisible = false;
    return climber;
}

void Animal::face(double sign) {
    standing_->xScale = sign * kUnicornScale;
    end_->xScale = sign * kEndScale;
}

void Animal::lookLeft() { face(-1); }
void Animal::lookRight() { face(1); }

void Animal::play() {
    // face() leaves the jumping picture alone, so it takes over the side here; both pictures have
    // the same size factor, so the signed scale can be copied whole.
    jumping_->xScale = standing_->xScale;
    jumping_->isVisible = true;
    standing_->isVisible = false;
    waitOn(selfAs<Animal>(), kPlayMs, [](Animal& a) {
        a.jumping_->isVisible = false;
        a.standing_->isVisible = true;
    });
}

void Animal::hide() {
    standing_->isVisible = false;
    end_->isVisible = true;
    end_->setAlpha(0);
    engine::TweenOptions fade;
    fade.time = kHideFadeMs;
    fade.easing = engine::easing::outExpo;
    fade.set("alpha", 1);
    engine::rt().tweens().to(end_, fade);
    insert(CartoonFX::emitMicroStarsFromPoint(standing_->x, standing_->y));
}

void Animal::fallDown() {
    utils::shakeObject(self(), 8);
    waitOn(selfAs<Animal>(), kFallSoundMs, [](Animal&) { Sound::play("fall"); });
    engine::TweenOptions drop;
    drop.delay = kDropFromMs;
    drop.time = kDropMs;
    // The target is in the parent's units: on a screen 480 high the climber ends at y 580.
    drop.set("y", engine::rt().content().height + kDropBelow);
    drop.onComplete = [this] { dispatchEvent(kAnimalDownEvent); };
    engine::rt().tweens().to(self(), drop);
}

void Animal::makePuff(const std::string& colour) {
    engine::Group* into = parent();
    if (!into) return;
    engine::Random& random = engine::rt().random();
    const engine::Color tint = KitParts::colorOf(colour);
    const long long count = random.range(20, 30);
    for (long long i = 0; i < count; ++i) {
        const std::string path = "Assets/Images/UI/puffs/p" + std::to_string(random.range(1, kPuffs)) + ".png";
        const engine::Vec2 size = utils::getImageSize(path);
        auto puff = engine::newImageRect(into, path, size.x, size.y);
        puff->setFillColor(tint);
        // Between 15/40 = 0.375 and full size.
        puff->xScale = puff->yScale = static_cast<double>(random.range(15, 40)) / 40;
        puff->setAlpha(0.8);
        puff->x = x - 10;
        // The puffs start 30 to 40 below the climber's middle, and their flight ends in the same
        // band, so they spread sideways.
        puff->y = y + 45 - static_cast<double>(random.range(5, 15));
        engine::TweenOptions flight;
        flight.time = kPuffFlightMs;
        flight.easing = engine::easing::outExpo;
        flight.set("x", x - 10 + static_cast<double>(random.range(-75, 75)));
        flight.set("y", y + 45 - static_cast<double>(random.range(5, 15)));
        // The flight lasts 950 ms and the fade 750, so a puff has faded out before it is removed.
        flight.onComplete = [p = puff.get()] { p->removeSelf(); };
        engine::rt().tweens().to(puff, flight);
        engine::TweenOptions fade;
        fade.time = kPuffFadeMs;
        fade.easing = engine::easing::outSine;
        fade.set("alpha", 0);
        engine::rt().tweens().to(puff, fade);
    }
    // The new puffs were added in front of the climber; this brings it back over them.
    toFront();
}

}  // namespace Classes::Games::JumpUp
