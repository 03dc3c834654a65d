#pragma once
// The counting game's panel of the numbers 1 to 10: two rows of five plates of the interface
// sheet, each with its number and a hidden cross. A touch grows a plate; its end shrinks it back
// and the panel sends onNumberSelected. pop(k) pulses plate k until it is touched; crossOut(k)
// shows its cross for a moment.
#include <array>
#include <memory>

#include "Classes/Graphics/Button.hpp"
#include "Classes/Graphics/Text.hpp"
#include "engine/Display.hpp"
#include "engine/Events.hpp"

namespace Classes::old_games::Counting {

inline constexpr const char* kTag = "counting";
inline constexpr const char* kNumberSelectedEvent = "onNumberSelected";

class Cell : public engine::Group {
public:
    int value = 0;
    double oScale = 1;  // the plate's resting scale
    std::shared_ptr<Graphics::Button::SheetButton> image;
    std::shared_ptr<Graphics::Text::StyledText> label, cross;

    // Grows and shrinks the plate again and again, with "pop" at each peak, until a touch.
    void pop();
    // "wrong-answer", and the cross for 600 ms before it fades.
    void crossOut();
};

// What onNumberSelected carries: the number, the cell's origin on the screen and the cell.
struct NumberSelected : engine::Event {
    NumberSelected() : engine::Event(kNumberSelectedEvent) {}
    int value = 0;
    double x = 0, y = 0;
    Cell* button = nullptr;
};

class NumbersPanel : public engine::Group {
public:
    static std::shared_ptr<NumbersPanel> construct();
    void pop(int k) { cell(k).pop(); }
    void crossOut(int k) { cell(k).crossOut(); }
    Cell& cell(int k) const { return *cells_.at(k - 1); }

private:
    void addCell(int value);
    void onCellTouched(Cell& cell, engine::TouchPhase phase);
    std::array<std::shared_ptr<Cell>, 10> cells_;
};

}  // namespace Classes::old_games::Counting
