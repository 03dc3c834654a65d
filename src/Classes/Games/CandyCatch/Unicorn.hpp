#pragma once
// The candy catch's unicorn with two faces ("Classes/Games/CandyCatch/Unicorn"); the game loads
// it and never builds one.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::CandyCatch {

class Unicorn : public engine::Group {
public:
    static constexpr double kEatMs = 1500;

    // The waiting face "Unicorn3" and the hidden eating face "Unicorn1", both at the origin.
    static std::shared_ptr<Unicorn> construct();

    // The eating face, and the waiting face again 1500 ms later.
    void eat();
    void wait();

    std::shared_ptr<engine::SheetImage> waiting, eating;
};

}  // namespace Classes::Games::CandyCatch
