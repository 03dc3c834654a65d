/*
 * Wraps the tween service and a few display settings into helpers for scaling, pulsing, fading and
 * colouring objects, and drives the marker of a progress bar with them. BarMarker::slide sends
 * each step of the bar through tweenOne, which cancels what the object was doing before it starts
 * anew, and adds a pulse when the bar is full. The tweens run on after a helper returns, so their
 * callbacks have to cope with an object that is cancelled or gone.
 */
#include "Classes/KitParts.hpp"

#include "AppContext.hpp"
#include "Classes/utils.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::KitParts {

double globalScale() { return hasCtx() ? ctx().globalScale : 1.25; }

void setAnchor(engine::DisplayObject& obj, double ax, double ay) {
    obj.anchorX = ax;
    obj.anchorY = ay;
}

void setScale(engine::DisplayObject& obj, double s) { obj.xScale = obj.yScale = s; }

engine::Color colorOf(const std::string& hex) { return utils::toColor(utils::hex2rgb(hex)); }

namespace {

engine::TweenOptions scaling(double scale, double ms, double delayMs, engine::Easing easing) {
    engine::TweenOptions o;
    o.time = ms;
    o.delay = delayMs;
    o.easing = easing;
    // Both axes go into one tween, so a single cancel or completion covers them together.
    o.set("xScale", scale).set("yScale", scale);
    return o;
}

}  // namespace

void scaleTo(const std::shared_ptr<engine::DisplayObject>& obj, double scale, double ms, double delayMs,
             engine::Easing easing, std::function<void()> onComplete) {
    engine::TweenOptions o = scaling(scale, ms, delayMs, easing);
    o.onComplete = std::move(onComplete);
    engine::rt().tweens().to(obj, std::move(o));
}

void pulse(const std::shared_ptr<engine::DisplayObject>& obj, double peak, double ms, double delayMs,
           engine::Easing easing) {
    // Held weakly, so that the callbacks stored in the tween do not keep the object alive.
    const std::weak_ptr<engine::DisplayObject> weak = obj;
    // A pulse cut short (a later tween of the object cancels it) must not leave it enlarged.
    const auto backToRest = [weak] {
        if (const auto o = weak.lock()) setScale(*o, 1);
    };
    engine::TweenOptions grow = scaling(peak, ms, delayMs, easing);
    grow.onCancel = backToRest;
    // onComplete runs only while the tween's object lives; a cancel may come after it died.
    grow.onComplete = [o = obj.get(), ms, easing, backToRest] {
        // The way back starts without a delay. With peak 2, ms 400 and delayMs 200 the object
        // grows from 200 to 600 ms and shrinks from 600 to 1000 ms.
        engine::TweenOptions shrink = scaling(1, ms, 0, easing);
        // The second half is a tween of its own and needs its own handler, as the one on grow no
        // longer covers it.
        shrink.onCancel = backToRest;
        engine::rt().tweens().to(o->self(), std::move(shrink));
    };
    engine::rt().tweens().to(obj, std::move(grow));
}

Graphics::Text::Style hudTextStyle(const std::string& hex, double ax, double ay, bool shadow) {
    Graphics::Text::Style style;
    style.color = hex;
    style.ax = ax;
    style.ay = ay;
    style.shadow = shadow;
    style.font = "Roboto-Bold.ttf";
    style.align = engine::TextAlign::Center;
    return style;
}

void fadeOut(const std::shared_ptr<engine::DisplayObject>& obj, double ms) {
    engine::TweenOptions o;
    o.time = ms;
    // Only alpha changes: the object stays in its group, and removing it is left to the caller.
    o.set("alpha", 0);
    engine::rt().tweens().to(obj, std::move(o));
}

namespace {

void tweenOne(const std::shared_ptr<engine::DisplayObject>& obj, const char* name, double value, double ms) {
    // Steps can come faster than a slide takes; without the cancel, two tweens would pull the same
    // property to different values.
    engine::rt().tweens().cancel(obj.get());
    engine::TweenOptions o;
    o.time = ms;
    o.set(name, value);
    engine::rt().tweens().to(obj, std::move(o));
}

}  // namespace

void BarMarker::replace(std::shared_ptr<engine::DisplayObject> marker) {
    if (marker_) marker_->removeSelf();
    marker_ = std::move(marker);
    pulsed_ = false;
}

void BarMarker::slide(double f, const std::shared_ptr<engine::DisplayObject>& clip, const char* sizeName, double size,
                      const char* positionName, double position) {
    constexpr double kSlideMs = 100;
    tweenOne(clip, sizeName, size, kSlideMs);
    // Without a marker the clip still slides, and pulsed_ stays as it was.
    if (!marker_) return;
    tweenOne(marker_, positionName, position, kSlideMs);
    // The comparison is exact, so 0.999 does not pulse. The pulse must start after the marker's
    // tweenOne, which would cancel it, and its 200 ms delay lets the 100 ms slide finish first. A
    // further step cuts the pulse short and, with pulsed_ set, does not start it again.
    if (f == 1 && !pulsed_) {
        pulse(marker_, 2, 400, 200, engine::easing::outExpo);
        pulsed_ = true;
    }
}

}  // namespace Classes::KitParts
