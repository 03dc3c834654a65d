/*
 * Fixes the older games' star burst settings: 20-unit stars, a radius of 120 and 800 ms.
 */
#include "Classes/_____OLD___Games/Utils/StarBurst.hpp"

#include "Classes/_____OLD___Games/StarBurst.hpp"

namespace Classes::old_games::Utils {

void starBurst(engine::Group& group, double x, double y) {
    StarBurst::emit(group, x, y, {.picture = "Assets/Images/Games/common/star.png", .size = 20, .radius = 120, .ms = 800});
}

}  // namespace Classes::old_games::Utils
