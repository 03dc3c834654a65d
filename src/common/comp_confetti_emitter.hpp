#pragma once
// Physics confetti of the celebration effects, reached through `confettiEmiterLib`: each emit
// drops one rectangle or circle in a palette colour (ctx().legacy.colors) from above the top
// edge at a random place across the screen (the point given places nothing), pushed a little,
// turning, drifting down at a tenth of the world's gravity, drawn in screen blend. Loading the
// module (its first use in a run) starts the app's physics world and reseeds the generator
// from the wall clock's whole seconds.
#include <memory>
#include <optional>
#include <string>

#include "Classes/Fx/EmitterFrame.hpp"

namespace common::comp_confetti_emitter {

// setColor is stored and not read: each piece draws its colour from the palette.
class Emitter : public Classes::Fx::EmitterFrame, public Classes::Fx::StoredColour {
private:
    void emitParticle(engine::Group* group, double x, double y, const Throw& t) override;
};

struct Library {
    // Always in the app's physics world.
    std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                           double endAlpha, std::optional<std::string> picture, double width,
                                           double height) const;
};

// Loads the module (see above) and gives its table.
const Library& confettiEmiterLib();

}  // namespace common::comp_confetti_emitter
