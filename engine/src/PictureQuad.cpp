#include "PictureQuad.hpp"

#include "Decorations.hpp"

namespace engine {
namespace {

constexpr int kBentCells = 8;  // per side, when corners are moved

bool isFlat(const CornerOffsets& c) {
    return c.x1 == 0 && c.y1 == 0 && c.x2 == 0 && c.y2 == 0 && c.x3 == 0 && c.y3 == 0 && c.x4 == 0 && c.y4 == 0;
}

// Where the point at place (s, t) of the box lands once the corners have moved: 1 top-left,
// 2 bottom-left, 3 bottom-right, 4 top-right.
Vec2 bend(const CornerOffsets& c, double s, double t) {
    const double w1 = (1 - s) * (1 - t), w2 = (1 - s) * t, w3 = s * t, w4 = s * (1 - t);
    return {w1 * c.x1 + w2 * c.x2 + w3 * c.x3 + w4 * c.x4, w1 * c.y1 + w2 * c.y2 + w3 * c.y3 + w4 * c.y4};
}

}  // namespace

const CornerOffsets* movedCorners(const DisplayObject& obj) {
    const Decorations* d = obj.decorations();
    return d && d->corners && !isFlat(*d->corners) ? d->corners.get() : nullptr;
}

void submitPicture(RenderContext& rc, const DrawState& state, const Affine& m, const Bounds& box, const Bounds& region,
                   const TexRect& uv, std::uint32_t color, const CornerOffsets* corners) {
    // Nothing to show, so no texture to bind either: a scene that waits beyond the screen for its
    // slide in does not upload its pictures before they can be seen.
    if (!corners && rc.isOffTarget(m, region)) return;
    const int cells = corners ? kBentCells : 1;
    const int side = cells + 1;
    auto t = rc.reserve(state, side * side, cells * cells * 6);
    const double bw = box.width(), bh = box.height();
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const double fi = static_cast<double>(i) / cells, fj = static_cast<double>(j) / cells;
            const double lx = region.xMin + fi * region.width(), ly = region.yMin + fj * region.height();
            const double s = bw > 0 ? (lx - box.xMin) / bw : 0, tt = bh > 0 ? (ly - box.yMin) / bh : 0;
            const Vec2 off = corners ? bend(*corners, s, tt) : Vec2{};
            const Vec2 p = m.apply(lx + off.x, ly + off.y);
            t.vertices[j * side + i] = {static_cast<float>(p.x),
                                        static_cast<float>(p.y),
                                        static_cast<float>(uv.u0 + fi * (uv.u1 - uv.u0)),
                                        static_cast<float>(uv.v0 + fj * (uv.v1 - uv.v0)),
                                        color,
                                        static_cast<float>(s),
                                        static_cast<float>(tt)};
        }
    }
    std::uint32_t* idx = t.indices;
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const std::uint32_t a = t.base + static_cast<std::uint32_t>(j * side + i);
            const std::uint32_t b = a + 1, c = a + static_cast<std::uint32_t>(side), d = c + 1;
            *idx++ = a, *idx++ = b, *idx++ = d;
            *idx++ = a, *idx++ = d, *idx++ = c;
        }
    }
}

}  // namespace engine
