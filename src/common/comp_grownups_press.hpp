#pragma once
// The press of the grown-ups' buttons (tabs, back buttons, the slide view's arrows, banners):
// plain pictures with a touch listener. A press remembers where it began and tints the
// picture; while the finger moves the tint stays only where the button says; a release less
// than `reach` units to either side of the press is a tap (only the horizontal distance counts).
//
// A button takes the touch's focus on its press (unless told not to), so that moves outside it
// and its release reach it wherever the finger goes. Press and release are tied to one touch:
// a release of another touch, or one after the touch was cancelled, taps nothing. A cancelled
// touch ends the press with no tap and takes the tint away.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Color.hpp"
#include "engine/Display.hpp"
#include "engine/Input.hpp"

namespace common::comp_grownups_press {

inline constexpr double kTapReach = 15;        // tabs, back buttons, arrows
inline constexpr double kBannerTapReach = 10;  // promotion banners
inline const engine::Color kPressTint{0.502f, 1, 1, 1};

// Where a moving finger keeps the tint, in content units.
using TintArea = std::function<bool(double x, double y)>;

struct PressOptions {
    double reach = kTapReach;
    std::optional<engine::Color> tint = kPressTint;  // nothing: the button is never tinted
    engine::DisplayObject* tinted = nullptr;          // what the tint colours; the button when null
    TintArea keepsTint;                               // default: inside the button, 1 unit clear of its edges
    bool takeFocus = true;
    bool swallow = true;                              // false: the touch also reaches what lies behind
    std::function<void(bool tapped)> onRelease;       // every release of a press, first
    std::function<void()> onTap;                      // then, for a tap
};

// Makes `button` a grown-ups' button; its listener goes with it (or with removeEventListener).
engine::ListenerId makePressable(engine::DisplayObject& button, PressOptions options);

// Plays one of the interface sounds ("button", "swipe") when the sound service is there.
void playInterfaceSound(const std::string& name);

// Inside the object's content bounds shrunk by the given margins.
TintArea insideShrunk(engine::DisplayObject& object, double left, double top, double right, double bottom);

}  // namespace common::comp_grownups_press
