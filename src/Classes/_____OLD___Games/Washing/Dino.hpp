#pragma once
// The washing game's dinosaur: its picture at its own size, centred on the group's origin.
#include <memory>
#include <string>

#include "engine/Display.hpp"

namespace Classes::old_games::Washing::Dino {

std::shared_ptr<engine::Group> construct(const std::string& name);

}  // namespace Classes::old_games::Washing::Dino
