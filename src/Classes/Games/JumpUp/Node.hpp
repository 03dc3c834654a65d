#pragma once
// A node of the tower climb: four cloud platforms, 1 at the top to 4 at the bottom, each left or
// right of the centre line, with an invisible landing marker on each; the last node of a climb
// carries the goal on its top platform.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::JumpUp {

// The five tints of platforms and of the return burst.
const std::vector<std::string>& palette();

// Four platforms, 1 at the top to 4 at the bottom, each left or right of the centre line.
class Node : public engine::Group {
public:
    static constexpr int kPlatforms = 4;

    struct SensorPosition {
        double x = 0, y = 0;  // the marker's left and top edges, content units
        engine::Circle* sensor = nullptr;
    };
    std::vector<SensorPosition> getSensorPositions() const;
    std::vector<std::string> getSensorColors() const { return colors_; }

    // Platform p (1..4): its picture, its landing marker and its side.
    engine::SheetImage* platform(int p) const { return platforms_[p - 1].get(); }
    engine::Circle* marker(int p) const { return markers_[p - 1].get(); }
    bool isLeft(int p) const { return left_[p - 1]; }
    // The goal on platform 1 of the last node; null on the others.
    engine::DisplayObject* goal() const { return goal_.get(); }
    // 1 for the first node of the climb, up to 9.
    int number() const { return number_; }

private:
    friend class Clouds;
    // Platform p on its side, tinted from the palette; with the goal in front when asked.
    void addPlatform(int p, bool left, bool withGoal);

    std::vector<std::shared_ptr<engine::SheetImage>> platforms_;
    std::vector<std::shared_ptr<engine::Circle>> markers_;
    std::vector<bool> left_;
    std::vector<std::string> colors_;
    std::shared_ptr<engine::DisplayObject> goal_;
    int number_ = 0;
};

}  // namespace Classes::Games::JumpUp
