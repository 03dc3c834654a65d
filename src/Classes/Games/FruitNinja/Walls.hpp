#pragma once
// The fruit slicing's three walls: invisible side walls that fruits bounce off, and the bottom
// wall "bwall" below the screen, where a fruit that was not cut costs a heart.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::FruitNinja {

inline constexpr const char* kBottomWallName = "bwall";

class Walls : public engine::Group {
public:
    static constexpr double kSideWidth = 6, kBottomHeight = 10, kBottomBelow = 200;

    // The three walls with their static bodies, for a screen W x H.
    static std::shared_ptr<Walls> construct();

    std::shared_ptr<engine::Rect> left, right, bottom;
};

}  // namespace Classes::Games::FruitNinja
