#pragma once
// Cloud puffs (the tap-the-fly game's): each emit puts a puff, or a square when no picture is
// given, at the point, turned -30 degrees, and throws it out with a quadratic ease-out, turning
// it to -60..0; its alpha does not change. The puff removes itself when it lands.
#include <memory>
#include <optional>
#include <string>

#include "Classes/Fx/EmitterFrame.hpp"

namespace Classes::Fx::CloudEmitter {

class Emitter : public EmitterFrame {
private:
    void emitParticle(engine::Group* group, double x, double y, const Throw& t) override;
};

// The module's first use in a run reseeds the app's generator (whole wall-clock seconds).
std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture = std::nullopt,
                                       double pictureWidth = 0, double pictureHeight = 0);

}  // namespace Classes::Fx::CloudEmitter
