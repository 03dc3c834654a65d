/*
 * Gives a display object press, tint and tap behaviour through a single touch listener.
 * makePressable moves the options into a shared state that the listener keeps; began marks the
 * touch, and later events count when they belong to that mark. ended decides between tap and plain
 * release, then runs the callbacks. insideShrunk supplies the default area for the tint, and
 * playInterfaceSound is a separate helper.
 */
#include "common/comp_grownups_press.hpp"

#include <cmath>

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_grownups_press {
namespace {

struct PressState {
    PressOptions options;
    engine::TouchMark press;
};

void setTint(engine::DisplayObject& target, const PressState& s, bool on) {
    if (!s.options.tint) return;
    engine::DisplayObject& tinted = s.options.tinted ? *s.options.tinted : target;
    // Untinting sets plain white rather than an earlier colour, so a button with a fill of its own
    // loses it after a press.
    tinted.setFillColor(on ? *s.options.tint : engine::Color::white());
}

void began(engine::DisplayObject& button, PressState& s, const engine::TouchEvent& e) {
    engine::Input& input = engine::rt().input();
    s.press.set(input, e);
    if (s.options.takeFocus) input.setFocus(&button, e.id);
    setTint(button, s, true);
}

void ended(engine::DisplayObject& button, PressState& s, const engine::TouchEvent& e) {
    // Measure before clear() drops the starting point. The limit itself is excluded: with reach
    // 15, a press at 100 and release at 114 is a tap, at 115 it is not.
    const bool tapped = std::abs(e.x - s.press.startX()) < s.options.reach;
    s.press.clear();
    setTint(button, s, false);
    if (s.options.onRelease) s.options.onRelease(tapped);
    if (tapped && s.options.onTap) s.options.onTap();
}

}  // namespace

TintArea insideShrunk(engine::DisplayObject& object, double left, double top, double right, double bottom) {
    // Held weakly, so the area does not keep its object alive. Bounds are read at each call and
    // follow a moving object; edges count as inside: 10 to 50 with margins of 1 keeps 11 to 49.
    std::weak_ptr<engine::DisplayObject> held = object.self();
    return [held, left, top, right, bottom](double x, double y) {
        const auto o = held.lock();
        if (!o || o->isRemoved()) return false;
        const engine::Bounds b = o->contentBounds();
        return x >= b.xMin + left && x <= b.xMax - right && y >= b.yMin + top && y <= b.yMax - bottom;
    };
}

engine::ListenerId makePressable(engine::DisplayObject& button, PressOptions options) {
    auto state = std::make_shared<PressState>();
    state->options = std::move(options);
    // Filled in here because the default needs the button; the Moved branch calls it without
    // checking.
    if (!state->options.keepsTint) state->options.keepsTint = insideShrunk(button, 1, 1, 1, 1);
    engine::DisplayObject* self = &button;  // the listener lives on the button and goes with it
    return engine::addTouchListener(button, [self, state](engine::TouchEvent& e) {
        PressState& s = *state;
        if (e.phase == engine::TouchPhase::Began) {
            began(*self, s, e);
        } else if (s.press.isOf(e)) {
            if (e.phase == engine::TouchPhase::Moved) {
                setTint(*self, s, s.options.keepsTint(e.x, e.y));
            } else if (e.phase == engine::TouchPhase::Ended) {
                ended(*self, s, e);
            } else {
                // A cancelled touch ends here: neither onRelease nor onTap runs.
                s.press.clear();
                setTint(*self, s, false);
            }
        }
        return s.options.swallow;
    });
}

void playInterfaceSound(const std::string& name) {
    // Without a context or a sound service the call is silent.
    if (hasCtx() && ctx().sound_controls) ctx().sound_controls->play_effect(name);
}

}  // namespace common::comp_grownups_press
