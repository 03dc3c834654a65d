#pragma once
// Celebration effects of the medal kit: a rising steam of foam puffs, a spray of stars, a
// handful of physics confetti, a shower of balloons, the smiley with turning rays that ends in
// balloons, and a dimming layer. The module keeps, per run, the steam's timer and the last
// smiley with its blocker.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"
#include "engine/Timer.hpp"

namespace common::comp_fx {

// The steam's period in ms.
inline double steam_spray_count = 100;

// Puffs of foam rise from over `area` (its x, y and width) into `group`, one a period, until
// stopSteam; a second call while the steam runs does nothing.
void generateSteam(engine::Group& group, const engine::DisplayObject& area);
// Stops adding puffs; those in flight finish. Without steam it does nothing.
void stopSteam();
bool isSteaming();

// Thirty stars in random colours sprayed from (x, y) into `group` over ten ticks.
void play_stars(engine::Group& group, double x, double y);
// Nine pieces of physics confetti into `group`; the point places nothing.
void play_confetti(engine::Group& group, double x = 0, double y = 0);
// Sets the world going without gravity (for every body in it) and drops thirty small balloons
// into `group`, one every 30 ms; the caller may cancel the timer it gives back.
engine::TimerHandle play_baloons(engine::Group& group);

// The smiley group of the last show_smily: rays, smiley and glow in an inner group, and the
// touch blocker over the bottom-left corner that goes with it.
class Smiley : public engine::Group {
public:
    std::shared_ptr<engine::Group> inner;
    std::shared_ptr<engine::DisplayObject> firstRays, secondRays, smiley, glow;
    std::shared_ptr<engine::Rect> blocker;
};
// Plays the smiley inside `group` ("smile" when it has grown, "cheer" when its glow has gone),
// then play_baloons(group). The blocker goes into the group two levels above `group`, or onto
// the stage when `group` sits less deep.
std::shared_ptr<Smiley> show_smily(engine::Group& group);
// Removes the last smiley and its blocker; without one it does nothing.
void clean();

// A black layer at alpha 0.5 over the whole screen, in no group; switches the device's
// effects flag off.
std::shared_ptr<engine::Rect> get_blurred_image();

}  // namespace common::comp_fx
