/*
 * Builds the ten number plates and turns touches on them into one event for the game. Each cell
 * keeps its plate, label and cross as separate children, and the scaling tweens act on the plate
 * alone, so the text keeps its size. Pulse, press and release all tween the same plate, so a touch
 * first cancels whatever is running on it. The panel does not judge answers: its owner listens for
 * the event and calls crossOut() or pop().
 */
#include "Classes/_____OLD___Games/Counting/NumbersPanel.hpp"

#include <string>

#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Counting {
namespace {

constexpr int kPerRow = 5;
constexpr double kGap = 5, kPressedScale = 1.25, kPulseScale = 1.15, kMs = 800, kCrossShownMs = 600;
constexpr const char* kFont = "Helvetica Neu Bold";

engine::TweenHandle scaleButton(Cell& cell, double scale, std::function<void()> done = {}) {
    engine::TweenOptions o;
    o.time = kMs;
    o.easing = engine::easing::outExpo;
    o.tag = kTag;
    o.set("xScale", scale).set("yScale", scale);
    o.onComplete = std::move(done);
    return engine::rt().tweens().to(cell.image, o);
}

// The label or the cross: styled text centred in a box as wide as the plate, `up` units raised.
std::shared_ptr<Graphics::Text::StyledText> plateText(Cell& cell, const std::string& text, double size,
                                                      const char* colour, double up) {
    const double gs = KitParts::globalScale();
    Graphics::Text::Style style;
    style.font = kFont;
    style.color = std::string(colour);
    style.shadow = false;
    style.ax = 0.5, style.ay = 0.5;
    style.align = engine::TextAlign::Center;
    style.width = cell.image->width() * gs;
    auto t = Graphics::Text::renderWithStyle(text, size * gs, style);
    cell.insert(t);
    // Reads the plate's position, so the plate must be placed before its texts are made.
    t->x = cell.image->x;
    t->y = cell.image->y - up * gs;
    return t;
}

}  // namespace

void Cell::pop() {
    // At 1.15 a plate 100 wide spreads 7.5 units to each side, more than the gap of 5, so it has
    // to lie above its neighbours.
    toFront();
    scaleButton(*this, kPulseScale * oScale, [this] {
        Sound::play("pop");
        // Each round takes 800 ms up and 800 ms down, and the end of one starts the next. The loop
        // has no flag to stop it; it ends when onCellTouched() cancels the plate's tween.
        scaleButton(*this, oScale, [this] { pop(); });
    });
}

void Cell::crossOut() {
    Sound::play("wrong-answer");
    cross->isVisible = true;
    cross->setAlpha(1);
    // A second wrong touch may come during the last fade. Left running, that fade would dim and
    // hide the cross too early, so it is dropped and the full 600 ms start again.
    engine::rt().tweens().cancel(cross.get());
    engine::TweenOptions o;
    o.delay = kCrossShownMs;
    o.time = kMs;
    o.easing = engine::easing::outExpo;
    o.tag = kTag;
    o.set("alpha", 0);
    o.onComplete = [this] {
        cross->isVisible = false;
        cross->setAlpha(1);
    };
    engine::rt().tweens().to(cross, o);
}

std::shared_ptr<NumbersPanel> NumbersPanel::construct() {
    auto panel = std::make_shared<NumbersPanel>();
    engine::placeNew(panel, nullptr);
    for (int i = 1; i <= 10; ++i) panel->addCell(i);
    return panel;
}

void NumbersPanel::addCell(int value) {
    auto cell = std::make_shared<Cell>();
    engine::placeNew(cell, this);
    cell->value = value;
    cell->name = "number-" + std::to_string(value);  // for scripts' tap-object
    const double gs = KitParts::globalScale();
    cell->image = Graphics::Button::constructFromSheet(
        {.on = "number-node", .off = "number-node", .parent = cell.get(), .ax = 0.5, .ay = 0.5});
    cell->image->xScale = cell->image->yScale = gs;
    cell->oScale = gs;
    const double w = cell->image->width() * gs, h = cell->image->height() * gs;
    // The plate is anchored at its centre, so half its size puts the cell's origin at the plate's
    // top left corner.
    cell->image->x = w / 2, cell->image->y = h / 2;
    cell->label = plateText(*cell, std::to_string(value), 44, "ffffff", 2);
    cell->cross = plateText(*cell, "X", 50, "000000", 6);
    cell->cross->isVisible = false;
    // Five to a row: 7 gives column 6 % 5 = 1 and row 6 / 5 = 1, so plates 100 wide put it at x =
    // 105.
    cell->x = ((value - 1) % kPerRow) * (w + kGap);
    cell->y = ((value - 1) / kPerRow) * (h + kGap);
    // Kept by number, so cell(k) still finds its plate after toFront() has changed the drawing
    // order.
    cells_[value - 1] = cell;
    Cell* c = cell.get();
    engine::addTouchListener(*cell, *this, [this, c](engine::TouchEvent& e) {
        onCellTouched(*c, e.phase);
        return true;
    });
}

void NumbersPanel::onCellTouched(Cell& cell, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        cell.toFront();
        engine::rt().tweens().cancel(cell.image.get());
        scaleButton(cell, kPressedScale * cell.oScale);
        return;
    }
    // Moves are ignored, and a cancelled touch selects the number just as a lifted finger does.
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled) return;
    engine::rt().tweens().cancel(cell.image.get());
    scaleButton(cell, cell.oScale);
    NumberSelected selected;
    selected.value = cell.value;
    const engine::Vec2 at = cell.localToContent(0, 0);
    selected.x = at.x, selected.y = at.y;
    selected.button = &cell;
    // The event is a local object, so a listener must copy what it wants to keep.
    dispatchEvent(selected);
}

}  // namespace Classes::old_games::Counting
