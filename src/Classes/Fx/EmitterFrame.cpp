/*
 * Carries an emit from the draw to the flight: emit picks a direction and a distance, turns them
 * into a target and calls the subclass's emitParticle, which makes the particle. A subclass can
 * then pass it to launch, which ties the particle's removal to its tween. The draws come from the
 * app's one generator, which loadEmitterModule reseeds at a module's first use in a run.
 */
#include "Classes/Fx/EmitterFrame.hpp"

#include <cmath>

#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Fx {

double randomWhole(double lo, double hi) { return static_cast<double>(engine::rt().random().range(lo, hi)); }

engine::Vec2 EmitterFrame::VecFromAngleFixed(double angleDegrees, double length) {
    const double a = (angleDegrees + 90) * M_PI / 180;
    return {std::cos(a) * length, std::sin(a) * length};
}

void EmitterFrame::emit(engine::Group* group, std::optional<double> x, double y) {
    // Checked before any draw, so a switched-off emitter leaves the generator's sequence
    // untouched.
    if (!isactive || !x) return;
    Throw t;
    t.angle = randomWhole(0, 359);
    // A radius of 100 gives 70 to 130. At angle 180 and distance 100, v is about (0, -100), so the
    // target lies straight above the point.
    const double distance = randomWhole(0.7 * radiusRange, 1.3 * radiusRange);
    const engine::Vec2 v = VecFromAngleFixed(t.angle, distance);
    t.target = {*x + v.x, y + v.y};
    emitParticle(group, *x, y, t);
}

EmitterSettings EmitterSettings::of(double radius, double thickness, double duration, double initAlpha,
                                    double endAlpha, std::optional<std::string> picture, double pictureWidth,
                                    double pictureHeight) {
    EmitterSettings s;
    s.radiusRange = radius;
    s.thickness = thickness;
    s.particleDuration = duration;
    s.initAlpha = initAlpha;
    s.endAlpha = endAlpha;
    s.particleImage = std::move(picture);
    s.particleImageWidth = pictureWidth;
    s.particleImageHeight = pictureHeight;
    return s;
}

void StoredColour::setColor(std::optional<double> r, std::optional<double> g, std::optional<double> b) {
    color = std::array<double, 3>{r.value_or(-1), g.value_or(-1), b.value_or(-1)};
}

void loadEmitterModule(std::weak_ptr<engine::Stage>& loadedFor) {
    engine::Runtime& rt = engine::rt();
    // A stage that is gone locks to null and so differs from the live one, which makes the next
    // run reseed; emitters made later in the same run leave the sequence alone.
    if (loadedFor.lock() == rt.stageRef()) return;
    loadedFor = rt.stageRef();
    rt.random().seed(static_cast<std::uint64_t>(rt.clock().wallSeconds()));
}

// Replaces any onComplete already in `o`, so a caller cannot add its own.
void launch(const std::shared_ptr<engine::DisplayObject>& particle, engine::TweenOptions o, bool goesWhenCancelled) {
    // A tween calls back only while its object lives (docs/core-runtime.md).
    o.onComplete = [p = particle.get()] { p->removeSelf(); };
    if (goesWhenCancelled) {
        // Weak, so that a cancel coming after the particle is gone does nothing.
        o.onCancel = [weak = std::weak_ptr<engine::DisplayObject>(particle)] {
            if (const auto p = weak.lock()) p->removeSelf();
        };
    }
    engine::rt().tweens().to(particle, std::move(o));
}

// A rectangle 7 times in 10, else a circle; `wide` and `high` are the rectangle's ranges.
std::shared_ptr<engine::DisplayObject> rectOrCircle(engine::Group* parent, double x, double y, engine::Vec2 wide,
                                                    engine::Vec2 high) {
    // The draws 4 to 10 are seven of the ten.
    if (randomWhole(1, 10) > 3) {
        const double w = randomWhole(wide.x, wide.y), h = randomWhole(high.x, high.y);
        auto r = engine::newRect(parent, x, y, w, h);
        r->x = x;
        r->y = y;
        return r;
    }
    auto c = engine::newCircle(parent, x, y, randomWhole(2, 5));
    c->x = x;
    c->y = y;
    return c;
}

}  // namespace Classes::Fx
