#pragma once
// Physics confetti: each emit drops a rectangle or a circle in a colour of the sixty-colour
// palette (ctx().legacy.colors) from above the top edge at a random place across the screen
// (the point given to emit places nothing), falling slowly and turning. The physics world must
// be running.
#include <memory>
#include <optional>
#include <string>

#include "Classes/Fx/EmitterFrame.hpp"

namespace engine { class Physics; }

namespace Classes::Fx::ConfettiEmitter {

// setColor is stored and not read.
class Emitter : public EmitterFrame, public StoredColour {
public:
    engine::Physics* physics = nullptr;

private:
    void emitParticle(engine::Group* group, double x, double y, const Throw& t) override;
};

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight, engine::Physics& physics);

}  // namespace Classes::Fx::ConfettiEmitter
