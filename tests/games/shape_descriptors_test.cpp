// Physics-shape descriptors: scaling once and into independent copies, fixture order, the
// given polygons as the format wants them, and the two shapes doing their job in a world: a
// candy leaves the catch strip it lands on, and a fruit rolls down the pipe to the stop post.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Assets/Images/Games/FruitTube/pipe.hpp"
#include "Assets/Images/Games/FruitTube/tube.hpp"
#include "Assets/PhysicsDescriptor.hpp"
#include "Classes/Games/CandyCatch/SackPhysics.hpp"
#include "config.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace {

namespace SackPhysics = Classes::Games::CandyCatch::SackPhysics;
namespace pipe = Assets::Images::Games::FruitTube::pipe;
namespace tube = Assets::Images::Games::FruitTube::tube;
using Assets::PhysicsData;
using Assets::ShapeFixture;

// Checks the collision polygons and circles kept as descriptor tables, first as data and then as
// bodies in a running world. The data tests build each module's descriptor at some scale and
// compare its fixtures with numbers worked out by hand, either through this 1-based lookup, which
// needs a body that exists, or through the list that a world takes. The world tests put plain
// sized objects on a stage, give them those fixtures and step the runtime, then look at collision
// events or at where a body came to rest.
const ShapeFixture& fixture(const PhysicsData& d, const std::string& body, int n) { return d.body(body)->at(n - 1); }

TEST(ShapeDescriptors, WithoutAScaleTheNumbersAreAsWritten) {
    EXPECT_EQ(fixture(SackPhysics::physicsData(), "sack-front", 1).shape,
              (std::vector<double>{99, -55, 109, -34, 92, -43, 90, -60}));
    EXPECT_EQ(fixture(pipe::physicsData(), "pipe", 1).shape,
              (std::vector<double>{224.5, 283, -39.5, 283, -222.5, 236, 224.5, 241, 231.5, 262}));
}

TEST(ShapeDescriptors, FirstVerticesAtTheScalesTheGamesUse) {
    // The lookup returns a reference into a temporary descriptor that dies at the end of this
    // statement, so the shape is copied by value. Both coordinates take the same factor: 99 * 0.75
    // = 74.25 and -55 * 0.75 = -41.25.
    const auto sack = fixture(SackPhysics::physicsData(0.75), "sack-front", 1).shape;
    EXPECT_DOUBLE_EQ(sack[0], 74.25);
    EXPECT_DOUBLE_EQ(sack[1], -41.25);
    const auto route = fixture(pipe::physicsData(0.5), "pipe", 1).shape;
    EXPECT_DOUBLE_EQ(route[0], 112.25);
    EXPECT_DOUBLE_EQ(route[1], 141.5);
}

TEST(ShapeDescriptors, CopiesAtDifferentScalesShareNothing) {
    PhysicsData big = SackPhysics::physicsData(0.75);
    const PhysicsData small = SackPhysics::physicsData(0.5);
    // Writes straight into one descriptor's own storage; a vertex list shared between copies would
    // carry the 1000 into the descriptors read below.
    big.data.front().second.front().shape[0] = 1000;
    EXPECT_DOUBLE_EQ(fixture(small, "sack-front", 1).shape[0], 49.5);
    // Asking again at a scale used before shows that scaling does not build up in the source
    // table: 99 gives 74.25 again, not 74.25 * 0.75.
    EXPECT_DOUBLE_EQ(fixture(SackPhysics::physicsData(0.75), "sack-front", 1).shape[0], 74.25);
    EXPECT_DOUBLE_EQ(fixture(SackPhysics::physicsData(), "sack-front", 1).shape[0], 99);
}

TEST(ShapeDescriptors, ScalingTouchesShapesAndRadiiOnceAndNothingElse) {
    ShapeFixture ball;
    ball.density = 3, ball.friction = 0.2, ball.bounce = 0.5, ball.radius = 10;
    const Assets::BodyList written = {
        {"ball", {ball}},
        {"box", {Assets::polygonFixture(1, 0.4, 0, {-2, -2, 2, -2, 2, 2, -2, 2})}},
        {"nothing", {}},
    };
    // A factor of 3 is easy to tell from a double scaling: the radius 10 must become 30, not 90,
    // and the box corner -2 must become -6, not -18.
    const PhysicsData d = Assets::physicsData(written, 3);
    EXPECT_DOUBLE_EQ(*fixture(d, "ball", 1).radius, 30);
    EXPECT_TRUE(fixture(d, "ball", 1).shape.empty());
    EXPECT_EQ(fixture(d, "box", 1).shape, (std::vector<double>{-6, -6, 6, -6, 6, 6, -6, 6}));
    // The radius is optional, and a polygon must stay without one after scaling, since its
    // presence is what marks a circle in this table.
    EXPECT_FALSE(fixture(d, "box", 1).radius);
    EXPECT_DOUBLE_EQ(fixture(d, "ball", 1).density, 3);
    EXPECT_DOUBLE_EQ(fixture(d, "ball", 1).bounce, 0.5);
    EXPECT_DOUBLE_EQ(*written[0].second[0].radius, 10);  // the written table stays as it was

    const auto circle = d.get("ball");
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_DOUBLE_EQ(circle[0].radius, 30);
    EXPECT_TRUE(circle[0].polygon.empty());
    EXPECT_TRUE(d.get("nothing").empty());
    // A body with no fixtures and a name that is not in the table both give an empty list, so a
    // caller of get cannot tell the two apart.
    EXPECT_TRUE(d.get("no such body").empty());
    EXPECT_EQ(d.getFixtureId("box", 1), "");
    // The box has a single fixture, so 2 asks past its end; the lookup must answer as it does for
    // 1 instead of throwing.
    EXPECT_EQ(d.getFixtureId("box", 2), "");
}

TEST(ShapeDescriptors, TheSackFrontGivesItsThirteenFixturesInOrder) {
    const auto fixtures = SackPhysics::physicsData(0.75).get("sack-front");
    // An assertion rather than an expectation, because the loop below indexes thirteen entries and
    // must not run on a shorter list.
    ASSERT_EQ(fixtures.size(), 13u);
    // the first vertex of each fixture, in the given order, at 0.75
    const double firsts[13][2] = {{99, -55}, {109, -34}, {-87, -37}, {-105, 115}, {76, 139}, {76, 139}, {104, 17},
                                  {-97, 48}, {-97, 100}, {-84, 123}, {33, 134}, {72, 120}, {98, 79}};
    const std::size_t counts[13] = {4, 5, 5, 5, 3, 6, 3, 5, 5, 4, 4, 3, 5};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE("fixture " + std::to_string(i + 1));
        EXPECT_EQ(fixtures[i].polygon.size(), counts[i]);
        // The table holds unscaled vertices, so the factor is applied here: the first fixture
        // starts at 99 * 0.75 = 74.25.
        EXPECT_DOUBLE_EQ(fixtures[i].polygon[0].x, firsts[i][0] * 0.75);
        EXPECT_DOUBLE_EQ(fixtures[i].polygon[0].y, firsts[i][1] * 0.75);
        EXPECT_DOUBLE_EQ(fixtures[i].density, 2);
        EXPECT_DOUBLE_EQ(fixtures[i].friction, 0.6);
        EXPECT_DOUBLE_EQ(fixtures[i].bounce, 0);
    }
}

// Twice the signed area: positive when the points run clockwise on screen (y down).
double signedArea2(const std::vector<double>& s) {
    double sum = 0;
    const std::size_t n = s.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo joins the last vertex back to the first, which closes the outline.
        const std::size_t j = (i + 1) % n;
        // Cross product of two neighbouring vertices. For the square (0,0), (1,0), (1,1), (0,1)
        // the terms are 0, 1, 1 and 0, so the sum is 2, twice its area of 1.
        sum += s[2 * i] * s[2 * j + 1] - s[2 * j] * s[2 * i + 1];
    }
    return sum;
}

// Takes flat x, y pairs and compares each edge with the one after it, wrapping round at the end. A
// negative cross product is a turn the wrong way and fails at once; zero, a vertex in the middle
// of a straight side, is allowed. For the square from -2 to 2 the first edges are (4,0) and (0,4),
// giving 16.
bool isConvexClockwise(const std::vector<double>& s) {
    const std::size_t n = s.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n, k = (i + 2) % n;
        const double ax = s[2 * j] - s[2 * i], ay = s[2 * j + 1] - s[2 * i + 1];
        const double bx = s[2 * k] - s[2 * j], by = s[2 * k + 1] - s[2 * j + 1];
        if (ax * by - ay * bx < 0) return false;
    }
    // Points that all lie on one line turn by zero everywhere and pass the loop, as does an empty
    // list; their area of zero rejects them here.
    return signedArea2(s) > 0;
}

TEST(ShapeDescriptors, EveryFixtureOfTheModulesFollowsTheFormat) {
    const std::pair<const char*, PhysicsData> modules[] = {
        {"SackPhysics", SackPhysics::physicsData()}, {"pipe", pipe::physicsData()}, {"tube", tube::physicsData()}};
    for (const auto& [module, d] : modules)
        for (const auto& [body, fixtures] : d.data)
            for (std::size_t i = 0; i < fixtures.size(); ++i) {
                SCOPED_TRACE(std::string(module) + " " + body + " fixture " + std::to_string(i + 1));
                const ShapeFixture& f = fixtures[i];
                EXPECT_EQ(f.pe_fixture_id, "");
                EXPECT_EQ(f.filter.categoryBits, 1);
                EXPECT_EQ(f.filter.maskBits, 65535);
                EXPECT_EQ(f.filter.groupIndex, 0);
                // Coordinates come in pairs, so an odd count would make the vertex arithmetic
                // below meaningless; the test stops here in that case. The two bounds after it, 6
                // and 16 numbers, mean three to eight vertices.
                ASSERT_EQ(f.shape.size() % 2, 0u);
                EXPECT_GE(f.shape.size(), 6u);
                EXPECT_LE(f.shape.size(), 16u);
                EXPECT_TRUE(isConvexClockwise(f.shape));
            }
}

TEST(ShapeDescriptors, TheOlderTubeIsThePipeWithoutFriction) {
    const auto route = pipe::physicsData().get("pipe");
    const auto old = tube::physicsData().get("pipe");
    ASSERT_EQ(route.size(), old.size());
    // get returns an empty list for an unknown name, and two empty lists would match in size, so a
    // minimum count keeps the comparison from passing on nothing.
    EXPECT_GE(route.size(), 9u);
    for (std::size_t i = 0; i < route.size(); ++i) {
        ASSERT_EQ(route[i].polygon.size(), old[i].polygon.size());
        for (std::size_t k = 0; k < route[i].polygon.size(); ++k) {
            // Compared exactly, without a tolerance, because both tables are read unscaled and
            // should hold the same numbers.
            EXPECT_EQ(route[i].polygon[k].x, old[i].polygon[k].x);
            EXPECT_EQ(route[i].polygon[k].y, old[i].polygon[k].y);
        }
        EXPECT_DOUBLE_EQ(route[i].friction, 0.1);
        EXPECT_DOUBLE_EQ(old[i].friction, 0);
        EXPECT_DOUBLE_EQ(route[i].density, 2);
        EXPECT_DOUBLE_EQ(route[i].bounce, 0);
    }
}

TEST(ShapeDescriptors, OneBouncyBodyPerCandyInsideItsPicture) {
    // The candy frames at double resolution.
    const struct { const char* name; double w, h; } candies[] = {
        {"candy1", 154, 58}, {"candy2", 166, 56}, {"candy3", 162, 62},
        {"candy4", 124, 68}, {"candy5", 110, 106}, {"candy6", 110, 96}};
    const PhysicsData d = SackPhysics::physicsData();
    for (const auto& c : candies) {
        SCOPED_TRACE(c.name);
        const auto* fixtures = d.body(c.name);
        ASSERT_NE(fixtures, nullptr);
        ASSERT_FALSE(fixtures->empty());
        for (const ShapeFixture& f : *fixtures) {
            EXPECT_GT(f.bounce, 0);
            for (std::size_t i = 0; i < f.shape.size(); i += 2) {
                // Vertices are measured from the picture's centre, so each may reach at most half
                // the size: 77 across and 29 down for candy1.
                EXPECT_LE(std::fabs(f.shape[i]), c.w / 2);
                EXPECT_LE(std::fabs(f.shape[i + 1]), c.h / 2);
            }
        }
    }
}

// --- in a world ----------------------------------------------------------------------------------

class Leaf : public engine::DisplayObject {
public:
    // Gives a display object a fixed size without any picture, which is all these worlds need.
    Leaf(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    double height() const override { return h_; }

private:
    double w_, h_;
};

// Holds one runtime and its started physics world for a test. Objects are put on the stage first
// and given a body by the test itself; time then moves only when the test steps the runtime.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() { world.start(); }
    std::shared_ptr<Leaf> leaf(double x, double y, double w, double h, double ax, double ay) {
        auto l = std::make_shared<Leaf>(w, h);
        l->anchorX = ax, l->anchorY = ay, l->x = x, l->y = y;
        rt.stage().insert(l);
        return l;
    }
    void seconds(double s) {
        // Sixty steps count as one second, and a fraction of a step is dropped: 1.5 seconds make
        // 90 steps.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) rt.step();
    }
    engine::Runtime rt;
    // Members are initialised in the order of declaration, so the runtime has to stand above the
    // world that is obtained from it.
    engine::Physics& world = engine::physics(rt);
};

TEST_F(WorldFixture, EachCandyLeavesTheStripItLandsOn) {
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string name = "candy" + std::to_string(kind);
        SCOPED_TRACE(name);
        auto strip = leaf(200, 400, 300, 10, 0, 0);
        world.addBody(*strip, {.type = engine::BodyType::Static, .fixtures = {{.bounce = 0}}});
        auto candy = leaf(350, 300, 100, 40, 0.5, 0.5);
        // The candy's centre starts 100 units above the strip's top edge and midway along it,
        // since the strip runs from x 200 to 500. The heavy angular damping keeps the candy from
        // spinning as it lands.
        world.addBody(*candy, {.type = engine::BodyType::Dynamic,
                               .fixtures = SackPhysics::physicsData(0.75).get(name),
                               .gravityScale = 3,
                               .angularDamping = 500});
        int ended = 0;
        engine::onCollision(*strip, [&](engine::CollisionEvent& e) {
            // A contact that has ended means the candy touched the strip and came off again; one
            // that stayed lying there would never be counted.
            if (e.phase == engine::CollisionPhase::Ended && e.other == candy) ++ended;
        });
        seconds(1.5);
        EXPECT_GE(ended, 1);
        // Both objects go before the next round, so each candy meets just its own strip, and
        // before the counter and the candy pointer that the listener holds by reference go out of
        // scope.
        strip->removeSelf();
        candy->removeSelf();
    }
}

// The inputs of one screen's layout: the width centres the pipe, the banner height sets its top,
// and the aspect ratio chooses the drop point.
struct Screen {
    double aspectRatio, W, bannerHeight;
};

TEST_F(WorldFixture, AFruitDroppedAtTheDropPointRollsDownToTheStopPost) {
    const Screen screens[] = {{1.3, 547, 70}, {1.5, 486.7, 70}, {1.6, 486.4, 70},
                              {1.7, 486.4, 115}, {2.0, 486.4, 115}, {2.1, 486.4, 115}};
    for (const Screen& s : screens) {
        SCOPED_TRACE("aspect ratio " + std::to_string(s.aspectRatio));
        world.stop();
        // The world is restarted for each screen, so every drop begins from the same state.
        world.start();
        // The pipe is centred across the screen: a width of 547 gives (547 - 348) / 2 = 99.5, and
        // a banner of 70 puts its top at 50.
        const double pipeX = (s.W - 348) / 2, pipeY = s.bannerHeight - 20;
        auto pipeBox = leaf(pipeX, pipeY, 348, 383, 0, 0);
        world.addBody(*pipeBox, {.type = engine::BodyType::Static, .fixtures = pipe::physicsData(0.5).get("pipe")});
        const double postX = pipeX + 156.5 - 30, postY = pipeY + 328;
        auto post = leaf(postX, postY, 10, 60, 0.5, 0);
        world.addBody(*post, {.type = engine::BodyType::Static, .fixtures = {{.bounce = 0}}});

        // The drop point does not depend on the screen's width, only on this choice: 407.8 for a
        // tablet ratio and 381.7 otherwise.
        const double dropX = isTabletWidth(s.aspectRatio) ? 348 * 1.1 + 25 : 348 * 1.025 + 25;
        auto fruit = leaf(dropX, -20, 36, 36, 0.5, 0.5);
        world.addBody(*fruit, {.type = engine::BodyType::Dynamic, .fixtures = {{.friction = 0.1, .radius = 18}}});
        double leftmost = dropX, lowest = -20;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            rt.step();
            leftmost = std::min(leftmost, fruit->x);
            lowest = std::max(lowest, fruit->y);
        }
        // The final place alone would not show the route, because the fruit ends to the right of
        // this bound; the smallest x seen on the way does.
        EXPECT_LT(leftmost, pipeX + 60);  // it came down the left side on its way
        // Half the post's width and the fruit's radius lie between the centres. On the first
        // screen the post is at 99.5 + 126.5 = 226, so the fruit should stop near 249.
        EXPECT_NEAR(fruit->x, postX + 5 + 18, 2);  // resting against the post's right side
        EXPECT_NEAR(fruit->y, postY + 30, 25);
        // A fruit that was only passing this spot would satisfy the position checks, so its speed
        // must have died away too.
        EXPECT_LT(std::hypot(world.bodyOf(*fruit)->linearVelocity().x, world.bodyOf(*fruit)->linearVelocity().y), 1);
        pipeBox->removeSelf();
        post->removeSelf();
        fruit->removeSelf();
    }
}

}  // namespace
