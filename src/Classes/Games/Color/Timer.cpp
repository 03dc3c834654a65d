#include "Classes/Games/Color/Timer.hpp"

namespace Classes::Games::Color {

std::shared_ptr<Timer> Timer::construct(double seconds) {
    auto clock = std::make_shared<Timer>();
    engine::placeNew(clock, nullptr);
    clock->build(seconds);
    clock->clockText()->setTextColor("ab3f38");
    return clock;
}

}  // namespace Classes::Games::Color
