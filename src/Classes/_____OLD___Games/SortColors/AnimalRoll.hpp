#pragma once
// The conveyor of the colour-sorting game: a belt along the bottom that carries dinosaurs of
// four colours from the right edge to the left, one more every `interval` frames, in a colour
// order of twenty that repeats. A dinosaur taken off the belt leaves its motion for good.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"

namespace Classes::old_games::SortColors {

inline constexpr const char* kColours[] = {"red", "blue", "yellow", "green"};

class BeltDino : public engine::Group {
public:
    std::string color;
    bool picked = false;
};

class AnimalRoll : public engine::Group {
public:
    // The belt, the colour order, and the per-frame work, which starts at once.
    void construct(double W, double H);
    void roll();
    void increaseSpeed();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void destroy() { destroyed_ = true; }

    double speed() const { return speed_; }
    int interval() const { return interval_; }
    const std::vector<std::shared_ptr<BeltDino>>& onBelt() const { return dinos_; }
    const std::vector<std::string>& rolled() const { return rolled_; }
    bool isRunning() const { return !paused_ && !destroyed_; }

    // A dragged dinosaur let go.
    std::function<void(BeltDino&)> onAnimalDropped;

private:
    void eachFrame();
    void listen(BeltDino& dino);
    double W_ = 0, H_ = 0;
    double speed_ = 1.2;
    int interval_ = 125;
    long frames_ = 0;
    std::vector<int> order_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<BeltDino>> dinos_;
    std::vector<std::string> rolled_;
    bool paused_ = false, destroyed_ = false;
};

}  // namespace Classes::old_games::SortColors
