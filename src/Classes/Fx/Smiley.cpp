/*
 * Builds an effect whose whole course is laid down at construction: four centred pictures start
 * unseen and are moved by delayed tweens on one time line. The smiley and its glow grow until 750
 * ms, the sound comes at 950, the rays swell until 1500 and die away by 2500, and the effect as a
 * whole then fades until 2800. It then dispatches kEffectCompleteEvent to tell its listeners of
 * the end.
 */
#include "Classes/Fx/Smiley.hpp"

#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Fx::Smiley {
namespace {

constexpr double kRaysSize = 576, kSmileyW = 169, kSmileyH = 168;
constexpr double kGrowMs = 750, kSoundAtMs = 950, kRaysMs = 1500, kFadeMs = 300;

std::shared_ptr<engine::DisplayObject> centredPicture(engine::Group& group, const char* file, double w, double h,
                                                      double scale, bool additive) {
    auto p = engine::newImageRect(&group, file, w, h);
    KitParts::setAnchor(*p, 0.5, 0.5);
    p->x = engine::rt().content().width / 2;
    p->y = engine::rt().content().height / 2;
    KitParts::setScale(*p, scale);
    p->setAlpha(0);
    if (additive) p->blendMode = engine::BlendMode::Add;
    return p;
}

// A tween of `obj` from `delay` to `delay + ms` (times from the effect's start).
engine::TweenHandle step(const std::shared_ptr<engine::DisplayObject>& obj, double delay, double ms, engine::Easing easing,
                         std::initializer_list<std::pair<const char*, double>> props) {
    engine::TweenOptions o;
    o.delay = delay;
    o.time = ms;
    o.easing = easing;
    for (const auto& [name, value] : props) o.set(name, value);
    return engine::rt().tweens().to(obj, std::move(o));
}

}  // namespace

// Every step is started now with its delay rather than chained on the step before: a tween
// started from another's completion begins a frame later, and the sound and the end would drift.
std::shared_ptr<Effect> construct() {
    auto e = std::make_shared<Effect>();
    engine::placeNew(e, nullptr);
    e->blocker = Util::Overlay::getOverlay();
    e->insert(e->blocker);
    e->firstRays = centredPicture(*e, "Assets/Images/Fx/rays.png", kRaysSize, kRaysSize, 2, true);
    e->secondRays = centredPicture(*e, "Assets/Images/Fx/rays.png", kRaysSize, kRaysSize, 2, true);
    e->smiley = centredPicture(*e, "Assets/Images/Fx/smiley.png", kSmileyW, kSmileyH, 0.1, false);
    e->glow = centredPicture(*e, "Assets/Images/Fx/smiley.png", kSmileyW, kSmileyH, 0.1, true);

    using namespace engine::easing;
    step(e->smiley, 0, kGrowMs, inQuart, {{"xScale", 1}, {"yScale", 1}, {"alpha", 1}});
    step(e->glow, 0, kGrowMs, inQuart, {{"xScale", 1}, {"yScale", 1}, {"alpha", 0.5}});
    // The glow is the smiley's picture again, blended additively: it matches the smiley's size
    // while both grow, then swells to 1.5 and vanishes by 750 + 1000 = 1750 ms. The delay equals
    // the length of the step before, since both drive scale and alpha.
    step(e->glow, kGrowMs, 1000, outQuart, {{"xScale", 1.5}, {"yScale", 1.5}, {"alpha", 0}});
    step(e->secondRays, 0, kRaysMs, inQuart, {{"rotation", 15}, {"alpha", 0.5}});
    step(e->secondRays, kRaysMs, 1000, outQuart, {{"rotation", 30}, {"alpha", 0}});
    // These rays turn against the others at half the angle: -7.5 then -15, where the second pair
    // of steps has 15 then 30.
    step(e->firstRays, 0, kRaysMs, inQuart, {{"rotation", -7.5}, {"alpha", 0.5}});
    step(e->firstRays, kRaysMs, 1000, outQuart, {{"rotation", -15}, {"alpha", 0}});

    // Has no values to move: the tween serves as a timer bound to the effect, so no sound plays
    // once the effect is gone.
    engine::TweenOptions sound;
    sound.time = kSoundAtMs;
    sound.onComplete = [] { Sound::play("smiley"); };
    engine::rt().tweens().to(e, std::move(sound));

    engine::TweenOptions fade;
    // 1500 + 1000 = 2500 ms, the moment the last ray steps end; a longer ray step needs a later
    // fade.
    fade.delay = kRaysMs + 1000;
    fade.time = kFadeMs;
    fade.easing = outQuad;
    fade.set("alpha", 0);
    // This code only announces the end: it does not remove the effect, which is left at alpha 0
    // with its blocker still inside.
    fade.onComplete = [g = e.get()] {
        engine::Event done(kEffectCompleteEvent);
        g->dispatchEvent(done);
    };
    engine::rt().tweens().to(e, std::move(fade));
    return e;
}

}  // namespace Classes::Fx::Smiley
