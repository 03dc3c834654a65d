#pragma once
// Drawing a picture's texture rectangle into an object's box, with the picture's corners
// optionally moved ("path.x1" .. "path.y4").
#include <cstdint>

#include "engine/Effects.hpp"
#include "engine/Render.hpp"

namespace engine {

struct TexRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Draws the texture rectangle `uv` over `region` (a part of `box`, both in the frame `m` maps
// to content units). The free vertex coordinates hold the place in `box`, so effects and masks
// see the whole box. Moved corners bend the box bilinearly; the region is then drawn as a grid
// of cells so that the bend stays smooth.
void submitPicture(RenderContext& rc, const DrawState& state, const Affine& m, const Bounds& box, const Bounds& region,
                   const TexRect& uv, std::uint32_t color, const CornerOffsets* corners);

// The object's moved corners, or null when it has none.
const CornerOffsets* movedCorners(const DisplayObject& obj);

}  // namespace engine
