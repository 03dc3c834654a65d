#pragma once
// SDL surfaces to plain pixel arrays.
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// The surface's pixels as straight RGBA rows, top row first, no padding; empty on failure.
std::vector<std::uint8_t> rgbaRows(SDL_Surface* surface);

}  // namespace engine
