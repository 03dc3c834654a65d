#pragma once
// Buttons of the medal panels, from single pictures of "Assets/Images/UI/": one picture that
// dims while pressed, or a resting and a pressed picture that can also serve as a two-state
// switch. The button gives press feedback only and never claims a touch: the caller's own
// listener (setTouch) and whatever lies below still get it. Apart from the sheet's Button.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"
#include "engine/Input.hpp"

namespace Classes::UIButton {

struct Options {
    std::string name;  // the resting picture: "Assets/Images/UI/" + name + ".png"
    double w = 0, h = 0;
    std::optional<std::string> over;  // the pressed picture: the two-picture form
    std::optional<double> ax, ay;     // the anchor of the whole button (ay follows ax)
    engine::Group* parent = nullptr;

    // A one-picture button of `name`, w x h, in `parent`.
    static Options picture(std::string name, double w, double h, engine::Group* parent = nullptr) {
        Options o;
        o.name = std::move(name);
        o.w = w;
        o.h = h;
        o.parent = parent;
        return o;
    }
};

class Button : public engine::Group {
public:
    // One-picture form: `picture`; two-picture form: `off` (resting) and `on` (pressed).
    std::shared_ptr<engine::DisplayObject> picture, off, on;
    bool hasBegan = false;

    // The press feedback, which a caller may also hand touch events to.
    bool onTouch(engine::TouchEvent& e);
    // The caller's own listener, one at a time: the one there was goes.
    void setTouch(engine::TouchHandler handler);
    bool hasTouch() const { return touch_ != 0; }

    void toggle();
    void toggleStates();
    void setOn();
    void setOff();
    bool isEnabled() const { return true; }
    // Takes the caller's listener away; the press feedback stays.
    void clean();

private:
    void pressedLook(bool pressed);
    engine::ListenerId touch_ = 0;
};

std::shared_ptr<Button> construct(const Options& o);

// What a medal panel's button does, as the button's own listener (setTouch): a touch that
// begins on it marks it; one that ends on it (marked or not) sends `eventName` with `action` on
// `panel`, then logs `analyticsEvent`. The touch is claimed only when `claims`.
void reportPresses(Button& button, engine::EventTarget& panel, const std::string& eventName, const std::string& action,
                   const std::string& analyticsEvent, bool claims);

}  // namespace Classes::UIButton
