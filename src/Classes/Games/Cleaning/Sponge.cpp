/*
 * Makes the sponge tool pulse while held and give off soap bubbles as it is dragged. Tool reports
 * a move at most once per window and has the bubbles emitted just before, so a sponge held still
 * makes none. They go into the sponge's parent, so they stay behind when it moves on, and each
 * removes itself at the end of its rise.
 */
#include "Classes/Games/Cleaning/Sponge.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr double kSensorRadius = 20, kSensorX = -5, kSensorY = 0;
constexpr double kBubbleStaggerMs = 150, kBubbleRise = 150;

}  // namespace

std::shared_ptr<Sponge> Sponge::construct() { return assemble<Sponge>(); }

void Sponge::build() {
    picture_ = restingPicture("sponge");
    // Anchored by its corner, the disc covers -5 to 35 across and 0 to 40 down.
    useAsSensor(engine::newCircle(this, kSensorX, kSensorY, kSensorRadius), 0, 0);
}

void Sponge::animate() { pulse(picture_, 7, 15); }

void Sponge::stopAnimate() { engine::rt().tweens().cancel(picture_.get()); }

void Sponge::emitSoapBubbles() {
    engine::Group* into = parent();
    if (!into) return;
    for (int i = 1; i <= kBubbles; ++i) {
        auto bubble = centredPicture(into, "bubble");
        bubble->x = x + randomWhole(-40, 40);
        bubble->y = y + randomWhole(-40, 40);
        KitParts::setScale(*bubble, randomWhole(7, 15) / 10.0);
        bubble->isVisible = false;
        engine::TweenOptions rise;
        // The count starts at 1, so bubbles appear, each with its pop, after 150, 300, 450 and 600
        // ms.
        rise.delay = i * kBubbleStaggerMs;
        rise.time = 1000 + randomWhole(1000, 2000);
        rise.easing = engine::easing::inSine;
        rise.set("x", bubble->x + randomWhole(1, 50)).set("y", bubble->y - kBubbleRise);
        rise.onStart = [b = bubble.get()] {
            b->isVisible = true;
            Sound::play("bubble-pop");
        };
        rise.onComplete = [b = bubble.get()] { b->removeSelf(); };
        engine::rt().tweens().to(bubble, rise);
    }
    toFront();
}

}  // namespace Classes::Games::Cleaning
