#pragma once
// Tappable pictures from frames of the shared UI sheet: a normal image, a pressed image and, when
// asked for, a disabled image, swapped as a finger goes down and up. The button reports nothing
// itself: the caller sets the group's own "touch" handler (setTouch) and acts on "ended".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.hpp"
#include "engine/Input.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Graphics::Button {

struct Options {
    std::string on;                       // UI frame of the pressed image
    std::string off;                      // UI frame of the normal image
    engine::Group* parent = nullptr;      // none: the button waits on the stage to be inserted
    std::optional<double> sc;             // exactly 1: every image scaled by globalScale
    std::optional<double> ax, ay;         // anchor of every image; none: top-left
    bool onClickedOver = false;           // pressed image only after a completed touch, for good
    std::optional<std::string> disabled;  // UI frame of the disabled image
};

class SheetButton : public engine::Group {
public:
    std::shared_ptr<engine::DisplayObject> off, on, disabled;

    bool isEnabled() const { return enabled_; }
    // Whether disable and enable exist (only with a disabled frame).
    bool canDisable() const { return disabled != nullptr; }
    // Hides `off`, shows `disabled`. Without a disabled frame: one log line, nothing else.
    void disable();
    void enable();
    // Detaches the caller's touch handler; the image swapping stays.
    void clean();
    // The caller's side: makes fn the group's own "touch" handler and registers the group as
    // its own touch listener.
    void setTouch(std::function<bool(engine::TouchEvent&)> fn);

private:
    friend std::shared_ptr<SheetButton> constructFromSheet(const Options&);
    void swapOnTouch(const engine::TouchEvent& e);
    void showPressed(bool pressed);
    void switchEnabled(bool enabled, const char* asked);
    bool enabled_ = true;
    bool clickedOver_ = false;
    bool touchBegan_ = false;
};

std::shared_ptr<SheetButton> constructFromSheet(const Options& options);
// A plain image of a UI frame, anchored top-left, unscaled, in no group.
std::shared_ptr<engine::DisplayObject> getImage(const std::string& name);

struct FileOptions {
    std::string file_on;  // picture file
    double w = 0, h = 0;
    engine::Group* parent = nullptr;  // required
};
// A group holding one picture file at w x h, anchored top-left.
std::shared_ptr<engine::Group> construct(const FileOptions& options);

struct LabelOptions {
    std::string on;  // picture file
    double w = 0, h = 0;
    engine::Group* parent = nullptr;
    std::string label;
};
// A picture file with a white styled label at (width / 2, (height + label height) / 2).
std::shared_ptr<engine::Group> constructWithLabel(const LabelOptions& options);

// A small, unscaled "big-home" button (77 x 77) for the legacy scenes, which place it themselves.
std::shared_ptr<SheetButton> getHomeSmall();

}  // namespace Classes::Graphics::Button
