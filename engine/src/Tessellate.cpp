/*
 * Turns outlines into triangles for fills and strokes, and builds the curved outlines they work
 * on. Fills work on a ring of indices into the caller's points, cutting off one corner at a time
 * until three remain. Strokes work out the two edge points on each side of every joint and span
 * each segment with two triangles. Curve density comes from the radius in pixels, so callers with
 * other units must scale first.
 */
#include "Tessellate.hpp"

#include <algorithm>
#include <cmath>

namespace engine::tess {
namespace {

// Twice the signed area of triangle o, a, b. With y down, positive means clockwise: (0,0), (1,0),
// (0,1) gives 1.
double cross(const Vec2& o, const Vec2& a, const Vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool samePoint(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }

// Inside or on the edge of triangle abc (abc clockwise on screen, positive area).
bool inTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isEar(const std::vector<Vec2>& pts, const std::vector<std::uint32_t>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const Vec2& a = pts[ring[(i + n - 1) % n]];
    const Vec2& b = pts[ring[i]];
    const Vec2& c = pts[ring[(i + 1) % n]];
    if (cross(a, b, c) <= 0) return false;  // reflex or flat
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const Vec2& p = pts[ring[k]];
        // An outline that touches itself has the same position under several indices; counting
        // such a twin as inside would block a valid ear.
        if (samePoint(p, a) || samePoint(p, b) || samePoint(p, c)) continue;
        if (inTriangle(p, a, b, c)) return false;
    }
    return true;
}

// Drops a vertex that makes no area with its neighbours; true if one was dropped.
bool dropFlatVertex(const std::vector<Vec2>& pts, std::vector<std::uint32_t>& ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& a = pts[ring[(i + n - 1) % n]];
        const Vec2& b = pts[ring[i]];
        const Vec2& c = pts[ring[(i + 1) % n]];
        if (std::abs(cross(a, b, c)) < 1e-12) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// p and q must differ, or the division by len is by zero; strokePath removes repeated points for
// this reason. From (0,0) to (1,0) the normal is (0,1).
Vec2 unitNormal(const Vec2& p, const Vec2& q) {
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    return {-dy / len, dx / len};
}

void pushTriangle(std::vector<Vec2>& out, const Vec2& a, const Vec2& b, const Vec2& c) {
    out.push_back(a), out.push_back(b), out.push_back(c);
}

Vec2 offset(const Vec2& p, const Vec2& n, double d) { return {p.x + n.x * d, p.y + n.y * d}; }

}  // namespace

// Shoelace sum over the edges, the last one closing back to the first point. The unit square
// (0,0), (1,0), (1,1), (0,1) gives 2.
double signedArea2(const std::vector<Vec2>& pts) {
    double s = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s;
}

void earClip(const std::vector<Vec2>& pts, std::vector<std::uint32_t>& tris) {
    tris.clear();
    if (pts.size() < 3) return;
    std::vector<std::uint32_t> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<std::uint32_t>(i);
    // isEar takes a positive turn as convex, so the ring must run clockwise. Reversing the indices
    // leaves the points, and so the meaning of the output, untouched.
    if (signedArea2(pts) < 0) std::reverse(ring.begin(), ring.end());
    // Each pass removes one vertex or returns, which bounds the loop.
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (!isEar(pts, ring, i)) continue;
            const std::size_t n = ring.size();
            tris.push_back(ring[(i + n - 1) % n]), tris.push_back(ring[i]), tris.push_back(ring[(i + 1) % n]);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (clipped || dropFlatVertex(pts, ring)) continue;
        // A self-crossing outline has no ear left: cover the rest as a fan rather than nothing.
        for (std::size_t i = 1; i + 1 < ring.size(); ++i)
            tris.push_back(ring[0]), tris.push_back(ring[i]), tris.push_back(ring[i + 1]);
        return;
    }
    // Three points on a line cover nothing and give no triangle.
    if (ring.size() == 3 && cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) != 0)
        tris.push_back(ring[0]), tris.push_back(ring[1]), tris.push_back(ring[2]);
}

void strokePath(const Vec2* input, std::size_t count, bool closed, double hw, std::vector<Vec2>& out, double miterLimit) {
    // Without repeated points, so that every segment has a direction.
    thread_local std::vector<Vec2> pts;
    pts.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (pts.empty() || !samePoint(pts.back(), input[i])) pts.push_back(input[i]);
    // A closed path that repeats its first point at the end would otherwise have a closing segment
    // of no length.
    if (closed && pts.size() > 1 && samePoint(pts.front(), pts.back())) pts.pop_back();
    const std::size_t n = pts.size();
    // Triangles are appended to out, which is not cleared, so a path too short to draw leaves it
    // as it was.
    if (n < 2 || hw <= 0) return;
    const std::size_t segments = closed ? n : n - 1;

    // Each segment runs from the start pair of its first point to the end pair of its second.
    auto normalOf = [&](std::size_t seg) { return unitNormal(pts[seg % n], pts[(seg + 1) % n]); };
    // Gives the edge points where the segment before point i ends (in) and where the next one
    // starts (out). An open path's end uses its only segment's normal for both, which cuts the
    // stroke off square.
    auto joinAt = [&](std::size_t i, Vec2& inL, Vec2& inR, Vec2& outL, Vec2& outR) {
        const bool end = !closed && (i == 0 || i == n - 1);
        const Vec2 nIn = end ? normalOf(i == 0 ? 0 : n - 2) : normalOf((i + n - 1) % n);
        const Vec2 nOut = end ? nIn : normalOf(i);
        const Vec2& p = pts[i];
        Vec2 m{nIn.x + nOut.x, nIn.y + nOut.y};
        const double ml = std::hypot(m.x, m.y);
        // Two unit normals add up to a vector of length 2 cos(half the turn). A right-angle turn
        // gives 1.414, so cosHalf is 0.707 and the mitre reaches 1.414 half widths.
        const double cosHalf = ml / 2;  // cos of half the turn
        // When the path doubles straight back the normals cancel and m has no direction, so ml is
        // tested before dividing by it.
        if (ml > 1e-9 && 1.0 / cosHalf <= miterLimit) {
            m = {m.x / ml, m.y / ml};
            inL = outL = offset(p, m, hw / cosHalf);
            inR = outR = offset(p, m, -hw / cosHalf);
            return;
        }
        inL = offset(p, nIn, hw), inR = offset(p, nIn, -hw);
        outL = offset(p, nOut, hw), outR = offset(p, nOut, -hw);
        pushTriangle(out, p, inL, outL);  // bevel on whichever side is outside
        pushTriangle(out, p, inR, outR);
    };
    Vec2 firstInL, firstInR, startL, startR;
    // The in pair of the first point is kept for the closing segment; working that joint out again
    // would push its bevel triangles twice.
    joinAt(0, firstInL, firstInR, startL, startR);
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t j = (s + 1) % n;
        Vec2 endL, endR, nextL, nextR;
        if (closed && j == 0) endL = firstInL, endR = firstInR, nextL = startL, nextR = startR;
        else joinAt(j, endL, endR, nextL, nextR);
        pushTriangle(out, startL, endL, endR);
        pushTriangle(out, startL, endR, startR);
        startL = nextL, startR = nextR;
    }
}

int circleSegments(double radiusPixels) {
    constexpr double kTolerance = 0.2;  // pixels between chord and arc
    if (radiusPixels <= kTolerance) return 8;
    // A chord spanning the angle step strays radius * (1 - cos(step / 2)) from its arc; this
    // solves for step at the tolerance. A radius of 10 gives a step of about 0.4 and so 16
    // segments.
    const double step = 2 * std::acos(1 - kTolerance / radiusPixels);
    return std::clamp(static_cast<int>(std::ceil(2 * M_PI / step)), 12, 1024);
}

// Adds segments + 1 points; segments must be at least 1, since it is the divisor.
void appendArc(std::vector<Vec2>& out, double cx, double cy, double r, double a0, double a1, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const double a = a0 + (a1 - a0) * i / segments;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

void roundedRectOutline(std::vector<Vec2>& out, double x0, double y0, double x1, double y1, double radius,
                        double pixelsPerUnit) {
    out.clear();
    // Corners can take at most half the shorter side: a 10 by 4 rectangle asked for radius 5 gets
    // 2. The corners must be given in order, x0 <= x1 and y0 <= y1, for the clamp's bounds to be
    // valid.
    const double r = std::clamp(radius, 0.0, std::min(x1 - x0, y1 - y0) / 2);
    if (r <= 0) {
        out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        return;
    }
    // Each corner gets quarter + 1 points, and the straight sides are simply the gaps between one
    // arc's end and the next one's start.
    const int quarter = std::max(2, circleSegments(r * pixelsPerUnit) / 4);
    // y points down, so increasing angles turn clockwise on screen.
    appendArc(out, x1 - r, y0 + r, r, -M_PI / 2, 0, quarter);
    appendArc(out, x1 - r, y1 - r, r, 0, M_PI / 2, quarter);
    appendArc(out, x0 + r, y1 - r, r, M_PI / 2, M_PI, quarter);
    appendArc(out, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2, quarter);
}

}  // namespace engine::tess
