/*
 * Builds one puff or square per emit and hands it to launch with a flight to the target emit has
 * drawn. createEmitter only fills in the settings, which emitParticle reads again at each emit.
 */
#include "Classes/Fx/CloudEmitter.hpp"

#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::CloudEmitter {

void Emitter::emitParticle(engine::Group* group, double x, double y, const Throw& t) {
    std::shared_ptr<engine::DisplayObject> puff;
    if (particleImage) {
        puff = engine::newImageRect(group, *particleImage, particleImageWidth, particleImageHeight);
        puff->x = x;
        puff->y = y;
        puff->rotation = -30;
        // One draw serves both axes, so the picture keeps its proportions; randomWhole returns a
        // double, so a draw of 7 gives 0.5 + 0.7 = 1.2.
        puff->xScale = puff->yScale = 0.5 + randomWhole(0, 10) / 10;
    } else {
        puff = engine::newRect(group, x, y, thickness, thickness);
        puff->x = x;
        puff->y = y;
        puff->setAlpha(initAlpha);
    }
    engine::TweenOptions o;
    o.time = particleDuration;
    o.easing = engine::easing::outQuad;
    o.set("x", t.target.x).set("y", t.target.y).set("rotation", randomWhole(-60, 0));
    launch(puff, std::move(o));
}

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight) {
    // Shared by all emitters of this module, and weak so that it does not keep an ended run's
    // stage alive.
    static std::weak_ptr<engine::Stage> loadedFor;
    return makeEmitter<Emitter>(loadedFor, EmitterSettings::of(radius, thickness, duration, initAlpha, endAlpha,
                                                                 std::move(picture), pictureWidth, pictureHeight));
}

}  // namespace Classes::Fx::CloudEmitter
