#pragma once
// The burst of coloured stars the older drag games throw at a right drop: thirty stars, three
// every 10 ms, into a new group of `group`, which stays.
#include "engine/Display.hpp"

namespace Classes::old_games::Utils {

void starBurst(engine::Group& group, double x, double y);

}  // namespace Classes::old_games::Utils
