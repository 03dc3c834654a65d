#include "DrawHelpers.hpp"

namespace engine {
namespace {

Vertex vertexAt(const Affine& m, const Vec2& p, std::uint32_t color, const Bounds& box) {
    const Vec2 c = m.apply(p);
    const double w = box.width(), h = box.height();
    const float ex = w > 0 ? static_cast<float>((p.x - box.xMin) / w) : 0.f;
    const float ey = h > 0 ? static_cast<float>((p.y - box.yMin) / h) : 0.f;
    return {static_cast<float>(c.x), static_cast<float>(c.y), ex, ey, color, ex, ey};
}

}  // namespace

void submitIndexed(RenderContext& rc, const DrawState& state, const Affine& m, const Vec2* points, std::size_t count,
                   const std::uint32_t* indices, std::size_t indexCount, std::uint32_t color, const Bounds& box) {
    if (count == 0 || indexCount == 0) return;
    auto t = rc.reserve(state, static_cast<int>(count), static_cast<int>(indexCount));
    for (std::size_t i = 0; i < count; ++i) t.vertices[i] = vertexAt(m, points[i], color, box);
    for (std::size_t i = 0; i < indexCount; ++i) t.indices[i] = t.base + indices[i];
}

void submitTriangles(RenderContext& rc, const DrawState& state, const Affine& m, const Vec2* points, std::size_t count,
                     std::uint32_t color, const Bounds& box) {
    count -= count % 3;
    if (count == 0) return;
    auto t = rc.reserve(state, static_cast<int>(count), static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        t.vertices[i] = vertexAt(m, points[i], color, box);
        t.indices[i] = t.base + static_cast<std::uint32_t>(i);
    }
}

void submitConvex(RenderContext& rc, const DrawState& state, const Affine& m, const Vec2* points, std::size_t count,
                  std::uint32_t color, const Bounds& box) {
    if (count < 3) return;
    const std::size_t tris = count - 2;
    auto t = rc.reserve(state, static_cast<int>(count), static_cast<int>(tris * 3));
    for (std::size_t i = 0; i < count; ++i) t.vertices[i] = vertexAt(m, points[i], color, box);
    for (std::size_t k = 0; k < tris; ++k) {
        t.indices[3 * k] = t.base;
        t.indices[3 * k + 1] = t.base + static_cast<std::uint32_t>(k + 1);
        t.indices[3 * k + 2] = t.base + static_cast<std::uint32_t>(k + 2);
    }
}

}  // namespace engine
