#pragma once
// The small dinosaur of the dress-up game and where each small piece sits on it.
#include <memory>

#include "Classes/_____OLD___Games/DressUp/DressableDino.hpp"

namespace Classes::old_games::DressUp {

inline constexpr Slot kSmallSlots[6] = {
    {"balloon", 87.92, -22.7, 1}, {"cap", 54.8, -31.3, 0},   {"juice", 10.8, 63.3, 1},
    {"tshirt", 37.6, 78.4, 1},    {"shoes", 21.3, 192.7, 1}, {"skateboard", 6.7, 193, -1},
};

std::shared_ptr<DressableDino> makeSmallDino();

}  // namespace Classes::old_games::DressUp
