#pragma once
// The candy catch's own countdown clock ("Classes/Games/CandyCatch/Timer"). The game loads it and
// never builds one. It is the kit's clock on the same plate, its time written in "ab3f38":
// adjustFormat, initialize, pause and resume behave as the kit's do.
#include <memory>

#include "Classes/Common/Timer.hpp"

namespace Classes::Games::CandyCatch {

class Timer : public Common::Timer::Countdown {
public:
    static std::shared_ptr<Timer> construct(double seconds);
};

}  // namespace Classes::Games::CandyCatch
