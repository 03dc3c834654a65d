#pragma once
// The fruit pipe's six colour monsters in two rows of three: monster k eats fruits of colour k.
// A touch lifted over a monster reports its colour; the game decides what the tap meant and may
// have the monster shake. The group also carries the tutorial hand.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Input.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::FruitTube {

inline constexpr const char* kEaterTouchedEvent = "onEaterTouched";

class Eaters : public engine::Group {
public:
    static constexpr int kCount = 6;
    static constexpr double kScale = 1.1 * 1.25;  // 1.1 x globalScale
    static constexpr double kGrow = 1.25, kGrowMs = 250;

    // The six monsters, laid out and listening.
    static std::shared_ptr<Eaters> construct();

    void setFruits();
    // The monster of colour `index` (1..6), null out of range.
    engine::SheetImage* monster(int index) const;
    // Shakes from side to side about its place at its first shake.
    void shake(engine::SheetImage& monster);
    // The monsters' own answer to a feeding: nothing.
    void eat(engine::SheetImage&) {}
    // One slow press of the tutorial hand on the monster of that colour.
    void showSefte(int colour);

private:
    void onTouch(int index, engine::TouchPhase phase);

    std::vector<std::shared_ptr<engine::SheetImage>> monsters_;
    std::vector<std::optional<double>> restX_;
};

}  // namespace Classes::Games::FruitTube
