#pragma once
// What the older kit's pause and game-over panels share: the dark backdrop that swallows every
// touch and tap, the content group with the panel picture and the bubble dinosaur peeking over
// its top, a row of round buttons that report their section with onButtonSelected, the fade and
// the rise of the buttons.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Graphics/Button.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/_____OLD___Games/Dino.hpp"

namespace Classes::old_games::PanelParts {

inline constexpr const char* kButtonSelectedEvent = "onButtonSelected";
inline constexpr const char* kSectionField = "section";

class Panel : public engine::Group {
public:
    std::shared_ptr<Util::Overlay::Blocker> backdrop;
    std::shared_ptr<engine::Group> content;
    std::shared_ptr<engine::DisplayObject> panel;
    std::shared_ptr<Dino::DinoPicture> dino;
    std::shared_ptr<engine::Group> buttonRow;

    // The button that reports `section`, or null.
    std::shared_ptr<Graphics::Button::SheetButton> button(const std::string& section) const;
    // The panel's entrance; called once, right after the panel has been inserted.
    virtual void show() = 0;

protected:
    // Transparent; the backdrop, then the content group with the panel picture (a UI frame at
    // globalScale) and the bubble dinosaur centred across it, above its top edge.
    void buildFrame(const std::string& panelFrame);
    // A UI frame as both pictures of a button at globalScale, `gap` after the last one.
    void addButtons(const std::vector<std::pair<std::string, std::string>>& framesAndSections, double gap);
    // The content across the screen's middle, its top at (H - its height) x `downFactor`.
    void placeContent(double downFactor);
    double panelWidth() const;
    // The panel from alpha 0 to 1, exponential ease-out.
    void fadeIn(double ms);
    // The buttons wait transparent 40 below their row; from `delays[i]` ms after the call each
    // rises to its place in 400 ms, playing "button-appearing" as it starts.
    void riseButtons(const std::vector<double>& delays);

private:
    void select(const std::string& section);
    std::vector<std::pair<std::string, std::shared_ptr<Graphics::Button::SheetButton>>> buttons_;
};

}  // namespace Classes::old_games::PanelParts
