#pragma once
// The one-pass sequences that Bang and Cloud write into the fruit pipe's sheet descriptor.
#include <memory>
#include <string>

#include "engine/Sprite.hpp"

namespace Classes::Games::FruitTube {

// Writes (or replaces) the sequence `name`: `count` frames from `first`, one pass of `passMs`.
void writeSequence(const std::string& name, int first, int count, double passMs);
// A sprite of the sheet in `parent` playing `name` once, removed when the pass ends.
std::shared_ptr<engine::Sprite> playSequence(engine::Group* parent, const std::string& name);

}  // namespace Classes::Games::FruitTube
