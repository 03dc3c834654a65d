#pragma once
// Tap the dinosaur's dinosaur: a frame of the kit's dinosaur sheet at its own size, centred on
// a new group's origin.
#include <memory>
#include <string>

#include "engine/Display.hpp"

namespace Classes::old_games::TapDino::Dino {

std::shared_ptr<engine::Group> construct(const std::string& name);

}  // namespace Classes::old_games::TapDino::Dino
