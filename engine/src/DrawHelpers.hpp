#pragma once
// What every drawn leaf shares: the state its own pixels draw with, and submitting a set of
// points in the leaf's frame as triangles.
#include <cstdint>

#include "Decorations.hpp"
#include "engine/Render.hpp"

namespace engine {

class Texture;

// The draw state of a leaf's own pixels, without decorations.
inline DrawState leafState(const DisplayObject& obj, const Texture* texture) {
    DrawState s;
    s.texture = texture;
    s.blend = obj.blendMode;
    return s;
}

// The same with what changes how the leaf fills: its fill effect, mask and repeated fill, and
// the blend mode and mask its groups hand down. Every leaf takes its state from here.
inline DrawState leafState(RenderContext& rc, const DisplayObject& obj, const Texture* texture) {
    DrawState s = leafState(obj, texture);
    if (obj.decorations() || lookIsInherited()) decorateLeafState(rc, obj, s);
    return s;
}

// Points in the frame `m` maps to content units, with `indices` into them (three a triangle).
// The free vertex coordinates get each point's place in `box` (0..1).
void submitIndexed(RenderContext& rc, const DrawState& state, const Affine& m, const Vec2* points, std::size_t count,
                   const std::uint32_t* indices, std::size_t indexCount, std::uint32_t color, const Bounds& box);
// Points taken three at a time as triangles.
void submitTriangles(RenderContext& rc, const DrawState& state, const Affine& m, const Vec2* points, std::size_t count,
                     std::uint32_t color, const Bounds& box);
// A convex outline filled as a fan around its first point.
void submitConvex(RenderContext& rc, const DrawState& state, const Affine& m, const Vec2* points, std::size_t count,
                  std::uint32_t color, const Bounds& box);

}  // namespace engine
