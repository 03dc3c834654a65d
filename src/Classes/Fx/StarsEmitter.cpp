#include "Classes/Fx/StarsEmitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::StarsEmitter {
namespace {

double r(double lo, double hi) { return static_cast<double>(engine::rt().random().range(lo, hi)); }

engine::Color randomColour() {
    const auto c = [] { return static_cast<float>(r(0, 255) / 255); };
    const float red = c(), green = c(), blue = c();
    return {red, green, blue, 1};
}

float component(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// The run in which the module was loaded, told apart by its stage.
std::weak_ptr<engine::Stage>& loadedFor() {
    static std::weak_ptr<engine::Stage> stage;
    return stage;
}

}  // namespace

void load() {
    engine::Runtime& rt = engine::rt();
    if (loadedFor().lock() == rt.stageRef()) return;
    loadedFor() = rt.stageRef();
    rt.random().seed(static_cast<std::uint64_t>(rt.clock().wallSeconds()));
}

engine::Vec2 Emitter::VecFromAngleFixed(double angleDegrees, double length) {
    const double a = (angleDegrees + 90) * M_PI / 180;
    return {std::cos(a) * length, std::sin(a) * length};
}

void Emitter::setColor(std::optional<double> red, std::optional<double> green, std::optional<double> blue) {
    color = std::array<double, 3>{red.value_or(-1), green.value_or(-1), blue.value_or(-1)};
}

std::shared_ptr<engine::DisplayObject> Emitter::makeParticle(engine::Group* group, double x, double y, double angle) {
    if (particleImage) {
        auto picture = engine::newImageRect(group, *particleImage, particleImageWidth, particleImageHeight);
        picture->blendMode = engine::BlendMode::Add;
        picture->x = x;
        picture->y = y;
        picture->xScale = picture->yScale = 0.5 + r(0, 10) / 10;
        picture->rotation = angle;
        picture->setFillColor(randomColour());  // whatever setColor stored
        return picture;
    }
    auto square = engine::newRect(group, x, y, thickness, thickness);
    square->anchorX = square->anchorY = 0;  // its top-left corner at (x, y)
    square->setAlpha(initAlpha);
    if (color) {
        const auto& [red, green, blue] = *color;
        square->setFillColor(red == -1 ? randomColour()
                                       : engine::Color{component(red), component(green), component(blue), 1});
    }
    return square;
}

void Emitter::emit(engine::Group* group, std::optional<double> x, double y) {
    if (!isactive || !x) return;
    const double angle = r(0, 359);
    const double distance = r(0.7 * radiusRange, 1.3 * radiusRange);
    const engine::Vec2 travel = VecFromAngleFixed(angle, distance);
    auto particle = makeParticle(group, *x, y, angle);

    engine::TweenOptions o;
    o.time = particleDuration;
    o.easing = engine::easing::outQuad;
    o.set("x", *x + travel.x).set("y", y + travel.y).set("alpha", 0.8).set("rotation", r(0, 255));
    // A tween calls back only while its object lives (docs/core-runtime.md).
    o.onComplete = [p = particle.get()] { p->removeSelf(); };
    engine::rt().tweens().to(particle, std::move(o));
}

std::shared_ptr<Emitter> createEmitter(double radius, double thickness, double duration, double initAlpha,
                                       double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                       double pictureHeight) {
    load();
    auto e = std::make_shared<Emitter>();
    e->radiusRange = radius;
    e->thickness = thickness;
    e->particleDuration = duration;
    e->initAlpha = initAlpha;
    e->endAlpha = endAlpha;
    e->particleImage = std::move(picture);
    e->particleImageWidth = pictureWidth;
    e->particleImageHeight = pictureHeight;
    return e;
}

}  // namespace Classes::Fx::StarsEmitter
