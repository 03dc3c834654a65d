#pragma once
// Small pieces that the HUD widgets, the dialogs and the particle presets share: the scale of
// shared pictures, effects through the run's sound service, frame images, anchors and pulses.
#include <memory>
#include <string>

#include "Assets/SheetDescriptor.hpp"
#include "engine/Display.hpp"
#include "engine/Easing.hpp"

namespace Classes::KitParts {

// The run's globalScale (1.25 when no app context exists).
double globalScale();

// Plays a named effect through the run's sound service; nothing when the run has none.
void playEffect(const std::string& name);

// An image of a frame of `sheet`'s own picture in `parent` (the stage when null), anchored at its
// top-left corner. A name the sheet lacks logs one line naming `who` and gives a 16 x 16
// placeholder, so the widget still builds.
std::shared_ptr<engine::DisplayObject> frameImage(Assets::SheetDescriptor& sheet, const std::string& frame,
                                                  engine::Group* parent, const char* who);

void setAnchor(engine::DisplayObject& obj, double ax, double ay);
void setScale(engine::DisplayObject& obj, double s);
// A colour text ("rrggbb") as a tint; a bad text logs one line and gives white.
engine::Color colorOf(const std::string& hex);

// Tweens both scales of `obj` to `scale`; onComplete (when given) after it.
void scaleTo(const std::shared_ptr<engine::DisplayObject>& obj, double scale, double ms, double delayMs = 0,
             engine::Easing easing = nullptr, std::function<void()> onComplete = {});

// Grows to `peak` over `ms` after `delayMs` and comes back to scale 1 over `ms`.
void pulse(const std::shared_ptr<engine::DisplayObject>& obj, double peak, double ms, double delayMs = 0,
           engine::Easing easing = nullptr);

// Fades `obj` to alpha 0 over `ms`.
void fadeOut(const std::shared_ptr<engine::DisplayObject>& obj, double ms);

// A progress bar's step: what the clip and the marker were doing is cancelled, the clip's
// `sizeName` goes to `size` and the marker's `positionName` to `position`, both in 100 ms.
// The marker may be absent.
void slideBar(const std::shared_ptr<engine::DisplayObject>& clip, const char* sizeName, double size,
              const std::shared_ptr<engine::DisplayObject>& marker, const char* positionName, double position);
// The marker's pulse at a full bar: to scale 2 in 400 ms after 200 ms, and back in 400 ms.
void pulseMarker(const std::shared_ptr<engine::DisplayObject>& marker);

}  // namespace Classes::KitParts
