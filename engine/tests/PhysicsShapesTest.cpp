// Shapes: descriptor records at a scale, circles and polygons about the picture's centre, and
// splitting polygons the solver cannot take whole.
#include <cmath>

#include "ConvexSplit.hpp"
#include "engine/Log.hpp"
#include "engine/Value.hpp"
#include "PhysicsFixture.hpp"

namespace engine::test {
namespace {

// Checks how outlines and descriptor records become the shapes of a body. The first tests split
// outlines directly and compare the summed signed areas of the pieces with the area expected.
// Later ones put static bodies into a world and probe points with objectsAt(), which needs no
// step, to find where a shape is solid. The rest read fixture records from parsed text, where a
// bad record is skipped and logged while the good ones stay. Polygon coordinates count from the
// picture's centre, whatever the anchor.
double totalArea(const std::vector<Outline>& pieces) {
    double a = 0;
    for (const auto& p : pieces) a += signedArea(p);
    return a;
}

// The first point is (r, 0) and the others follow at equal angles. The area is n / 2 * r * r *
// sin(2 * pi / n), so 12 sides at radius 1 give 6 * 0.5 = 3.
Outline regularPolygon(int n, double r) {
    Outline pts;
    for (int i = 0; i < n; ++i) pts.push_back({r * std::cos(2 * M_PI * i / n), r * std::sin(2 * M_PI * i / n)});
    return pts;
}

// When nothing usable comes out of an outline, the case expects area 0 and complete false.
struct SplitCase {
    const char* name;
    Outline outline;
    double area;
    bool complete;
};

class SplitFixture : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFixture, PiecesAreConvexSmallAndCoverTheOutline) {
    const SplitCase& c = GetParam();
    // The 8 is the most points a piece may have, the same bound the loop checks.
    const ConvexSplit split = splitIntoConvex(c.outline, 8, 1e-3, 1e-6);
    EXPECT_EQ(split.complete, c.complete);
    for (const auto& piece : split.pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GE(piece.size(), 3u);
        EXPECT_TRUE(isConvex(piece));
    }
    // Gaps would make the sum too small and overlaps too large. The square expects +1 for both
    // windings, so pieces have to come out wound one way.
    EXPECT_NEAR(totalArea(split.pieces), c.area, 1e-6);
}

// Area 3 * 1 + 1 * 2 = 5. The corner at (1, 1) turns inward, which makes the outline concave.
const Outline kEll = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // clockwise on screen

// The repeated and straight points still describe the unit square, so they must not change its
// area or spoil completeness. The star takes its expected area from its own outline.
INSTANTIATE_TEST_SUITE_P(
    Outlines, SplitFixture,
    ::testing::Values(
        SplitCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, true},
        SplitCase{"SquareWoundTheOtherWay", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, true},
        SplitCase{"Ell", kEll, 5, true},
        SplitCase{"TwelveSided", regularPolygon(12, 1), 3, true},
        SplitCase{"RepeatedAndStraightPoints", {{0, 0}, {0.5, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, true},
        SplitCase{"Star",
                  {{0, -3}, {1, -1}, {3, -1}, {1.5, 0.5}, {2, 3}, {0, 1.5}, {-2, 3}, {-1.5, 0.5}, {-3, -1}, {-1, -1}},
                  signedArea({{0, -3}, {1, -1}, {3, -1}, {1.5, 0.5}, {2, 3}, {0, 1.5}, {-2, 3}, {-1.5, 0.5}, {-3, -1},
                              {-1, -1}}),
                  true},
        SplitCase{"AllOnALine", {{0, 0}, {1, 0}, {2, 0}}, 0, false},
        SplitCase{"TooFewPoints", {{0, 0}, {1, 1}}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A cut puts its two end points into both pieces, so 12 points become 14, which fit into two
// pieces of at most 8. Eight points fit into one piece uncut.
TEST(SplitFixture, TwelveSidedOutlineNeedsTwoPieces) {
    EXPECT_EQ(splitIntoConvex(regularPolygon(12, 1), 8, 1e-3, 1e-6).pieces.size(), 2u);
    EXPECT_EQ(splitIntoConvex(regularPolygon(8, 1), 8, 1e-3, 1e-6).pieces.size(), 1u);
}

TEST(SplitFixture, SelfCrossingOutlineIsMarkedIncomplete) {
    // The edges cross at (1, 1), leaving two triangles wound in opposite ways.
    const ConvexSplit split = splitIntoConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, 1e-3, 1e-6);  // a bow tie
    EXPECT_FALSE(split.complete);
}

TEST_F(PhysicsFixture, ConcaveBodyIsSolidOnlyWhereItsOutlineIs) {
    auto ell = box(100, 100, 90, 90, 0, 0);  // box centre at (145, 145)
    std::vector<Vec2> outline;
    // Scaling by 30 gives an outline from 0 to 90; taking off 45 moves it about the box's centre.
    // The point (3, 1) becomes (45, -15), at (190, 130) on the stage.
    for (const Vec2& p : kEll) outline.push_back({p.x * 30 - 45, p.y * 30 - 45});
    world.addBody(*ell, {.type = BodyType::Static, .fixtures = {FixtureDef::polygonOf(outline)}});
    EXPECT_EQ(world.objectsAt(110, 110).size(), 1u);  // the corner
    EXPECT_EQ(world.objectsAt(180, 110).size(), 1u);  // the arm along the top
    EXPECT_EQ(world.objectsAt(110, 180).size(), 1u);  // the arm down the side
    EXPECT_EQ(world.objectsAt(170, 170).size(), 0u);  // the notch
}

TEST_F(PhysicsFixture, CircleAndPolygonSitOnThePictureCentreWhateverTheAnchor) {
    // A 40 x 40 picture anchored at its top-left corner: its centre is 20, 20 from the anchor.
    auto disc = box(100, 100, 40, 40, 0, 0);
    world.addBody(*disc, {.type = BodyType::Static, .fixtures = {FixtureDef::circle(10)}});
    EXPECT_EQ(world.objectsAt(120, 120).size(), 1u);
    // Inside the picture but about 25 units from its centre. A circle wrongly placed about the
    // anchor at (100, 100) would be hit here.
    EXPECT_EQ(world.objectsAt(102, 102).size(), 0u);

    auto tri = box(300, 100, 40, 40, 1, 1);  // centre at (280, 80)
    world.addBody(*tri, {.type = BodyType::Static, .fixtures = {FixtureDef::polygonOf({{-10, -10}, {10, -10}, {0, 10}})}});
    EXPECT_EQ(world.objectsAt(280, 80).size(), 1u);
    // This is the anchor itself; a triangle placed about it would cover the point.
    EXPECT_EQ(world.objectsAt(300, 100).size(), 0u);
}

TEST_F(PhysicsFixture, DefaultShapeIsTheDisplayedBoxScaleIncluded) {
    auto b = box(100, 100, 20, 10, 0, 0);
    b->xScale = 2;
    b->yScale = -3;  // mirrored upward: the box spans y 70 .. 100
    world.addBody(*b, {.type = BodyType::Static});
    // The width of 20 doubles, so the box spans x 100 to 140. This point is inside near the far
    // corner, the next is below the anchor, where an unmirrored box would be, and the last is past
    // the right edge.
    EXPECT_EQ(world.objectsAt(138, 72).size(), 1u);
    EXPECT_EQ(world.objectsAt(138, 102).size(), 0u);
    EXPECT_EQ(world.objectsAt(142, 90).size(), 0u);
}

// The first fixture of the sack front as a descriptor holds it, at 0.75.
const char* kSackFixtures = R"([
  {"pe_fixture_id": "", "density": 2, "friction": 0.6, "bounce": 0,
   "filter": {"categoryBits": 1, "maskBits": 65535, "groupIndex": 0},
   "shape": [99, -55, 109, -34, 92, -43, 90, -60]},
  {"density": 1, "friction": 0.5, "bounce": 1.25, "radius": 32}
])";

TEST(FixturesFromValue, ReadsMaterialFilterAndScalesEveryCoordinateOnce) {
    auto fixtures = fixturesFromValue(Value::parse(kSackFixtures), 0.75);
    ASSERT_EQ(fixtures.size(), 2u);
    const FixtureDef& f = fixtures[0];
    EXPECT_EQ(f.density, 2);
    EXPECT_EQ(f.friction, 0.6);
    EXPECT_EQ(f.bounce, 0);
    EXPECT_EQ(f.filter.maskBits, 65535);
    ASSERT_EQ(f.polygon.size(), 4u);
    // 99 * 0.75 = 74.25; scaling twice would give about 55.7. Density, friction and bounce stay as
    // they are in the record.
    EXPECT_DOUBLE_EQ(f.polygon[0].x, 74.25);
    EXPECT_DOUBLE_EQ(f.polygon[0].y, -41.25);
    // A record with a radius and no shape leaves the polygon empty.
    EXPECT_TRUE(fixtures[1].polygon.empty());
    EXPECT_DOUBLE_EQ(fixtures[1].radius, 24);
    EXPECT_EQ(fixtures[1].bounce, 1.25);

    // scaled() gives the same as reading at a scale.
    auto plain = fixturesFromValue(Value::parse(kSackFixtures));
    EXPECT_DOUBLE_EQ(plain[0].scaled(0.75).polygon[3].y, f.polygon[3].y);
    EXPECT_DOUBLE_EQ(plain[1].scaled(0.75).radius, 24);
}

TEST_F(PhysicsFixture, BodyFromDescriptorFixturesCoversTheScaledPolygon) {
    auto sack = box(300, 300, 172.5, 160.5);  // centred
    world.addBody(*sack, {.type = BodyType::Static, .fixtures = fixturesFromValue(Value::parse(kSackFixtures), 0.5)});
    // Fixture 1 at 0.5 is around (50, -24) from the centre; unscaled it would be near (100, -48).
    EXPECT_EQ(world.objectsAt(300 + 49, 300 - 24).size(), 1u);
    // This point lies within the unscaled polygon, so a hit would mean that the scale was ignored.
    EXPECT_EQ(world.objectsAt(300 + 100, 300 - 48).size(), 0u);
    EXPECT_EQ(world.objectsAt(300, 300).size(), 1u);  // the circle of radius 16
    EXPECT_EQ(world.objectsAt(300, 318).size(), 0u);
}

struct BadRecordCase {
    const char* name;
    const char* json;
    const char* message;
};

class BadRecordFixture : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(BadRecordFixture, IsSkippedWithAMessage) {
    const BadRecordCase& c = GetParam();
    LogCapture log;
    std::string error;
    // The bad record comes first, so a reader that gave up at the first error would lose the good
    // one behind it.
    const std::string list = std::string("[") + c.json + R"(, {"radius": 5}])";
    auto fixtures = fixturesFromValue(Value::parse(list), 1, &error);
    ASSERT_EQ(fixtures.size(), 1u);  // the good record stays
    EXPECT_EQ(fixtures[0].radius, 5);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(log.lines.size(), 1u);
}

// Most cases break a single rule in a record that is otherwise usable. A shape needs an even count
// of numbers and at least three points, so 7 and 4 numbers both fail, and 70000 is above the
// mask's limit of 65535.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordFixture,
    ::testing::Values(BadRecordCase{"NotARecord", "3", "not a record"},
                      BadRecordCase{"OddShape", R"({"shape": [1, 2, 3, 4, 5, 6, 7]})", "x, y pairs"},
                      BadRecordCase{"ShortShape", R"({"shape": [1, 2, 3, 4]})", "x, y pairs"},
                      BadRecordCase{"TextInShape", R"({"shape": [1, 2, 3, 4, "5", 6]})", "not a number"},
                      BadRecordCase{"TextDensity", R"({"density": "heavy", "radius": 1})", "density"},
                      BadRecordCase{"MaskTooBig", R"({"filter": {"maskBits": 70000}, "radius": 1})", "maskBits"},
                      BadRecordCase{"FractionalGroup", R"({"filter": {"groupIndex": 0.5}, "radius": 1})", "groupIndex"},
                      BadRecordCase{"NegativeRadius", R"({"radius": -2})", "negative"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixturesFromValue, AListThatIsNoListGivesNothing) {
    LogCapture log;
    EXPECT_TRUE(fixturesFromValue(Value::parse(R"({"density": 1})")).empty());
    // A scale of 0 is refused with a message even though the list is empty.
    EXPECT_TRUE(fixturesFromValue(Value::array(), 0).empty());
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(fixturesFromValue(Value::array()).empty());  // an empty body is fine
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PhysicsFixture, DegeneratePolygonIsLeftOutWithAMessage) {
    // Has to exist before addBody(), which is where the message is logged.
    LogCapture log;
    auto b = box(100, 100, 20, 20);
    b->name = "sliver";
    auto body = world.addBody(*b, {.fixtures = {FixtureDef::polygonOf({{0, 0}, {10, 0}, {20, 0}}), FixtureDef::circle(5)}});
    EXPECT_TRUE(log.contains("fixture 1 of 'sliver'"));
    // The flat polygon still counts, although it adds nothing solid; the message numbers it from
    // 1.
    EXPECT_EQ(body->fixtureCount(), 2);
    EXPECT_EQ(world.objectsAt(100, 100).size(), 1u);  // the circle is there
}

}  // namespace
}  // namespace engine::test
