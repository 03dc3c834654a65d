#pragma once
// Where the shrunken carriers lie in a cave: for each shape, five offsets from the cave's hole,
// one for each carrier of that shape placed so far, so that they lie side by side.
#include <string>

#include "engine/Geometry.hpp"

namespace Classes::old_games::ShapeMatch::config {

inline constexpr int kPerShape = 5;

// The offset of the n-th (1..5) carrier of `shape`; (0, 0) outside the table.
engine::Vec2 placeOffset(const std::string& shape, int n);

}  // namespace Classes::old_games::ShapeMatch::config
