/*
 * Builds and throws the emitter's particles. For each throw emitParticle asks makeParticle for an
 * additive picture or a plain square at the start point, then describes its flight as a tween and
 * hands both to launch. The size, picture and colour come from the emitter's stored settings,
 * while the throw brings the angle and target. load and createEmitter pass the same stage record
 * on, so both work from one memory of what has been loaded.
 */
#include "Classes/Fx/StarsEmitter.hpp"

#include <algorithm>

#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::StarsEmitter {
namespace {

// Draws red, then green, then blue, so a colour takes three random numbers; alpha is fixed at 1.
engine::Color randomColour() {
    const auto c = [] { return static_cast<float>(randomWhole(0, 255) / 255); };
    const float red = c(), green = c(), blue = c();
    return {red, green, blue, 1};
}

float component(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// The reference stays weak so that remembering the stage does not keep it alive.
std::weak_ptr<engine::Stage>& loadedFor() {
    static std::weak_ptr<engine::Stage> stage;
    return stage;
}

}  // namespace

void load() { loadEmitterModule(loadedFor()); }

std::shared_ptr<engine::DisplayObject> Emitter::makeParticle(engine::Group* group, double x, double y, double angle) {
    if (particleImage) {
        auto picture = engine::newImageRect(group, *particleImage, particleImageWidth, particleImageHeight);
        picture->blendMode = engine::BlendMode::Add;
        picture->x = x;
        picture->y = y;
        // One draw feeds both scales, which keeps the picture's proportions.
        picture->xScale = picture->yScale = 0.5 + randomWhole(0, 10) / 10;
        picture->rotation = angle;
        picture->setFillColor(randomColour());  // whatever setColor stored
        return picture;
    }
    auto square = engine::newRect(group, x, y, thickness, thickness);
    square->anchorX = square->anchorY = 0;  // its top-left corner at (x, y)
    square->setAlpha(initAlpha);
    // With no stored colour the square keeps the fill it was created with.
    if (color) {
        const auto& [red, green, blue] = *color;
        // Only red is tested for the -1 mark, and green and blue are then ignored; otherwise 1.4
        // becomes 1 and -0.2 becomes 0.
        square->setFillColor(red == -1 ? randomColour()
                                       : engine::Color{component(red), component(green), component(blue), 1});
    }
    return square;
}

void Emitter::emitParticle(engine::Group* group, double x, double y, const Throw& t) {
    auto particle = makeParticle(group, x, y, t.angle);
    engine::TweenOptions o;
    o.time = particleDuration;
    o.easing = engine::easing::outQuad;
    // The end angle is drawn apart from t.angle, which turns only pictures at the start.
    o.set("x", t.target.x).set("y", t.target.y).set("alpha", 0.8).set("rotation", randomWhole(0, 255));
    launch(particle, std::move(o));
}

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight) {
    return makeEmitter<Emitter>(loadedFor(), EmitterSettings::of(radius, thickness, duration, initAlpha, endAlpha,
                                                                 std::move(picture), pictureWidth, pictureHeight));
}

}  // namespace Classes::Fx::StarsEmitter
