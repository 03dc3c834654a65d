#pragma once
// White crumbs (the dinosaurs' of the falling-food and feeding games): each emit drops a small
// rectangle or circle from near the point, given in screen coordinates, onto the top of the
// stage; the group given to emit is not used. A crumb falls 120..150 with a quadratic ease-out,
// fading to endAlpha, and goes when it lands, or when its tween is cancelled (every scene's
// hide cancels every tween, and a crumb on the stage would otherwise stay over later screens).
#include <memory>
#include <optional>
#include <string>

#include "Classes/Fx/EmitterFrame.hpp"

namespace Classes::Fx::CrumbsEmitter {

// setColor is stored and not read: crumbs are white.
class Emitter : public EmitterFrame, public StoredColour {
private:
    void emitParticle(engine::Group* group, double x, double y, const Throw& t) override;
};

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture = std::nullopt,
                                       double pictureWidth = 0, double pictureHeight = 0);

// The dinosaurs' chewing burst: an emitter of radius 500, thickness 1, 800 ms, alpha 1 to 0.3,
// coloured white, dropping two crumbs at the screen point (x, y) every 20 ms, ten times. The
// timer belongs to `owner` (a new group the caller puts in front of the dinosaur), so removing
// the dinosaur stops the burst.
void chewingBurst(const std::shared_ptr<engine::Group>& owner, double x, double y);

}  // namespace Classes::Fx::CrumbsEmitter
