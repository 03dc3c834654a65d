#pragma once
// The big dinosaur of the dress-up game and where each big piece sits on it.
#include <memory>

#include "Classes/_____OLD___Games/DressUp/DressableDino.hpp"

namespace Classes::old_games::DressUp {

inline constexpr Slot kBigSlots[6] = {
    {"balloon", 112.2, -42.4, 1}, {"cap", 58, -23.6, 0},    {"juice", 15.3, 85.9, 1},
    {"tshirt", 46.1, 106.4, 1},   {"shoes", 17.9, 248.4, 1}, {"skateboard", -2, 252.1, -1},
};

std::shared_ptr<DressableDino> makeBigDino();

}  // namespace Classes::old_games::DressUp
