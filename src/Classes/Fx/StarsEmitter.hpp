#pragma once
// Emitters that throw one particle per emit from a point in a random direction, to a random
// distance around a set radius, where it spins, fades a little and vanishes. An emitter is a
// plain object, not a display object: its particles belong to the group given to emit.
//
// The module's first use in a run reseeds the app's random generator from the wall clock, in
// whole seconds.
#include <memory>
#include <optional>
#include <string>

#include "Classes/Fx/EmitterFrame.hpp"

namespace Classes::Fx::StarsEmitter {

// Square particles take the stored colour (a red of -1: a random colour each, other values
// clamped to 0..1); picture particles are tinted at random whatever was stored. endAlpha is
// kept and not read.
class Emitter : public EmitterFrame, public StoredColour {
private:
    void emitParticle(engine::Group* group, double x, double y, const Throw& t) override;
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
