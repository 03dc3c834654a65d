#include "Classes/Games/CandyCatch/Timer.hpp"

namespace Classes::Games::CandyCatch::Timer {

std::shared_ptr<Clock> construct(double seconds) {
    auto clock = Common::Timer::construct(seconds);
    clock->clockText()->setTextColor("ab3f38");
    return clock;
}

}  // namespace Classes::Games::CandyCatch::Timer
