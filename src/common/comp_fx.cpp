/*
 * Plays the celebration effects by combining emitters, timers and eased tweens on the caller's
 * groups. Steam and the smiley are remembered in a state tied to the current stage, so that
 * stopSteam and clean can find them later; stars, confetti and balloons are started and not kept
 * here. show_smily lays out its whole timeline at once through delays and ends by calling
 * play_baloons, which changes gravity for the shared physics world. get_blurred_image stands
 * apart: it builds a layer and alters the device flags.
 */
#include "common/comp_fx.hpp"

#include "Classes/Fx/EmitterFrame.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "common/comp_baloon_emitter.hpp"
#include "common/comp_confetti_emitter.hpp"
#include "common/comp_device.hpp"
#include "common/comp_lib_emitter.hpp"
#include "engine/EasingTweens.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_fx {
namespace {

using Classes::Fx::randomWhole;

// What the module remembers, for the run of one stage.
struct State {
    // Held weakly, so remembering the stage does not keep it alive.
    std::weak_ptr<engine::Stage> stage;
    engine::TimerHandle steam;
    std::shared_ptr<Smiley> smiley;
};

State& state() {
    static State s;
    engine::Runtime& rt = engine::rt();
    // Another stage means another run: the old timer and smiley are forgotten together. Reach the
    // state through this function, or handles of an earlier stage may be used.
    if (s.stage.lock() != rt.stageRef()) s = State{rt.stageRef(), nullptr, nullptr};
    return s;
}

engine::TweenManager& tweens() { return engine::easingTweens(engine::rt()); }

engine::TweenHandle tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, double delay, double ms,
                            engine::Easing easing, std::initializer_list<std::pair<const char*, double>> props,
                            std::function<void()> onComplete = {}) {
    engine::TweenOptions o;
    o.delay = delay;
    o.time = ms;
    o.easing = easing;
    for (const auto& [name, value] : props) o.set(name, value);
    o.onComplete = std::move(onComplete);
    return tweens().to(obj, std::move(o));
}

// Adds one puff that lives five seconds. Three tweens overlap on it: alpha up to 0.15 in the first
// 500 ms, alpha down to 0 over the next 4500, and growth with rise over the full 5000.
void addPuff(engine::Group& group, double areaX, double areaY, double areaWidth) {
    auto puff = engine::newImageRect(&group, "Assets/Images/foam.png", randomWhole(20, 40), randomWhole(25, 40));
    // Rounded down to keep the limits whole: a width of 101 gives offsets from -50 to 50.
    const double half = std::floor(areaWidth / 2);
    puff->x = areaX + randomWhole(-half, half);
    puff->y = randomWhole(areaY - 20, areaY + 20);
    puff->rotation = randomWhole(0, 360);
    puff->setAlpha(0);
    tweenTo(puff, 0, 500, nullptr, {{"alpha", 0.15}});
    tweenTo(puff, 500, 4500, nullptr, {{"alpha", 0}});
    // Ends together with the fade-out (500 + 4500 = 5000), so removal comes when the puff is
    // invisible. The target height is 100 to 110 units above areaY. Scales are multiplied from
    // their present value, as the picture need not start at scale 1.
    tweenTo(puff, 0, 5000, nullptr,
            {{"xScale", 3 * puff->xScale}, {"yScale", 3 * puff->yScale}, {"y", areaY - randomWhole(10, 20) - 90}},
            [p = puff.get()] { p->removeSelf(); });
}

// A picture of the smiley's, centred on the screen, invisible at first.
std::shared_ptr<engine::DisplayObject> centred(engine::Group& inner, const char* file, double w, double h,
                                               double scale, bool additive) {
    auto p = engine::newImageRect(&inner, file, w, h);
    Classes::KitParts::setAnchor(*p, 0.5, 0.5);
    p->x = engine::rt().content().width / 2;
    p->y = engine::rt().content().height / 2;
    Classes::KitParts::setScale(*p, scale);
    p->setAlpha(0);
    if (additive) p->blendMode = engine::BlendMode::Add;
    return p;
}

void swallowInput(engine::DisplayObject& obj) {
    // Objects at alpha 0 are normally passed over by touches; this flag keeps an invisible one
    // catching them. Returning true from both listeners stops the event there.
    obj.isHitTestable = true;
    engine::addTouchListener(obj, [](engine::TouchEvent&) { return true; });
    engine::addTapListener(obj, [](engine::TapEvent&) { return true; });
}

// The corner blocker's group: two levels above `group`, or the stage when there are not two.
engine::Group& blockerParent(engine::Group& group) {
    engine::Group* up = group.parent();
    if (up && up->parent()) return *up->parent();
    return engine::rt().stage();
}

}  // namespace

void generateSteam(engine::Group& group, const engine::DisplayObject& area) {
    State& s = state();
    if (s.steam && s.steam->isActive()) return;
    // Copied now, so the timer does not depend on `area` afterwards; moving it later does not move
    // the steam.
    const double x = area.x, y = area.y, width = area.width();
    s.steam = engine::rt().timers().performWithDelay(
        steam_spray_count, [g = &group, x, y, width](engine::TimerEvent&) { addPuff(*g, x, y, width); }, 0, group.self());
}

void stopSteam() {
    State& s = state();
    if (s.steam) engine::rt().timers().cancel(s.steam);
    s.steam = nullptr;
}

bool isSteaming() {
    const State& s = state();
    return s.steam && s.steam->isActive();
}

void play_stars(engine::Group& group, double x, double y) {
    auto emitter = comp_lib_emitter::createEmitter(30, 1, 600, 1, 0.3, "Assets/Images/star.png", 4, 4);
    emitter->setColor(-1);
    // Ten ticks of three stars make thirty, over about 100 ms. The callback shares ownership of
    // the emitter, which has to outlive this function.
    engine::rt().timers().performWithDelay(
        10,
        [emitter, g = &group, x, y](engine::TimerEvent&) {
            for (int i = 0; i < 3; ++i) emitter->emit(g, x, y);
        },
        10, group.self());
}

void play_confetti(engine::Group& group, double, double) {
    // Getting the library may start the physics world, so it comes before any piece is made. All
    // nine are emitted within this call, with no timer.
    auto emitter = comp_confetti_emitter::confettiEmiterLib().createEmitter(100, 1, 60000, 1, 1, std::nullopt, 85, 113);
    for (int i = 0; i < 9; ++i) emitter->emit(&group, 0, 0);
}

engine::TimerHandle play_baloons(engine::Group& group) {
    engine::Physics& world = engine::physics(engine::rt());
    world.start();
    // Applies to confetti still in the air as well: its gravity scale of 0.1 times 0 leaves no
    // pull.
    world.setGravity(0, 0);
    // About 38.6 by 42.3 units; the ".0" keeps the division from being cut to whole numbers.
    auto emitter = comp_baloon_emitter::baloonEmiterLib().createEmitter(100, 1, 6000, 1, 1, std::nullopt, 425.0 / 11,
                                                                        465.0 / 11, world);
    const double H = engine::rt().content().height;
    return engine::rt().timers().performWithDelay(
        30, [emitter, g = &group, H](engine::TimerEvent&) { emitter->emit(g, 0, H); }, 30, group.self());
}

std::shared_ptr<Smiley> show_smily(engine::Group& group) {
    const engine::ContentArea& c = engine::rt().content();
    auto e = std::make_shared<Smiley>();
    group.insert(e);
    // Covers x from 5 to 75 and the lowest 100 units of the screen, unseen but still catching
    // touches.
    e->blocker = std::make_shared<engine::Rect>(70, 100);
    Classes::KitParts::setAnchor(*e->blocker, 0, 0);
    e->blocker->x = 5;
    e->blocker->y = c.height - 100;
    e->blocker->setAlpha(0);
    swallowInput(*e->blocker);
    // The blocker is not a child of the smiley group, so removing that group leaves it in place;
    // clean takes out both.
    blockerParent(group).insert(e->blocker);

    e->toFront();
    e->inner = engine::newGroup(e.get());
    // Cancels the group's own horizontal offset, since the pictures are placed by screen centre:
    // with the group at x = 100, inner sits at -100 and the centre stays put.
    e->inner->x = -group.x;
    // Creation order is drawing order: rays at the back, then the smiley, with its glow on top.
    // These rays also swallow input, over 768 units square (384 at scale 2).
    e->firstRays = centred(*e->inner, "common/Images/fx/rays.png", 384, 384, 2, true);
    swallowInput(*e->firstRays);
    e->secondRays = centred(*e->inner, "common/Images/fx/rays.png", 384, 384, 2, true);
    e->smiley = centred(*e->inner, "common/Images/fx/smiley.png", 169, 168, 0.1, false);
    e->glow = centred(*e->inner, "common/Images/fx/smiley.png", 169, 168, 0.1, true);

    // Every step starts now with its delay, so each sound falls on its own time.
    using namespace engine::easing;
    // Timeline in ms: smiley and glow grow until 750, the glow swells and fades until 1750, the
    // two rays turn in opposite directions until 2500, and inner fades until 2800, when the
    // balloons start. Changing one duration means adjusting the delays that follow it.
    tweenTo(e->smiley, 0, 750, inQuart, {{"xScale", 1}, {"yScale", 1}, {"alpha", 1}},
            [] { Classes::Sound::play("smile"); });
    tweenTo(e->glow, 0, 750, inQuart, {{"xScale", 1}, {"yScale", 1}, {"alpha", 0.5}});
    tweenTo(e->glow, 750, 1000, outQuart, {{"xScale", 1.5}, {"yScale", 1.5}, {"alpha", 0}},
            [] { Classes::Sound::play("cheer"); });
    tweenTo(e->secondRays, 0, 1500, inQuart, {{"rotation", 15}, {"alpha", 0.5}});
    tweenTo(e->secondRays, 1500, 1000, outQuart, {{"rotation", 30}, {"alpha", 0}});
    tweenTo(e->firstRays, 0, 1500, inQuart, {{"rotation", -7.5}, {"alpha", 0.5}});
    tweenTo(e->firstRays, 1500, 1000, outQuart, {{"rotation", -15}, {"alpha", 0.01}});
    // A step whose objects are gone does nothing: removal drops its tweens.
    tweenTo(e->inner, 2500, 300, outQuad, {{"alpha", 0.01}}, [weak = group.weakSelf<engine::Group>()] {
        if (const auto g = weak.lock(); g && !g->isRemoved()) play_baloons(*g);
    });
    state().smiley = e;
    return e;
}

void clean() {
    State& s = state();
    if (!s.smiley) return;
    // Blocker and smiley hang in different groups and either may already have gone with its
    // parent, so each is checked separately.
    if (!s.smiley->blocker->isRemoved()) s.smiley->blocker->removeSelf();
    if (!s.smiley->isRemoved()) s.smiley->removeSelf();
    s.smiley = nullptr;
}

std::shared_ptr<engine::Rect> get_blurred_image() {
    // Writes to the flags shared for the whole run; nothing in this function restores the value.
    comp_device::load().hasEffects = false;
    const engine::ContentArea& c = engine::rt().content();
    auto layer = std::make_shared<engine::Rect>(c.width, c.height);
    Classes::KitParts::setAnchor(*layer, 0, 0);
    layer->setFillColor({0, 0, 0, 0.5});
    return layer;
}

}  // namespace common::comp_fx
