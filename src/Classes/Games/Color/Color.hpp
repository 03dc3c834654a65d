#pragma once
// The colour flip: a grid of unicorns in red and blue coats; a tap flips one, and a grid whose
// unicorns all wear one colour is solved and followed by a larger one. A 60-second clock runs
// from the start; when it ends, the stars follow from the level reached. A pause holds only the
// clock: the cells' tweens and the wait between two grids run on under the pause dialog.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Common/Timer.hpp"
#include "Classes/Games/Color/Grid.hpp"
#include "Classes/Games/GameObject.hpp"

namespace Classes::Games::Color {

inline constexpr const char* kGameEndEvent = "onGameEnd";
inline constexpr const char* kTutorialKey = "seftecolor";
inline constexpr const char* kStepKey = "step";

struct Shape {
    int rows, columns;
};

class Color : public GameObject {
public:
    static constexpr int kLastLevel = 11;
    static constexpr double kSeconds = 60, kNextGridMs = 500;

    Color();

    // The game with its first grid popping in and the clock running.
    static std::shared_ptr<Color> construct();
    // The shapes a grid of each level is drawn from (index 0 is level 1).
    static const std::vector<std::vector<Shape>>& levels();
    // Levels 1 to 5 give 1 star, 6 to 10 give 2, 11 gives 3.
    static int starsFor(int level);

    void pause() override;
    void resume() override;

    int level() const { return level_; }
    Grid* grid() const { return grid_.get(); }
    Common::Timer::Countdown* clock() const { return clock_.get(); }

private:
    void buildGrid();
    void onGridCompleted();
    void onClockEnd();

    int level_ = 1;
    std::shared_ptr<Grid> grid_;
    std::shared_ptr<Common::Timer::Countdown> clock_;
};

// The effects the game registers at every construction: name and file.
const std::vector<std::pair<std::string, std::string>>& colorEffects();

}  // namespace Classes::Games::Color
