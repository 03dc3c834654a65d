#pragma once
// A grid of unicorn cells centred on the screen, all of one drawing. It is built hidden, pops in
// cell by cell on `show`, and sends `onGridCompleted` once every cell shows the same coat.
#include <memory>
#include <string>
#include <vector>

#include "Classes/Games/Color/Animal.hpp"
#include "engine/Display.hpp"
#include "engine/Image.hpp"

namespace Classes::Games::Color {

inline constexpr const char* kGridCompletedEvent = "onGridCompleted";

class Grid : public engine::Group {
public:
    static constexpr double kPitchX = 91.5, kPitchY = 101.5;
    static constexpr double kPopMs = 500, kStaggerMs = 100;

    // The grid's cells built and invisible; the first two always differ.
    static std::shared_ptr<Grid> construct(int rows, int columns);

    void makeGrid(int rows, int columns);
    // Each cell pops in (back ease-out) after 100, 200, 300 or 400 ms by the delay order.
    void show();
    // Each cell shrinks away on the same delays plus `extraDelay`.
    void hide(double extraDelay);
    bool checkCompleted() const;
    // The tutorial hand taps a cell chosen at random, 800 ms from now.
    void showSefte();
    // Removes every child and forgets the cells.
    void clearGrid();

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    const std::string& drawing() const { return drawing_; }
    const std::vector<std::shared_ptr<Animal>>& cells() const { return cells_; }
    engine::Image* hand() const { return hand_.get(); }

private:
    void onCellFlipped();
    double delayOf(std::size_t index) const;

    int rows_ = 0, columns_ = 0;
    bool completed_ = false;
    std::string drawing_;
    std::vector<int> delayOrder_{1, 2, 3, 4};
    std::vector<std::shared_ptr<Animal>> cells_;
    std::shared_ptr<engine::Image> hand_;
};

}  // namespace Classes::Games::Color
