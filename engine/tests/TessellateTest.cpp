// Fills and strokes as triangles: the areas they cover, checked against the shapes' own areas.
#include <gtest/gtest.h>

#include <cmath>

#include "Tessellate.hpp"

using namespace engine;

namespace {

// Half the cross product of the two edges leaving a. The absolute value makes the winding
// irrelevant: (0,0), (4,0), (4,4) gives |4*4 - 0*4| / 2 = 8 in either order.
double triangleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// Overlapping triangles are counted twice here, so a sum above the polygon's area reveals an
// overlap and a sum below it a gap. Indices left over after the last full triple are ignored.
double fillArea(const std::vector<Vec2>& pts, const std::vector<std::uint32_t>& tris) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) sum += triangleArea(pts[tris[i]], pts[tris[i + 1]], pts[tris[i + 2]]);
    return sum;
}

// Area covered by triangles, counting overlaps once: sampled on a fine grid.
double coveredArea(const std::vector<Vec2>& tris, double x0, double y0, double x1, double y1, double step) {
    // A point is inside when the three cross products do not have opposite signs. That works for
    // both windings, and a zero counts as inside, so points on an edge are covered.
    auto inside = [](const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
        auto s = [](const Vec2& o, const Vec2& u, const Vec2& v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
        const double d1 = s(a, b, p), d2 = s(b, c, p), d3 = s(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        return !(neg && pos);
    };
    double area = 0;
    // Samples sit at cell centres, hence the half step. With a step of 0.05 each covered sample
    // adds 0.0025.
    for (double y = y0 + step / 2; y < y1; y += step)
        for (double x = x0 + step / 2; x < x1; x += step)
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                if (inside({x, y}, tris[i], tris[i + 1], tris[i + 2])) {
                    area += step * step;
                    // Stops at the first triangle that holds the sample, which is what keeps
                    // overlapping pieces of a stroke from counting twice.
                    break;
                }
    return area;
}

std::vector<Vec2> reversed(std::vector<Vec2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

}  // namespace

TEST(EarClip, CoversEachPolygonExactlyOnce) {
    struct Case { const char* what; std::vector<Vec2> points; double area; };
    const std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<Vec2> star;
    // Even steps are the outer points at radius 2.5, odd ones the inner points at radius 1, 36
    // degrees apart.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 1.0 : 2.5, a = i * M_PI / 5;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // Star: ten triangles centre-outer-inner, each 1/2 * 2.5 * 1 * sin(36 degrees).
    const double starArea = 10 * 0.5 * 2.5 * 1.0 * std::sin(M_PI / 5);
    // The areas follow from rectangles: the L is 2*1 + 1*2 = 4, and the U is 3*3 less a 1*2 notch
    // = 7. The L runs in both windings because the clipper has to accept either.
    const Case cases[] = {
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 16},
        {"L shape", ell, 4},
        {"L shape, other winding", reversed(ell), 4},
        {"star", star, starArea},
        {"collinear points on an edge", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {0, 2}}, 6},
        {"a repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {"U shape", {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}}, 7},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> tris;
        tess::earClip(c.points, tris);
        // Checked separately because fillArea would silently skip an incomplete last triangle.
        EXPECT_EQ(tris.size() % 3, 0u) << c.what;
        EXPECT_NEAR(fillArea(c.points, tris), c.area, 1e-9) << c.what;
    }
}

TEST(EarClip, GivesUpGracefullyOnDegenerateOutlines) {
    const std::vector<std::vector<Vec2>> outlines = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}},                    // all on a line
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},            // a bow tie crossing itself
        {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}},
    };
    for (const auto& pts : outlines) {
        std::vector<std::uint32_t> tris;
        tess::earClip(pts, tris);
        // For the empty outline no index can pass this, so it must produce no triangles.
        for (auto i : tris) EXPECT_LT(i, pts.size());
        // A loose bound on purpose: 4 is the 2 by 2 box around the bow tie, the largest outline
        // here. No particular triangulation is demanded of broken input.
        EXPECT_LE(fillArea(pts, tris), 4.0);
    }
}

TEST(Stroke, CoversTheBandAroundThePath) {
    // The last four numbers are the window that gets sampled. It must enclose the whole stroke, or
    // overshoot beyond it would go unnoticed.
    struct Case { const char* what; std::vector<Vec2> path; bool closed; double width, area, x0, y0, x1, y1; };
    // The single segment is 10*2, so its ends do not extend past the path. At the right angle the
    // two bands share a 1*1 square inside the turn, and the mitre adds a 1*1 square outside it,
    // which leaves 40.
    const Case cases[] = {
        {"one segment", {{0, 0}, {10, 0}}, false, 2, 20, -2, -2, 12, 2},
        {"a right angle, mitred", {{0, 0}, {10, 0}, {10, 10}}, false, 2, 10 * 2 + 10 * 2, -2, -2, 12, 12},
        {"closed square, mitred corners", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, 2, 12 * 12 - 8 * 8, -2, -2, 12, 12},
    };
    for (const auto& c : cases) {
        std::vector<Vec2> tris;
        // The stroker takes half the width, the distance from the path to either side.
        tess::strokePath(c.path.data(), c.path.size(), c.closed, c.width / 2, tris);
        EXPECT_NEAR(coveredArea(tris, c.x0, c.y0, c.x1, c.y1, 0.05), c.area, c.area * 0.02) << c.what;
    }
}

TEST(Stroke, SharpTurnsAreBevelledInsteadOfSpiking) {
    // Nearly folding back: a mitre would reach far past the path.
    const std::vector<Vec2> path = {{0, 0}, {10, 0}, {0, 0.5}};
    std::vector<Vec2> tris;
    tess::strokePath(path.data(), path.size(), false, 1, tris);
    // The turn is at x = 10 and the half width is 1, so a bevelled corner stays within x = 11.
    for (const auto& p : tris) EXPECT_LT(p.x, 10 + 1 + 1e-9);
    // Emptied so that triangles of the first stroke cannot hide what the second one produces.
    tris.clear();
    const std::vector<Vec2> single = {{3, 3}, {3, 3}};
    tess::strokePath(single.data(), single.size(), false, 1, tris);
    EXPECT_TRUE(tris.empty()) << "no direction, nothing to draw";
}

TEST(CircleSegments, KeepChordsWithinAFifthOfAPixel) {
    int previous = 0;
    for (double r : {1.0, 5.0, 20.0, 100.0, 500.0, 2000.0}) {
        const int n = tess::circleSegments(r);
        // The largest gap between a chord and its arc, with pi / n as half the angle of one
        // segment. For r = 100 a gap of 0.2 needs at least 50 segments.
        const double sagitta = r * (1 - std::cos(M_PI / n));
        EXPECT_LE(sagitta, 0.2 + 1e-9) << r;
        // The radii rise through the list, so a larger circle must never get fewer segments.
        EXPECT_GE(n, previous) << r;
        previous = n;
    }
}
