/*
 * Lays out the cells of one puzzle, pops them in and watches for the moment their letters all
 * agree. Each cell reports the end of its flip here; the first report that finds one common letter
 * turns clicks off and sends the completed event. Cells must be made before they are shown,
 * checked or pointed at by the tutorial hand. One shuffled order of delays serves both the way in
 * and the way out.
 */
#include "Classes/Games/Color/Grid.hpp"

#include <algorithm>

#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Color {
namespace {

constexpr double kHidden = 0.01, kHandDelayMs = 800;

// The size is used to turn a cell's top left corner into the centre at which it is placed.
struct Drawing {
    const char* name;
    double width, height;
};
constexpr Drawing kDrawings[] = {{"unicorn1", 92, 101}, {"unicorn2", 75, 102}};

engine::TweenOptions popTween(double delay, double scale, double alpha) {
    engine::TweenOptions o;
    o.time = Grid::kPopMs;
    o.delay = delay;
    o.easing = engine::easing::outBack;
    o.set("xScale", scale).set("yScale", scale).set("alpha", alpha);
    return o;
}

}  // namespace

std::shared_ptr<Grid> Grid::construct(int rows, int columns) {
    auto grid = std::make_shared<Grid>();
    engine::placeNew(grid, nullptr);
    grid->makeGrid(rows, columns);
    return grid;
}

// Needs at least two cells, since the first two are coloured by index below.
void Grid::makeGrid(int rows, int columns) {
    rows_ = rows, columns_ = columns;
    const Drawing& drawing = kDrawings[engine::rt().random().range(1, 2) - 1];
    drawing_ = drawing.name;
    utils::tableShuffle(delayOrder_);
    const engine::ContentArea& area = engine::rt().content();
    // Centres the block by its pitch. On a width of 480, three columns take 274.5, so left is
    // 102.75 and the first "unicorn1" has its centre at 148.75.
    const double left = (area.width - columns * kPitchX) / 2, top = (area.height - rows * kPitchY) / 2;
    // Cells are stored column by column, so the cell at column c and row r has index c * rows + r.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            auto cell = Animal::construct(drawing_);
            insert(cell);
            cell->isVisible = false;
            cell->x = left + c * kPitchX + drawing.width / 2;
            cell->y = top + r * kPitchY + drawing.height / 2;
            cell->addEventListener(kAnimalClickedEvent, *this, [this](engine::Event&) {
                onCellFlipped();
                return true;
            });
            cells_.push_back(cell);
        }
    // Undoes the disableClicks of the grid solved before; without it the new cells would ignore
    // taps.
    enableClicks();
    // The first two cells take the two coats, so that no grid is solved as it comes.
    std::vector<std::string> pair{kRed, kBlue};
    utils::tableShuffle(pair);
    // Overrides the random coats of these two cells only; the others keep theirs.
    cells_[0]->setColor(pair[0]);
    cells_[1]->setColor(pair[1]);
}

// With the order {3, 1, 4, 2}, index 0 reads entry 1 and waits 100 ms, and index 3 wraps to entry
// 0 and waits 300 ms.
double Grid::delayOf(std::size_t index) const {
    // Cells are counted from 1: cell i waits by entry (i mod 4) + 1 of the order.
    return kStaggerMs * delayOrder_[(index + 1) % delayOrder_.size()];
}

// Start values are set at once for all cells, while each becomes visible only when its own delay
// is over.
void Grid::show() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        Animal& cell = *cells_[i];
        cell.setAlpha(0);
        cell.xScale = cell.yScale = kHidden;
        engine::TweenOptions pop = popTween(delayOf(i), 1, 1);
        pop.onStart = [c = &cell] { c->isVisible = true; };
        engine::rt().tweens().to(cells_[i], pop);
    }
}

void Grid::hide(double extraDelay) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        engine::TweenOptions away = popTween(delayOf(i) + extraDelay, kHidden, 0);
        away.onComplete = [c = cells_[i].get()] { c->isVisible = false; };
        engine::rt().tweens().to(cells_[i], away);
    }
}

// Compares letters, not pictures, so it can be true while a cell is still shrinking. An empty grid
// counts as completed, and cells_[0] is then never read.
bool Grid::checkCompleted() const {
    return std::all_of(cells_.begin(), cells_.end(), [this](const auto& cell) { return cell->color == cells_[0]->color; });
}

void Grid::onCellFlipped() {
    // Letters change at the tap and pictures at the end of the shrink: with quick taps, every
    // flip that ends after the solving one finds the grid solved again. It is solved once.
    if (completed_ || !checkCompleted()) return;
    // Set before the event goes out, so a flip that ends later is turned away. Nothing sets it
    // back: a Grid reports one solution, and the game makes a new one for each puzzle.
    completed_ = true;
    disableClicks();
    dispatchEvent(kGridCompletedEvent);
}

// Needs a filled grid. The position is copied, so the delayed call does not depend on the cell.
void Grid::showSefte() {
    const auto& cell = cells_[engine::rt().random().range(1, static_cast<double>(cells_.size())) - 1];
    hand_ = TutorialHand::make(this);
    const double x = cell->x, y = cell->y;
    waitOn(hand_, kHandDelayMs, [x, y](engine::Image& hand) { TutorialHand::tap(hand.self(), x, y, false); });
}

// Removing child 1 moves the next one into its place, so the loop ends when the group is empty.
// The completed mark is left as it was.
void Grid::clearGrid() {
    while (numChildren() > 0) child(1)->removeSelf();
    cells_.clear();
    hand_.reset();
}

}  // namespace Classes::Games::Color
