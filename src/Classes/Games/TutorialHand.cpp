/*
 * Decides from a stored preference whether the gesture hand is due, and plays the gesture as a row
 * of tweens. make gives a transparent, turned hand; swipe and tap set its anchor and place, then
 * pass a list of steps to chain. chain runs one tween at a time, each completion starting the
 * next, and the closing callback removes or hides the hand.
 */
#include "Classes/Games/TutorialHand.hpp"

#include <functional>
#include <vector>

#include "AppContext.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::TutorialHand {
namespace {

constexpr double kSwipeScale = 1.25, kPressScale = 0.8, kStepMs = 1000;

engine::TweenOptions step(double ms, engine::Easing easing, std::vector<std::pair<std::string, double>> props) {
    engine::TweenOptions o;
    o.time = ms;
    o.easing = easing;
    o.props = std::move(props);
    return o;
}

// Runs the steps one after another on `obj`; `last` after the final one. Each step's callback
// runs only while `obj` lives and is not removed (a tween's rule), so it may use it directly.
void chain(const std::shared_ptr<engine::DisplayObject>& obj, std::vector<engine::TweenOptions> steps,
           std::function<void(engine::DisplayObject&)> last, std::size_t from = 0) {
    // `from` is the index of the next step. Three steps run as 0, 1 and 2, and the call with 3
    // ends the row; an empty list goes straight to `last`.
    if (from >= steps.size()) {
        if (last) last(*obj);
        return;
    }
    engine::TweenOptions o = steps[from];
    // The callback copies the steps and `last`, since this call has returned long before the tween
    // completes.
    o.onComplete = [o = obj.get(), steps, last, from] { chain(o->self(), steps, last, from + 1); };
    engine::rt().tweens().to(obj, std::move(o));
}

engine::Preferences* preferences() {
    // A context without a preference store falls back to the runtime's own.
    if (hasCtx() && ctx().preference) return ctx().preference;
    return &engine::rt().preferences();
}

}  // namespace

bool decide(const std::string& key) {
    engine::Preferences& prefs = *preferences();
    const auto stored = prefs.get(key);
    // Only a stored string matches. A boolean false or a number 1 is treated like an absent key,
    // so the hand is shown and "1" is saved.
    const auto is = [&stored](const char* text) { return stored && stored->is_string() && stored->get<std::string>() == text; };
    if (is("false")) return false;
    // Saved at the decision, so a showing is used up even if the caller then makes no hand.
    prefs.save({{key, is("1") ? "false" : "1"}});
    return true;
}

std::shared_ptr<engine::Image> make(engine::Group* parent) {
    auto hand = engine::newImageRect(parent, kPicture, kWidth, kHeight);
    hand->setAlpha(0);
    hand->rotation = kStartRotation;
    return hand;
}

void swipe(const std::shared_ptr<engine::DisplayObject>& hand, double x, double y, double toX, SwipeTimes times,
           std::optional<double> toY) {
    if (!hand || hand->isRemoved()) return;
    hand->anchorX = 0.5, hand->anchorY = 0.15;
    hand->x = x, hand->y = y;
    hand->xScale = hand->yScale = kSwipeScale;
    const engine::Easing ease = engine::easing::outSine;
    // Without toY there is no y entry, and the hand keeps its height during the sweep.
    std::vector<std::pair<std::string, double>> sweep = {{"x", toX}, {"rotation", -kStartRotation}};
    if (toY) sweep.emplace_back("y", *toY);
    chain(hand,
          {step(times.fadeIn, ease, {{"alpha", 1}, {"xScale", 1}, {"yScale", 1}}),
           step(times.sweep, ease, std::move(sweep)),
           step(times.fadeOut, ease, {{"alpha", 0}, {"xScale", kSwipeScale}, {"yScale", kSwipeScale}})},
          [](engine::DisplayObject& h) { h.removeSelf(); });
}

void tap(const std::shared_ptr<engine::DisplayObject>& hand, double x, double y, bool removeAtEnd) {
    if (!hand || hand->isRemoved()) return;
    // Scale and rotation are left alone: a hand fresh from make is already at scale 1 and stays
    // turned by 20 degrees. The four steps take four seconds in all.
    hand->anchorX = 0.25, hand->anchorY = 0;
    hand->x = x, hand->y = y;
    chain(hand,
          {step(kStepMs, engine::easing::outSine, {{"alpha", 1}, {"xScale", 1}, {"yScale", 1}}),
           step(kStepMs, engine::easing::outExpo, {{"xScale", kPressScale}, {"yScale", kPressScale}}),
           step(kStepMs, engine::easing::outExpo, {{"xScale", 1}, {"yScale", 1}}),
           step(kStepMs, engine::easing::outSine, {{"alpha", 0}})},
          [removeAtEnd](engine::DisplayObject& h) {
              // A kept hand ends with isVisible false, which tap does not set back; to play it
              // again the caller must do so first.
              if (removeAtEnd)
                  h.removeSelf();
              else
                  h.isVisible = false;
          });
}

}  // namespace Classes::Games::TutorialHand
