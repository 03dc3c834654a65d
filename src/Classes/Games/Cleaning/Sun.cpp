/*
 * Builds the sun from a halo that pulses while held and a disc above it that keeps its size and
 * serves as the sensor.
 */
#include "Classes/Games/Cleaning/Sun.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Cleaning {

std::shared_ptr<Sun> Sun::construct() { return assemble<Sun>(); }

// The disc is the sensor, and the one seen.
void Sun::build() {
    halo_ = restingPicture("sun-corona");
    disc_ = restingPicture("sun");
    // Set directly, since useAsSensor would make the disc invisible.
    sensor = disc_;
}

void Sun::animate() { pulse(halo_, 7, 15); }

void Sun::stopAnimate() { engine::rt().tweens().cancel(halo_.get()); }

void Sun::burst() {
    engine::Group* into = parent();
    if (!into) return;
    auto sprite = playBurst(*into, x, y);
    sprite->setFillColor(utils::toColor(utils::hex2rgb(kBurstColour)));
}

}  // namespace Classes::Games::Cleaning
