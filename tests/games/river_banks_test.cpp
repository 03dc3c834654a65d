// The river-bank shape data: the sixteen segments against their table (counts, the common form,
// the banks' inner-edge ranges, the water's width, the islands), the joins of every ordered pair,
// Start at half scale, the boat, and a picture of every segment drawn from the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Assets/Images/Games/RiverRide/Boat.hpp"
#include "Assets/Images/Games/RiverRide/Physics/Start.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E1.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E2.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E3.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E4.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E5.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E6.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E7.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E8.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E9.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E10.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E11.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E12.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E13.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E14.hpp"
#include "Assets/Images/Games/RiverRide/Physics/E15.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace {

namespace fs = std::filesystem;
namespace Physics = Assets::Images::Games::RiverRide::Physics;

using Polygon = std::vector<engine::Vec2>;

// Measures the river's bank polygons and compares them with a table of expected figures. The data
// of a segment goes through polygonsOf into plain polygons, touchingGroups joins those that share
// corners, and readBanks sorts the groups into left bank, right bank and islands. innerEdge then
// reads where the water begins at a given height, from the crossings that across finds. Groups
// hold indices into the polygon list, so the two must be kept together. A segment is centred on
// the origin and at scale 1 runs from -192 to 192 across and from -256 to 256 down.
struct Island {
    int fixtures;
    double xMin, xMax, yMin, yMax;
};

// One segment's expected figures. The name is also the key of its body in the data. The left and
// right ranges are those of the bank's inner edge, not of its whole outline, and the islands are
// listed by rising yMin, the order the test sorts the found ones into.
struct Case {
    const char* name;
    // Takes the scale, which must be given here even where physicsData itself can be called
    // without one.
    std::function<Assets::PhysicsData(double)> data;
    int fixtures, points;
    int leftPieces;
    double leftMin, leftMax;
    int rightPieces;
    double rightMin, rightMax;
    double waterMin, waterMax;
    std::vector<Island> islands;
};

// The segments' figures. E13's narrowest water is 243 here rather than 240.5: its banks' ranges
// (the left edge at most -120.7, the right at least 122) leave at least 242.7 between them.
const std::vector<Case>& cases() {
    // Built on the first call and kept, so the returned reference stays good. In the Start row the
    // edges stand at -121 and 122, which leaves 122 + 121 = 243 of water.
    static const std::vector<Case> rows = {
        {"Start", Physics::Start::physicsData, 2, 8, 1, -121, -121, 1, 122, 122, 243, 243, {}},
        {"E1", Physics::E1::physicsData, 12, 51, 6, -160, -85, 6, 76, 127, 192, 243.9, {}},
        {"E2", Physics::E2::physicsData, 11, 47, 6, -121.2, -73, 5, 68, 129, 174.1, 250.2, {}},
        {"E3", Physics::E3::physicsData, 12, 46, 6, -138, -34, 6, 117, 188, 200.3, 258.3, {}},
        {"E4", Physics::E4::physicsData, 17, 64, 10, -177, -48, 7, 122, 190, 236.2, 338, {}},
        {"E5", Physics::E5::physicsData, 15, 59, 10, -189, -93, 5, 16, 139, 204.9, 283.9, {}},
        {"E6", Physics::E6::physicsData, 18, 73, 6, -174, -121, 9, 122, 190, 243, 364, {{3, -19, 50, -27, 72}}},
        {"E7", Physics::E7::physicsData, 16, 64, 7, -186, -121, 7, 99, 167.6, 243, 352.3, {{2, -18, 24, 37, 137}}},
        {"E8", Physics::E8::physicsData, 18, 75, 7, -181, -121.1, 8, 122, 190, 243.1, 368.5,
         {{2, 5, 50, -139, -64}, {1, -24, 18, 107, 172}}},
        {"E9", Physics::E9::physicsData, 26, 97, 12, -189, -121.2, 7, 122.1, 188, 243.4, 376.3, {{7, -22, 31, -168, 188}}},
        {"E10", Physics::E10::physicsData, 14, 58, 5, -183, -121, 6, 122.1, 190.8, 243.1, 372, {{3, -33, 33, -160, 162}}},
        {"E11", Physics::E11::physicsData, 12, 52, 5, -121, -70, 6, 70, 122.2, 140.6, 243.2, {{1, -9, 18, -236, -127}}},
        {"E12", Physics::E12::physicsData, 14, 58, 5, -184, -121, 6, 121.7, 185, 243, 369,
         {{2, -40, 6, -150, -92}, {1, 1, 47, 88, 159}}},
        {"E13", Physics::E13::physicsData, 19, 74, 6, -168, -120.7, 7, 122, 161, 243, 328, {{6, -24, 29, -127, 158}}},
        {"E14", Physics::E14::physicsData, 11, 44, 3, -160, -121, 6, 108, 171, 235.5, 331, {{2, -32, -1, -101, 118}}},
        {"E15", Physics::E15::physicsData, 20, 88, 8, -161, -100, 9, 120, 174, 223.1, 333.3,
         {{1, 6, 35, -160, -108}, {2, -9, 31, 108, 177}}},
    };
    return rows;
}

// Turns each fixture's flat list of x and y into points. The body must be in the data, as the
// result of the lookup is dereferenced at once. Polygon i comes from fixture i, and the index
// lists made later count on that.
std::vector<Polygon> polygonsOf(const Assets::PhysicsData& d, const std::string& body) {
    std::vector<Polygon> out;
    for (const Assets::ShapeFixture& f : *d.body(body)) {
        Polygon p;
        for (std::size_t i = 0; i + 1 < f.shape.size(); i += 2) p.push_back({f.shape[i], f.shape[i + 1]});
        out.push_back(p);
    }
    return out;
}

// Convex and listed clockwise on the screen (y down), no three points in a line.
bool isConvexClockwise(const Polygon& p) {
    // The cross product of the two sides at each corner must be above zero. For Start's corners
    // (-121, -256), (-121, 256), (-192, 256) the sides are (0, 512) and (-71, 0), giving 0 * 0 -
    // 512 * -71 = 36352. Three points in a line, or a repeated point, give 0 and fail.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const engine::Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
    }
    return true;
}

// The fixtures in touching groups (two touch when they share a point).
std::vector<std::vector<int>> touchingGroups(const std::vector<Polygon>& polys) {
    // Each polygon starts as a group of its own, with itself as root; joining two groups hangs one
    // root under the other.
    std::vector<int> group(polys.size());
    for (std::size_t i = 0; i < polys.size(); ++i) group[i] = static_cast<int>(i);
    // Follows the links to the root and stores it on the way back, so later lookups are short. It
    // is a std::function because the lambda calls itself.
    std::function<int(int)> root = [&](int i) { return group[i] == i ? i : group[i] = root(group[i]); };
    // Corners count as shared within 1e-9 on both axes. Polygons that overlap, or touch along a
    // side without a common corner, stay apart.
    auto shares = [](const Polygon& a, const Polygon& b) {
        for (auto p : a)
            for (auto q : b)
                if (std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9) return true;
        return false;
    };
    // Sharing carries over: if 0 touches 1 and 1 touches 2, the links become 0 to 1 and 1 to 2,
    // and the three form one group though 0 and 2 share nothing.
    for (std::size_t i = 0; i < polys.size(); ++i)
        for (std::size_t j = i + 1; j < polys.size(); ++j)
            if (shares(polys[i], polys[j])) group[root(static_cast<int>(i))] = root(static_cast<int>(j));
    std::map<int, std::vector<int>> byRoot;
    for (std::size_t i = 0; i < polys.size(); ++i) byRoot[root(static_cast<int>(i))].push_back(static_cast<int>(i));
    std::vector<std::vector<int>> out;
    for (auto& [r, members] : byRoot) out.push_back(members);
    return out;
}

// Starts inside out, so the first value taken sets both ends, and a span that took nothing keeps
// lo above hi and fails the range checks.
struct Span {
    double lo = 1e9, hi = -1e9;
    void take(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

// Where a polygon meets the line at height y: its least and greatest x there.
std::optional<Span> across(const Polygon& p, double y) {
    // Goes round the sides and takes the crossing of each one that reaches height y, ends
    // included, so a line through a corner counts as meeting the polygon. With no crossing the
    // result is empty.
    Span s;
    bool any = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const engine::Vec2 a = p[i], b = p[(i + 1) % p.size()];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        any = true;
        // A level side gives both its ends; the formula below would divide by zero for it.
        if (a.y == b.y) {
            s.take(a.x), s.take(b.x);
        } else {
            // Straight-line interpolation: a side from (0, 0) to (10, 20) is crossed at y 5 at x =
            // 10 * 5 / 20 = 2.5.
            s.take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    return any ? std::optional<Span>(s) : std::nullopt;
}

// A bank's inner edge at height y: its pieces' greatest x there (least for the right bank).
double innerEdge(const std::vector<Polygon>& polys, const std::vector<int>& bank, bool left, double y) {
    // If no piece of the bank reaches height y, the result stays at -1e9 or 1e9, far enough out
    // for a comparison with the table to fail.
    double edge = left ? -1e9 : 1e9;
    for (int i : bank)
        if (auto s = across(polys[i], y)) edge = left ? std::max(edge, s->hi) : std::min(edge, s->lo);
    return edge;
}

// The numbers are indices into the polygon list that was read.
struct Reading {
    std::vector<int> left, right;
    std::vector<std::vector<int>> islands;
};

// The sides are looked for at -192 and 192, so the polygons must be at scale 1. A group reaching
// both sides is put nowhere, and a second group on one side replaces the first; the test's sum of
// pieces comes out short in either case.
Reading readBanks(const std::vector<Polygon>& polys) {
    Reading r;
    for (auto& g : touchingGroups(polys)) {
        bool touchesLeft = false, touchesRight = false;
        for (int i : g)
            for (auto p : polys[i]) touchesLeft |= p.x <= -192, touchesRight |= p.x >= 192;
        if (touchesLeft && !touchesRight)
            r.left = g;
        else if (touchesRight && !touchesLeft)
            r.right = g;
        else if (!touchesLeft && !touchesRight)
            r.islands.push_back(g);
    }
    return r;
}

// Within the table's figure as it is written, to one decimal.
void expectFigure(double value, double figure, const char* what) {
    // A figure of -121.2 takes values from -121.25 to -121.15; the 1e-9 lets one exactly on the
    // border pass despite rounding.
    EXPECT_NEAR(value, figure, 0.05 + 1e-9) << what;
}

TEST(RiverBanks, EverySegmentHasItsTablesFiguresInTheCommonForm) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Assets::PhysicsData d = c.data(1);
        ASSERT_EQ(d.data.size(), 1u);
        ASSERT_EQ(d.data[0].first, c.name);
        const auto& fixtures = d.data[0].second;
        EXPECT_EQ(static_cast<int>(fixtures.size()), c.fixtures);
        int points = 0;
        for (const Assets::ShapeFixture& f : fixtures) {
            EXPECT_EQ(f.pe_fixture_id, "");
            EXPECT_EQ(f.density, 2);
            EXPECT_EQ(f.friction, 0);
            EXPECT_EQ(f.bounce, 0);
            EXPECT_EQ(f.filter.categoryBits, 1);
            EXPECT_EQ(f.filter.maskBits, 65535);
            EXPECT_EQ(f.filter.groupIndex, 0);
            EXPECT_FALSE(f.radius.has_value());
            // Coordinates come in pairs; polygonsOf would leave out a lone last number.
            EXPECT_EQ(f.shape.size() % 2, 0u);
            points += static_cast<int>(f.shape.size() / 2);
        }
        EXPECT_EQ(points, c.points);
        const auto polys = polygonsOf(d, c.name);
        for (const Polygon& p : polys) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(isConvexClockwise(p));
            for (auto q : p) {
                // Half the segment's width and height, with up to two units of overhang allowed.
                EXPECT_LE(std::fabs(q.x), 192 + 2);
                EXPECT_LE(std::fabs(q.y), 256 + 2);
            }
        }

        const Reading banks = readBanks(polys);
        EXPECT_EQ(static_cast<int>(banks.left.size()), c.leftPieces);
        EXPECT_EQ(static_cast<int>(banks.right.size()), c.rightPieces);
        // Falls short if readBanks left a group out or let one replace another, so the checks
        // below can count on having the whole segment.
        EXPECT_EQ(banks.left.size() + banks.right.size() + [&] {
            std::size_t n = 0;
            for (auto& g : banks.islands) n += g.size();
            return n;
        }(), polys.size()) << "every piece is a bank's or an island's";
        // The banks reach their side over the full height.
        for (const bool left : {true, false}) {
            // The outermost points must run from top to bottom. A bank without such points leaves
            // the span inside out, and both checks fail.
            Span side;
            for (int i : left ? banks.left : banks.right)
                for (auto p : polys[i])
                    if (std::fabs(p.x) >= 192) side.take(p.y);
            EXPECT_LE(side.lo, -256);
            EXPECT_GE(side.hi, 256);
        }

        // No water inside a bank: from the side to the inner edge, the pieces leave no gap.
        for (double y = -255.5; y < 256; y += 1) {
            for (const bool left : {true, false}) {
                std::vector<Span> spans;
                for (int i : left ? banks.left : banks.right)
                    if (auto sp = across(polys[i], y)) spans.push_back(*sp);
                // Ordered from the outer side towards the water, which the walk below needs: left
                // bank by rising lo, right bank by falling hi.
                std::sort(spans.begin(), spans.end(), [&](auto& a, auto& b) { return left ? a.lo < b.lo : a.hi > b.hi; });
                double reach = left ? -192 : 192;
                for (const Span& sp : spans) {
                    // reach is how far the land is unbroken so far. On the left, spans -192 to
                    // -150 and -150 to -121 pass, while a second span starting at -149 would leave
                    // a gap. The 1e-6 absorbs the rounding of the crossings.
                    ASSERT_TRUE(left ? sp.lo <= reach + 1e-6 : sp.hi >= reach - 1e-6) << "a gap in a bank at y " << y;
                    // A piece may end short of an earlier one, so reach must not move back.
                    reach = left ? std::max(reach, sp.hi) : std::min(reach, sp.lo);
                }
            }
        }

        // Between neighbouring corner heights a piece's sides are straight, so their extremes lie
        // at the corners and those heights are the ones to read. Both banks' corners go into one
        // set because the width of the water can turn at a corner of either.
        std::set<double> heights;
        for (int i : banks.left) for (auto p : polys[i]) heights.insert(p.y);
        for (int i : banks.right) for (auto p : polys[i]) heights.insert(p.y);
        Span leftEdge, rightEdge, water;
        for (double y : heights) {
            const double l = innerEdge(polys, banks.left, true, y), r = innerEdge(polys, banks.right, false, y);
            // The width is taken at one height at a time, since the banks needn't be at their
            // extremes together. In E1 the left edge's greatest, -85, and the right edge's least,
            // 76, are 161 apart, yet its narrowest water is 192.
            leftEdge.take(l), rightEdge.take(r), water.take(r - l);
        }
        expectFigure(leftEdge.lo, c.leftMin, "left edge, least");
        expectFigure(leftEdge.hi, c.leftMax, "left edge, greatest");
        expectFigure(rightEdge.lo, c.rightMin, "right edge, least");
        expectFigure(rightEdge.hi, c.rightMax, "right edge, greatest");
        expectFigure(water.lo, c.waterMin, "water, narrowest");
        expectFigure(water.hi, c.waterMax, "water, widest");

        // Islands: their pieces and extents, clear of both banks.
        ASSERT_EQ(banks.islands.size(), c.islands.size());
        std::vector<Island> found;
        for (auto& g : banks.islands) {
            Span xs, ys;
            for (int i : g) for (auto p : polys[i]) xs.take(p.x), ys.take(p.y);
            found.push_back({static_cast<int>(g.size()), xs.lo, xs.hi, ys.lo, ys.hi});
            // Each corner is compared with the banks at its own height. The comparison is strict,
            // so a corner lying on a bank's edge fails.
            for (int i : g)
                for (auto p : polys[i]) {
                    EXPECT_GT(p.x, innerEdge(polys, banks.left, true, p.y)) << "an island in the water";
                    EXPECT_LT(p.x, innerEdge(polys, banks.right, false, p.y)) << "an island in the water";
                }
        }
        // The groups come in the order of their root indices, so they are sorted from the top down
        // to match the table's rows. The sizes were asserted equal above, which keeps the index
        // into c.islands in range.
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.yMin < b.yMin; });
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].fixtures, c.islands[i].fixtures);
            expectFigure(found[i].xMin, c.islands[i].xMin, "island x, least");
            expectFigure(found[i].xMax, c.islands[i].xMax, "island x, greatest");
            expectFigure(found[i].yMin, c.islands[i].yMin, "island y, least");
            expectFigure(found[i].yMax, c.islands[i].yMax, "island y, greatest");
        }
    }
}

// The banks' inner edges at the top and bottom edge of a segment.
struct Join {
    double leftTop, rightTop, leftBottom, rightBottom;
};

// Read at exactly -256 and 256, which works because across counts a side's ends. A bank that
// stopped short of either height would give the far-out value of innerEdge and fail the test.
Join joinOf(const Case& c) {
    const auto polys = polygonsOf(c.data(1), c.name);
    const Reading b = readBanks(polys);
    return {innerEdge(polys, b.left, true, -256), innerEdge(polys, b.right, false, -256),
            innerEdge(polys, b.left, true, 256), innerEdge(polys, b.right, false, 256)};
}

TEST(RiverBanks, AnySegmentMeetsAnyOtherWithinTwoUnits) {
    for (const Case& c : cases()) {
        const Join j = joinOf(c);
        // Two edges each within 0.5 of -121 are at most 1 apart, inside the 2 units the pairs
        // below are allowed; the same goes for 122.
        for (double x : {j.leftTop, j.leftBottom}) EXPECT_LE(std::fabs(x + 121), 0.5) << c.name;
        for (double x : {j.rightTop, j.rightBottom}) EXPECT_LE(std::fabs(x - 122), 0.5) << c.name;
    }
    int pairs = 0;
    for (const Case& upper : cases())
        for (const Case& lower : cases()) {
            // The bottom of the upper segment meets the top of the lower one, so order matters,
            // and a segment may also follow itself.
            const Join a = joinOf(upper), b = joinOf(lower);
            EXPECT_LE(std::fabs(a.leftBottom - b.leftTop), 2) << upper.name << " above " << lower.name;
            EXPECT_LE(std::fabs(a.rightBottom - b.rightTop), 2) << upper.name << " above " << lower.name;
            ++pairs;
        }
    // 16 segments above 16 make 256 pairs; adding or dropping a table row changes this number.
    EXPECT_EQ(pairs, 256);
}

TEST(RiverBanks, StartAtHalfScaleAndTheBodiesFixtureCounts) {
    const Assets::PhysicsData half = Physics::Start::physicsData(0.5);
    const auto polys = polygonsOf(half, "Start");
    Span xs, ys;
    // The first fixture is the left bank. Half of -192, -121 and 256 is -96, -60.5 and 128, which
    // doubles hold exactly, so plain equality will do.
    for (auto p : polys[0]) xs.take(p.x), ys.take(p.y);
    EXPECT_EQ(xs.lo, -96);
    EXPECT_EQ(xs.hi, -60.5);
    EXPECT_EQ(ys.lo, -128);
    EXPECT_EQ(ys.hi, 128);
    const Polygon start = polygonsOf(Physics::Start::physicsData(1), "Start")[0];
    // Compared point by point, so this also fixes the corner the list starts from and its
    // direction: down the inner edge, out to the side and back up.
    const Polygon written = {{-121, -256}, {-121, 256}, {-192, 256}, {-192, -256}};
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(start[i].x, written[i].x);
        EXPECT_EQ(start[i].y, written[i].y);
    }

    // Here physicsData is called without a scale; the counts are those of the table's E9 and Start
    // rows.
    EXPECT_EQ(Physics::E9::physicsData().get("E9").size(), 26u);
    EXPECT_EQ(Physics::Start::physicsData().get("Start").size(), 2u);
    const Assets::PhysicsData boat = Assets::Images::Games::RiverRide::Boat::physicsData();
    EXPECT_EQ(boat.get("boat").size(), 3u);
    // Taken over the boat's three fixtures together: 55 wide and 83 high, reaching one unit
    // further up than down from its origin.
    Span bx, by;
    for (const Polygon& p : polygonsOf(boat, "boat")) {
        EXPECT_TRUE(isConvexClockwise(p));
        for (auto q : p) bx.take(q.x), by.take(q.y);
    }
    EXPECT_EQ(bx.lo, -27.5);
    EXPECT_EQ(bx.hi, 27.5);
    EXPECT_EQ(by.lo, -42);
    EXPECT_EQ(by.hi, 41);
    for (const auto& f : *boat.body("boat")) EXPECT_EQ(f.density, 2);
}

// Every segment drawn from its data, land green on blue water, in a row of eight over two rows,
// into build/screenshots/river-banks.png for people to look at.
TEST(RiverBanks, APictureOfEverySegment) {
    engine::RuntimeConfig cfg;
    cfg.pixelWidth = 1024, cfg.pixelHeight = 720;
    engine::Runtime rt(cfg);
    engine::Driver driver(rt);
    // Without a renderer there is nothing to draw, so the test counts as skipped and not as
    // failed.
    if (!driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    const double W = rt.content().width, H = rt.content().height;
    // The largest scale at which both directions fit: eight cells of 384 with nine gaps of 8 make
    // 3144 across, two of 512 with three gaps of 24 make 1096 down. With a content of 1024 by 720
    // the width decides, at about 0.326.
    const double scale = std::min(W / (8 * 384 + 9 * 8), H / (2 * 512 + 3 * 24)), cellW = 384 * scale, cellH = 512 * scale;
    for (std::size_t k = 0; k < cases().size(); ++k) {
        const Case& c = cases()[k];
        // k % 8 is the column and k / 8 the row, so E9, at k 9, is the second in the lower row.
        const double left = 8 * scale + (k % 8) * (cellW + 8 * scale), top = 8 * scale + (k / 8) * (cellH + 24 * scale);
        auto water = engine::newRect(nullptr, left, top, cellW, cellH);
        // Puts x and y at the rectangle's upper left corner, where left and top are measured.
        water->anchorX = water->anchorY = 0;
        water->setFillColor(engine::Color::rgb255(63, 183, 232));
        // Read at scale 1, because readBanks looks for the sides at 192, while the polygons drawn
        // are scaled. The indices fit both lists as long as the fixtures keep their order at each
        // scale.
        const Reading banks = readBanks(polygonsOf(c.data(1), c.name));
        const auto polys = polygonsOf(c.data(scale), c.name);
        for (std::size_t i = 0; i < polys.size(); ++i) {
            std::vector<double> v;
            Span xs, ys;
            for (auto p : polys[i]) v.push_back(p.x), v.push_back(p.y), xs.take(p.x), ys.take(p.y);
            auto piece = engine::newPolygon(nullptr, 0, 0, v);
            piece->anchorX = piece->anchorY = 0;  // the box's corner at the least vertex
            // The segment's origin is the middle of the cell, and the piece's least x and y are
            // added to it. A left bank starting at -192 * scale lands on left exactly, since half
            // of cellW is 192 * scale.
            piece->x = left + cellW / 2 + xs.lo, piece->y = top + cellH / 2 + ys.lo;
            // A piece in neither bank's list is drawn as an island, in a colour of its own.
            const bool island = std::find(banks.left.begin(), banks.left.end(), static_cast<int>(i)) == banks.left.end() &&
                                std::find(banks.right.begin(), banks.right.end(), static_cast<int>(i)) == banks.right.end();
            piece->setFillColor(island ? engine::Color::rgb255(214, 190, 120) : engine::Color::rgb255(88, 190, 80));
        }
    }
    rt.step();
    const fs::path folder = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    // Makes the missing folders on the way; one that is already there is no error.
    fs::create_directories(folder);
    EXPECT_TRUE(driver.screenshot((folder / "river-banks.png").string()));
}

}  // namespace
