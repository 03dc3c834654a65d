#pragma once
// The fruit pipe's unicorn at the left: a waiting face, and an eating face for 1500 ms after
// each feeding.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::FruitTube {

class Unicorn : public engine::Group {
public:
    static constexpr double kEatMs = 1500;
    static constexpr double kEatX = 25, kEatY = -60;

    // The waiting face "unicorn-wait" at the origin, the hidden eating face "unicorn-eat" at
    // (25, -60).
    static std::shared_ptr<Unicorn> construct();

    void eat();
    void wait();

    std::shared_ptr<engine::SheetImage> waiting, eating;
};

}  // namespace Classes::Games::FruitTube
