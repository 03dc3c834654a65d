#pragma once
// The older particle presets. For now only the confetti around a box, which the fruit pipe's
// older end panel draws; it is the same burst as the game kit's.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::Fx::CartoonFX {

// Confetti and small circles bursting outward from the four sides of the box; the pieces remove
// themselves when they land. The caller inserts the group into its own.
std::shared_ptr<engine::Group> emitConfettiAround(double xMin, double xMax, double yMin, double yMax);

}  // namespace Classes::Fx::CartoonFX
