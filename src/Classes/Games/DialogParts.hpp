#pragma once
// What the pause and completion dialogs share: the darkened backdrop that keeps every touch and
// tap from the game beneath, the content group with its panel and title, the row of round
// buttons that report their section with onButtonSelected, and the rising of those buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::DialogParts {

class ModalDialog : public engine::Group {
public:
    std::shared_ptr<engine::Rect> backdrop;
    std::shared_ptr<engine::Group> content;
    std::shared_ptr<engine::DisplayObject> panel, title;
    std::shared_ptr<engine::Group> buttonRow;
    std::shared_ptr<engine::DisplayObject> home, replay;

    // The button that reports `section`, or null.
    std::shared_ptr<engine::DisplayObject> button(const std::string& section) const;

protected:
    // Backdrop, then the content group with the panel (a UI frame) and the title (a GameDialogs
    // frame) 30 from the top, centred on the panel's unscaled width.
    void buildFrame(const std::string& panelFrame, const std::string& titleFrame);
    // A UI frame at globalScale in the button row at `x`, reporting `section` when a touch ends
    // on it, then playing "button".
    std::shared_ptr<engine::DisplayObject> addButton(const std::string& frame, const std::string& section, double x);
    // Centres the button row across the panel at `y`.
    void placeButtonRow(double y);
    // Centres the content across the screen, its top at (H - its height) x `downFactor`.
    void placeContent(double downFactor);
    // The dialog from alpha 0 to 1, exponential ease-out.
    void fadeIn(double ms);
    // The buttons wait transparent 40 below their row; from `delays[i]` ms after the call each
    // rises to its place in 400 ms, playing "button-appearing" as it starts.
    void riseButtons(const std::vector<double>& delays);

private:
    void select(const std::string& section);
    std::vector<std::pair<std::string, std::shared_ptr<engine::DisplayObject>>> buttons_;
};

// `obj` from alpha 0 to 1 in `ms`, exponential ease-out.
void fadeIn(const std::shared_ptr<engine::DisplayObject>& obj, double ms);
// A button of a dialog or panel waits transparent 40 below its row; from `delayMs` after the call
// it rises to its place in 400 ms, playing "button-appearing" as it starts.
void riseButton(const std::shared_ptr<engine::DisplayObject>& button, double delayMs);

// The darkened, browned cover of the whole screen: a radial gradient of (75, 54, 32) from alpha
// 0.75 inside half its size to 1 at 0.75 of it, multiplied over what lies beneath; hit-testable
// even while transparent, it swallows every touch and tap.
std::shared_ptr<engine::Rect> makeBackdrop(engine::Group& parent);

}  // namespace Classes::Games::DialogParts
