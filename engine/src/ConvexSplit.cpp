/*
 * Cuts an outline into convex pieces. splitIntoConvex() first cleans the outline, which also gives
 * it the positive winding the later tests depend on, and returns it whole if it is already convex
 * and small enough. Otherwise earClip() cuts it into triangles and mergeOnePair() joins neighbours
 * until no pair fits. Pieces hold indices into the cleaned outline, so shared edges are found by
 * comparing integers rather than coordinates.
 */
#include "ConvexSplit.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive where a positively wound outline turns
// at a convex corner, negative at a reflex one, 0 on a line.
double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double distanceSquared(Vec2 a, Vec2 b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// A turn this small (relative to the edge lengths) counts as straight.
bool isStraight(Vec2 prev, Vec2 cur, Vec2 next) {
    // The product of the two edge lengths, so that the test depends on the angle and not on the
    // size of the shape.
    const double scale = std::sqrt(distanceSquared(prev, cur) * distanceSquared(cur, next));
    return std::abs(cross(prev, cur, next)) <= 1e-9 * std::max(scale, 1e-30);
}

// Needs a, b, c in positive winding. A point on an edge counts as inside.
bool insideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

using Piece = std::vector<int>;  // indices into the cleaned outline

// A corner is an ear when it is convex and no other ring point lies in the triangle it forms with
// its neighbours, so cutting it off leaves the rest intact.
bool isEar(const Outline& pts, const std::vector<int>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
    if (cross(a, b, c) <= 0) return false;  // a reflex corner
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
        const Vec2 p = pts[ring[k]];
        // Points at the same place as a triangle corner do not block the ear; an outline that
        // touches itself may hold such a point under another index.
        const bool isCorner = (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y);
        if (!isCorner && insideOrOnTriangle(p, a, b, c)) return false;
    }
    return true;
}

// Each cut removes one corner from the ring, so n corners give at most n - 2 triangles. When no
// ear is found, the triangles cut so far are still returned.
std::vector<Piece> earClip(const Outline& pts, bool& complete) {
    std::vector<int> ring(pts.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (!isEar(pts, ring, i)) continue;
            const std::size_t n = ring.size();
            triangles.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            complete = false;  // no ear left: the outline crosses itself
            return triangles;
        }
    }
    // The last three corners are kept only if they enclose a positive area.
    if (cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) triangles.push_back(ring);
    return triangles;
}

Outline outlineOf(const Outline& pts, const Piece& piece) {
    Outline out;
    out.reserve(piece.size());
    for (int i : piece) out.push_back(pts[i]);
    return out;
}

// Joins two pieces over a shared edge (u -> v in `a`, v -> u in `b`); empty when they share none.
Piece joined(const Piece& a, const Piece& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces wind the same way, so a shared edge runs in opposite directions in them.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            Piece out(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(i) + 1);  // ... u
            // Starts at 2 to skip v and u, which `a` supplies. Joining {0, 1, 2} and {0, 2, 3}
            // over the edge 2 -> 0 gives {0, 1, 2, 3}.
            for (std::size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);
            out.insert(out.end(), a.begin() + static_cast<std::ptrdiff_t>(i) + 1, a.end());  // v ...
            return out;
        }
    }
    return {};
}

// Removes corners that lie on a straight line; they cost a vertex and add nothing.
Piece withoutStraightCorners(const Outline& pts, Piece p) {
    for (std::size_t i = 0; p.size() > 3 && i < p.size();) {
        const std::size_t n = p.size();
        if (isStraight(pts[p[(i + n - 1) % n]], pts[p[i]], pts[p[(i + 1) % n]])) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return p;
}

// Merges the first pair that fits and returns at once, since the erase shifts the indices. Every
// merge leaves one piece fewer, so the caller's loop ends.
bool mergeOnePair(const Outline& pts, std::vector<Piece>& pieces, int maxVertices) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            Piece m = joined(pieces[i], pieces[j]);
            if (m.empty()) continue;
            m = withoutStraightCorners(pts, std::move(m));
            // The limit is checked after straight corners are gone, so they do not count against
            // it.
            if (static_cast<int>(m.size()) > maxVertices || !isConvex(outlineOf(pts, m))) continue;
            pieces[i] = std::move(m);
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
            return true;
        }
    }
    return false;
}

}  // namespace

// The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; listed backwards it gives -1.
double signedArea(const Outline& pts) {
    double twice = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Accepts straight corners, but an outline wound with a negative area fails even if its shape is
// convex.
bool isConvex(const Outline& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < 0) return false;
    return signedArea(pts) > 0;
}

// Each point is compared with the last one kept, and the end with the start, as the outline is
// closed. An empty result means fewer than three corners were left.
Outline cleanOutline(const Outline& pts, double weld) {
    Outline out;
    const double weld2 = weld * weld;
    for (const Vec2& p : pts)
        if (out.empty() || distanceSquared(out.back(), p) > weld2) out.push_back(p);
    while (out.size() > 1 && distanceSquared(out.front(), out.back()) <= weld2) out.pop_back();
    for (std::size_t i = 0; out.size() >= 3 && i < out.size();) {
        const std::size_t n = out.size();
        if (isStraight(out[(i + n - 1) % n], out[i], out[(i + 1) % n])) {
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
            i = i == 0 ? 0 : i - 1;  // the neighbour may have become straight
        } else {
            ++i;
        }
    }
    if (out.size() < 3) return {};
    if (signedArea(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

// maxVertices must be at least 3, because triangles from earClip() are not checked against it.
ConvexSplit splitIntoConvex(const Outline& raw, int maxVertices, double weld, double minArea) {
    ConvexSplit result;
    const Outline pts = cleanOutline(raw, weld);
    if (pts.empty() || signedArea(pts) <= minArea) {
        result.complete = false;  // nothing with an area is left
        return result;
    }
    if (static_cast<int>(pts.size()) <= maxVertices && isConvex(pts)) {
        result.pieces.push_back(pts);
        return result;
    }
    std::vector<Piece> pieces = earClip(pts, result.complete);
    while (mergeOnePair(pts, pieces, maxVertices)) {
    }
    for (const Piece& p : pieces) {
        Outline o = outlineOf(pts, p);
        // A sliver dropped here does not clear `complete`.
        if (signedArea(o) > minArea) result.pieces.push_back(std::move(o));
    }
    return result;
}

}  // namespace engine
