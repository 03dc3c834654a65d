/*
 * Drops crumbs on the stage and flies each by one tween of place, turn and alpha. chewingBurst
 * calls emit from a short timer whose callback holds the emitter, so the emitter lasts as long as
 * that callback does.
 */
#include "Classes/Fx/CrumbsEmitter.hpp"

#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::CrumbsEmitter {

void Emitter::emitParticle(engine::Group*, double x, double y, const Throw& t) {
    auto crumb = rectOrCircle(nullptr, x + randomWhole(-10, 10), y, {3, 6}, {4, 11});
    crumb->rotation = t.angle;
    engine::TweenOptions o;
    o.time = particleDuration;
    o.easing = engine::easing::outQuad;
    // Both ends are measured from the emit point, not from the jittered start: for (300, 200) a
    // crumb starts at x 290 to 310 and lands at x 250 to 350, y 320 to 350.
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

void chewingBurst(const std::shared_ptr<engine::Group>& owner, double x, double y) {
    // The radius only feeds the distance emit draws, 350 to 650 here, which crumbs ignore; of
    // these settings the duration and kTo shape the flight.
    constexpr double kRadius = 500, kThickness = 1, kDuration = 800, kFrom = 1, kTo = 0.3, kEveryMs = 20;
    constexpr int kTicks = 10, kPerTick = 2;
    auto emitter = createEmitter(kRadius, kThickness, kDuration, kFrom, kTo);
    emitter->setColor(1, 1, 1);
    engine::rt().timers().performWithDelay(
        kEveryMs, [emitter, g = owner.get(), x, y](engine::TimerEvent&) {
            for (int i = 0; i < kPerTick; ++i) emitter->emit(g, x, y);
        },
        kTicks, owner);
}

}  // namespace Classes::Fx::CrumbsEmitter
