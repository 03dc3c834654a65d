/*
 * Makes the countdown through the kit's coloured factory, with this class as its type.
 */
#include "Classes/Games/Color/Timer.hpp"

namespace Classes::Games::Color {

std::shared_ptr<Timer> Timer::construct(double seconds) { return makeInColour<Timer>(seconds, "ab3f38"); }

}  // namespace Classes::Games::Color
