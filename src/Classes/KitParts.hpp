#pragma once
// Small pieces that the HUD widgets, the dialogs and the particle presets share: the scale of
// shared pictures, anchors, colours and pulses.
#include <memory>
#include <string>

#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"
#include "engine/Easing.hpp"

namespace Classes::KitParts {

// The run's globalScale (1.25 when no app context exists).
double globalScale();

void setAnchor(engine::DisplayObject& obj, double ax, double ay);
void setScale(engine::DisplayObject& obj, double s);
// A colour text ("rrggbb") as a tint; a bad text logs one line and gives white.
engine::Color colorOf(const std::string& hex);

// Tweens both scales of `obj` to `scale`; onComplete (when given) after it.
void scaleTo(const std::shared_ptr<engine::DisplayObject>& obj, double scale, double ms, double delayMs = 0,
             engine::Easing easing = nullptr, std::function<void()> onComplete = {});

// Grows to `peak` over `ms` after `delayMs` and comes back to scale 1 over `ms`; cancelled on
// the way, it puts the object back at scale 1.
void pulse(const std::shared_ptr<engine::DisplayObject>& obj, double peak, double ms, double delayMs = 0,
           engine::Easing easing = nullptr);

// The HUD's text style: Roboto bold, centred, in `hex`, anchored at (ax, ay) of the text.
Graphics::Text::Style hudTextStyle(const std::string& hex, double ax, double ay, bool shadow);

// Fades `obj` to alpha 0 over `ms`.
void fadeOut(const std::shared_ptr<engine::DisplayObject>& obj, double ms);

// The marker of a progress bar, which pulses the first time the bar is full.
class BarMarker {
public:
    // Removes the marker there was and takes `marker`; the next full bar pulses again.
    void replace(std::shared_ptr<engine::DisplayObject> marker);
    // A step of the bar to fraction f: what the clip and the marker were doing is cancelled (a
    // pulse cut short puts the marker back at scale 1), the clip's `sizeName` goes to `size` and
    // the marker's `positionName` to `position`, both in 100 ms. At f exactly 1 the marker grows
    // to scale 2 in 400 ms after 200 ms and comes back in 400 ms, once until the next replace.
    void slide(double f, const std::shared_ptr<engine::DisplayObject>& clip, const char* sizeName, double size,
               const char* positionName, double position);
    const std::shared_ptr<engine::DisplayObject>& get() const { return marker_; }

private:
    std::shared_ptr<engine::DisplayObject> marker_;
    bool pulsed_ = false;
};

}  // namespace Classes::KitParts
