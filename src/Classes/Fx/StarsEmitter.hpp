#pragma once
// Emitters that throw one particle per emit from a point in a random direction, to a random
// distance around a set radius, where it spins, fades a little and vanishes. An emitter is a
// plain object, not a display object: its particles belong to the group given to emit.
//
// The module's first use in a run reseeds the app's random generator from the wall clock, in
// whole seconds.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"

namespace Classes::Fx::StarsEmitter {

class Emitter {
public:
    double radiusRange = 0;       // mean flight distance R
    double thickness = 0;         // side of a square particle
    double particleDuration = 0;  // flight time, ms
    double initAlpha = 1;         // start alpha of a square particle
    double endAlpha = 0;          // kept; nothing reads it
    std::optional<std::string> particleImage;  // none: square particles
    double particleImageWidth = 0, particleImageHeight = 0;
    // Tint of square particles, 0..1 each; a red of -1 means a random colour per particle.
    std::optional<std::array<double, 3>> color;  // unset until setColor
    bool isactive = true;

    // (cos(angle + 90°), sin(angle + 90°)) x length: 0 degrees points down the screen.
    static engine::Vec2 VecFromAngleFixed(double angleDegrees, double length = 1);
    void Activate() { isactive = true; }
    void Deactivate() { isactive = false; }
    // A missing component is stored as -1.
    void setColor(std::optional<double> r = std::nullopt, std::optional<double> g = std::nullopt,
                  std::optional<double> b = std::nullopt);
    // Throws one particle from (x, y) into `group` (the stage when null); nothing while inactive
    // or without an x.
    void emit(engine::Group* group, std::optional<double> x, double y);
    void Destroy() { Deactivate(); }

private:
    std::shared_ptr<engine::DisplayObject> makeParticle(engine::Group* group, double x, double y, double angle);
};

// Reseeds the app's generator from the wall clock on the module's first use in this run; later
// calls do nothing. createEmitter calls it.
void load();

// An active emitter with no colour set.
std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture = std::nullopt,
                                       double pictureWidth = 0, double pictureHeight = 0);

}  // namespace Classes::Fx::StarsEmitter
