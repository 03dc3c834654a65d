/*
 * Passes the seconds on unchanged, together with one fixed text colour.
 */
#include "Classes/Games/CandyCatch/Timer.hpp"

namespace Classes::Games::CandyCatch {

std::shared_ptr<Timer> Timer::construct(double seconds) { return makeInColour<Timer>(seconds, "ab3f38"); }

}  // namespace Classes::Games::CandyCatch
