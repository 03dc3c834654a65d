#pragma once
// The colour flip's own countdown clock ("Classes/Games/Color/Timer"). No live path builds it:
// the game runs the kit's clock. It is the kit's clock with its time written in "ab3f38".
#include <memory>

#include "Classes/Common/Timer.hpp"

namespace Classes::Games::Color {

class Timer : public Common::Timer::Countdown {
public:
    static std::shared_ptr<Timer> construct(double seconds);
};

}  // namespace Classes::Games::Color
