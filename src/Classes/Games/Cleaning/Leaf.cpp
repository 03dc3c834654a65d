/*
 * Makes a randomly chosen and turned leaf and, once it is blown off, flies it away on two tweens
 * at once: bob owns y, the other owns everything else. Since they share no property, neither
 * disturbs the other.
 */
#include "Classes/Games/Cleaning/Leaf.hpp"

#include <string>

#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/Games/Cleaning/Tool.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {

std::shared_ptr<Leaf> Leaf::construct() {
    const std::string frame = "leaf-00" + std::to_string(randomWhole(1, kKinds));
    auto leaf = Assets::Images::Games::Cleaning::Cleaning().image<Leaf>(nullptr, frame);
    KitParts::setAnchor(*leaf, 0, 0);
    leaf->rotation = randomWhole(-90, 90);
    KitParts::setScale(*leaf, kScale);
    return leaf;
}

void Leaf::fly() {
    const double flightMs = randomWhole(3000, 5000);
    Sound::play("leaf-detach");
    // A flight of 4000 ms gives five steps of 800 ms, so the bobbing lasts as long as the drift.
    bob(y, 0, flightMs / kBobs);
    engine::TweenOptions away;
    away.time = flightMs;
    away.easing = engine::easing::inSine;
    // The drift is in the parent's units: on a pony scaled by 1.25, 300 become 375 on the screen.
    away.set("x", x + kDrift).set("xScale", 0.2).set("yScale", 0.2).set("alpha", 0.1).set("rotation", randomWhole(-180, 180));
    away.onComplete = [this] { removeSelf(); };
    engine::rt().tweens().to(self(), away);
}

// Up and down about where it lay: +10, -10, +10, -10, +10, each a fifth of the flight.
void Leaf::bob(double restY, int step, double stepMs) {
    // Each step starts its successor on completion; steps 0 to 4 move, and step 5 ends the chain.
    if (step >= kBobs) return;
    engine::TweenOptions o;
    o.time = stepMs;
    o.easing = engine::easing::outSine;
    o.set("y", restY + (step % 2 == 0 ? kBob : -kBob));
    o.onComplete = [this, restY, step, stepMs] { bob(restY, step + 1, stepMs); };
    engine::rt().tweens().to(self(), o);
}

}  // namespace Classes::Games::Cleaning
