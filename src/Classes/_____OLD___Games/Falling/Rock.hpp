#pragma once
// The falling rock's picture: the sheet's "falling-rock" frame centred on a new group's origin.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::Falling::Rock {

std::shared_ptr<engine::Group> construct();

}  // namespace Classes::old_games::Falling::Rock
