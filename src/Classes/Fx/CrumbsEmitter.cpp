#include "Classes/Fx/CrumbsEmitter.hpp"

#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::CrumbsEmitter {

void Emitter::emitParticle(engine::Group*, double x, double y, const Throw& t) {
    auto crumb = rectOrCircle(nullptr, x + randomWhole(-10, 10), y, {3, 6}, {4, 11});
    crumb->rotation = t.angle;
    engine::TweenOptions o;
    o.time = particleDuration;
    o.easing = engine::easing::outQuad;
    o.set("x", randomWhole(x - 50, x + 50)).set("y", y + randomWhole(120, 150)).set("alpha", endAlpha);
    o.set("rotation", randomWhole(0, 255));
    launch(crumb, std::move(o), true);
}

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight) {
    static std::weak_ptr<engine::Stage> loadedFor;
    return makeEmitter<Emitter>(loadedFor, EmitterSettings::of(radius, thickness, duration, initAlpha, endAlpha,
                                                                 std::move(picture), pictureWidth, pictureHeight));
}

}  // namespace Classes::Fx::CrumbsEmitter
