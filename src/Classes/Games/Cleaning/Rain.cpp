/*
 * Makes the cloud tool rain while it is held. The base's pulse swells the cloud and calls
 * dropsFall at each turn, which sends a group of staggered drops into the cloud's parent. Each
 * drop has its own tween and removes itself, so letting go stops new groups while drops already
 * made still fall.
 */
#include "Classes/Games/Cleaning/Rain.hpp"

#include "Classes/KitParts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr double kSensorW = 100, kSensorH = 250;
constexpr double kDropStaggerMs = 75;
constexpr int kHalfCloudWidth = 48;  // half the "rain" frame's 96

}  // namespace

std::shared_ptr<Rain> Rain::construct() { return assemble<Rain>(); }

void Rain::build() {
    picture_ = restingPicture("rain");
    // Hangs from the cloud's centre: 50 to each side and 250 down.
    useAsSensor(engine::newRect(this, 0, 0, kSensorW, kSensorH), 0.5, 0);
}

void Rain::animate() { pulse(picture_, 5, 12, [this] { dropsFall(); }); }

void Rain::stopAnimate() { engine::rt().tweens().cancel(picture_.get()); }

void Rain::dropsFall() {
    // Delays of 0, 75, 150 and 225 ms fill the 300 ms until the next turn, so the rain has no
    // gaps.
    for (int i = 0; i < kDropsPerTurn; ++i) dropFalls(i * kDropStaggerMs);
}

// A drop in the cloud's parent, brought behind the cloud, falling and fading.
void Rain::dropFalls(double delayMs) {
    engine::Group* into = parent();
    if (!into) return;
    auto drop = centredPicture(into, randomWhole(1, 2) == 1 ? "rain-drop1" : "rain-drop2");
    drop->x = x + randomWhole(-kHalfCloudWidth, kHalfCloudWidth);
    drop->y = y + randomWhole(1, 20) + 5;
    drop->isVisible = false;
    toFront();
    engine::TweenOptions fall;
    fall.delay = delayMs;
    fall.time = randomWhole(300, 600);
    fall.set("alpha", 0).set("y", drop->y + randomWhole(240, 400));
    fall.onStart = [d = drop.get()] { d->isVisible = true; };
    fall.onComplete = [d = drop.get()] { d->removeSelf(); };
    engine::rt().tweens().to(drop, fall);
}

}  // namespace Classes::Games::Cleaning
