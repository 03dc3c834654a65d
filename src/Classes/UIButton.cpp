/*
 * Builds picture buttons and runs two separate touch listeners on them. The one added by
 * construct() drives the pressed look through onTouch and stays for good; the other is a single
 * slot, filled by setTouch and emptied by clean(), which reportPresses uses to send a panel event.
 * Both write hasBegan.
 */
#include "Classes/UIButton.hpp"

#include "AppContext.hpp"
#include "engine/Image.hpp"

namespace Classes::UIButton {
namespace {

std::shared_ptr<engine::DisplayObject> picture(engine::Group& button, const std::string& name, const Options& o) {
    auto p = engine::newImageRect(&button, "Assets/Images/UI/" + name + ".png", o.w, o.h);
    p->anchorX = p->anchorY = 0;
    // The button's anchor: the pictures move round the group's origin.
    const double ax = o.ax.value_or(0), ay = o.ax ? o.ay.value_or(ax) : 0;
    // With ax = 0.5 and a width of 80, x is -40, which puts the group's origin at the picture's
    // middle. Without ax, a given ay is ignored.
    p->x = -ax * o.w;
    p->y = -ay * o.h;
    return p;
}

}  // namespace

void Button::pressedLook(bool pressed) {
    if (picture) {
        picture->setAlpha(pressed ? 0.6 : 1);
        return;
    }
    on->isVisible = pressed;
    off->isVisible = !pressed;
}

bool Button::onTouch(engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            hasBegan = true;
            pressedLook(true);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // A release with no begin before it leaves the look alone, so a picture chosen by
            // toggle() stays.
            if (hasBegan) pressedLook(false);
            hasBegan = false;
            break;
        default:
            break;
    }
    return false;
}

void Button::setTouch(engine::TouchHandler handler) {
    clean();
    touch_ = engine::addTouchListener(*this, std::move(handler));
}

// Needs the two-picture form, as do the three methods below: `on` and `off` are null otherwise.
void Button::toggle() {
    on->isVisible = !on->isVisible;
    off->isVisible = !off->isVisible;
}

void Button::toggleStates() {
    // Swapping the roles as well as the visibility makes the new look the resting one: if A was
    // shown as `off`, B is now shown as `off`, and the next release returns to B. After a plain
    // toggle() it returns to A.
    std::swap(on, off);
    toggle();
}

void Button::setOn() {
    off->isVisible = true;
    on->isVisible = false;
}

void Button::setOff() {
    on->isVisible = true;
    off->isVisible = false;
}

void Button::clean() {
    if (touch_) removeEventListener(touch_);
    touch_ = 0;
}

std::shared_ptr<Button> construct(const Options& o) {
    auto b = std::make_shared<Button>();
    engine::placeNew(b, o.parent);
    if (o.over) {
        b->off = picture(*b, o.name, o);
        b->on = picture(*b, *o.over, o);
        b->on->isVisible = false;
    } else {
        b->picture = picture(*b, o.name, o);
    }
    engine::addTouchListener(*b, [raw = b.get()](engine::TouchEvent& e) { return raw->onTouch(e); });
    return b;
}

void reportPresses(Button& button, engine::EventTarget& panel, const std::string& eventName, const std::string& action,
                   const std::string& analyticsEvent, bool claims) {
    // The strings are copied, but button and panel are held as bare pointers, so the panel must
    // outlive this listener.
    button.setTouch([b = &button, p = &panel, eventName, action, analyticsEvent, claims](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) b->hasBegan = true;
        if (e.phase == engine::TouchPhase::Ended) {
            b->hasBegan = false;
            engine::Event sent(eventName);
            sent.set("action", action);
            p->dispatchEvent(sent);
            if (hasCtx() && ctx().analytics) ctx().analytics->logEvent(analyticsEvent);
        }
        return claims;
    });
}

}  // namespace Classes::UIButton
