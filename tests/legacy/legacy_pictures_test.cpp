// The older kit's dinosaur and food pictures and its physics walls.
#include <gtest/gtest.h>

#include <set>

#include "AppContext.hpp"
#include "Classes/_____OLD___Games/Dino.hpp"
#include "Classes/_____OLD___Games/Food.hpp"
#include "Classes/_____OLD___Games/Utils/PhysicsWalls.hpp"
#include "Classes/_____OLD___Games/Utils/PhysicsWallsDynamic.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Shapes.hpp"
#include "engine/Sheet.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace Dino = Classes::old_games::Dino;
namespace Food = Classes::old_games::Food;
namespace Walls = Classes::old_games::Utils;
using Classes::old_games::Utils::BodySetting;

using LegacyPicturesFixture = kittest::KitFixture;

// Measured from the content bounds, so the scale of the image and its parents is included.
engine::Vec2 shownSize(const engine::DisplayObject& image) {
    const engine::Bounds b = image.contentBounds();
    return {b.width(), b.height()};
}

TEST_F(LegacyPicturesFixture, DinosaursAreCentredAtTheirSizesTimesGlobalScale) {
    // w and h are sizes before the factor of 1.25 applied below: 527 * 0.3 = 158.1 shows as
    // 197.625. cx and cy are compared as they stand.
    const struct {
        const char* what;
        std::shared_ptr<Dino::DinoPicture> dino;
        double w, h, cx, cy;
    } cases[] = {
        {"bubble", Dino::getBubbleDino(), 85.5, 93.5, 0, 0},
        {"counting", Dino::getCountingDino(), 85.5, 93.5, 0, 0},
        {"colour sorting", Dino::getColorSortingDino(4), 85.5, 93.5, 0, 0},
        {"memory 8", Dino::getMemoryDino(8), 73.6, 80, 0, 0},
        {"shapes 1", Dino::getShapesDino(1), 527 * 0.3, 355 * 0.3, 35, -5},
        {"shapes 5", Dino::getShapesDino(5), 183.9, 154.8, 40, 3},
        {"shapes 6", Dino::getShapesDino(6), 630 * 0.3, 411 * 0.3, -35, 6},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.dino->image, nullptr) << c.what;
        const engine::Vec2 size = shownSize(*c.dino->image);
        EXPECT_NEAR(size.x, c.w * 1.25, 1e-9) << c.what;
        EXPECT_NEAR(size.y, c.h * 1.25, 1e-9) << c.what;
        const engine::Bounds b = c.dino->contentBounds();
        // The two edges add up to twice the centre, so this compares midpoints without halving.
        EXPECT_NEAR(b.xMin + b.xMax, 2 * c.dino->x, 1e-9) << c.what << ": centred on the group's origin";
        EXPECT_NEAR(b.yMin + b.yMax, 2 * c.dino->y, 1e-9) << c.what;
        EXPECT_EQ(c.dino->cx, c.cx) << c.what << ": the carry point is not scaled";
        EXPECT_EQ(c.dino->cy, c.cy) << c.what;
    }
    // Both pointers are alive during the comparison, so two separate groups cannot share an
    // address by chance.
    EXPECT_NE(Dino::getBubbleDino(), Dino::getBubbleDino()) << "each call a new group";
}

TEST_F(LegacyPicturesFixture, AKindOutsideTheTablesLogsOneLineNamingItAndGivesAnEmptyGroup) {
    engine::LogCapture log;
    const auto shapes = Dino::getShapesDino(3);
    const auto memory = Dino::getMemoryDino(9);
    const auto& lines = log.lines;
    EXPECT_EQ(shapes->numChildren(), 0);
    EXPECT_EQ(memory->numChildren(), 0);
    // Stops the test on a wrong count, since the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("getShapesDino"), std::string::npos);
    EXPECT_NE(lines[0].find('3'), std::string::npos);
    EXPECT_NE(lines[1].find("getMemoryDino"), std::string::npos);
    EXPECT_NE(lines[1].find('9'), std::string::npos);
}

TEST_F(LegacyPicturesFixture, FoodIsItsFrameCentredAndGreysToTheLegacyLevelAndBack) {
    for (int k = 1; k <= 9; ++k) {
        auto food = Food::construct(k);
        // The frame number belongs to SheetImage, so the general image pointer has to be cast; a
        // null result means another kind of picture.
        auto* frame = dynamic_cast<engine::SheetImage*>(food->image.get());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->frameIndex(), k) << "frames food1 to food9 in order";
        EXPECT_EQ(food->image->anchorX, 0.5);
    }
    // Set before toGray() to a value chosen here, so the check shows that the level is read from
    // the context.
    ctx().legacy.gray = 0.3;
    auto food = Food::construct(4);
    food->toGray();
    EXPECT_EQ(food->image->fillColor(), (engine::Color{0.3f, 0.3f, 0.3f, 1}));
    food->toWhite();
    EXPECT_EQ(food->image->fillColor(), engine::Color::white());
    std::set<int> drawn;
    // If the nine kinds are equally likely, the chance that 200 draws miss one is below one in a
    // billion. The set comparison also fails on a frame outside 1 to 9.
    for (int i = 0; i < 200; ++i) drawn.insert(dynamic_cast<engine::SheetImage&>(*Food::construct()->image).frameIndex());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "without a kind, any of the nine";
}

// --- walls ---------------------------------------------------------------------------------------

class WallsFixture : public kittest::KitFixture {
protected:
    void SetUp() override {
        // Without gravity the ball moves by its thrown velocity alone, so each wall can be tested
        // on its own axis.
        world.setGravity(0, 0);
        world.start();
    }
    // A ball thrown from the middle of the area; its box after a while.
    engine::Bounds throwBall(double vx, double vy, double bounce = 0) {
        auto ball = engine::newCircle(nullptr, 200, 400, 8);
        engine::FixtureDef f = engine::FixtureDef::circle(8);
        // The ball has no bounce by default, so a rebound has to come from the wall.
        f.bounce = bounce;
        engine::BodyDef def;
        def.fixtures = {f};
        // Asks for continuous collision, so that a fast ball is not carried over a thin wall
        // between two steps.
        def.isBullet = true;
        auto body = world.addBody(*ball, def);
        body->setLinearVelocity(vx, vy);
        rt.advance(3000);
        const engine::Bounds at = ball->contentBounds();
        ball->removeSelf();
        return at;
    }
    engine::Physics& world = engine::physics(rt);
};

TEST_F(WallsFixture, ABodyStopsAtEachWallsInnerFace) {
    // Four different distances, so that a mix-up of two sides shows. The top is a case of its own:
    // its inner face is 10 below topY, at 70, while the others are at their insets.
    const double topY = 60, bottomInset = 100, leftX = 30, rightInset = 40;
    auto walls = Walls::PhysicsWalls::construct(topY, bottomInset, BodySetting{1, 0, 0}, leftX, rightInset);
    EXPECT_EQ(walls->l->name, "leftWall");
    EXPECT_EQ(walls->t->data().value("type", std::string()), "wall");
    EXPECT_EQ(walls->b->alpha(), 0);
    // gap is the distance from the ball's leading edge to the wall's inner face, 0 when they
    // touch.
    const struct { const char* wall; double vx, vy; std::function<double(const engine::Bounds&)> gap; } cases[] = {
        {"left", -900, 0, [&](const engine::Bounds& b) { return b.xMin - leftX; }},
        {"right", 900, 0, [&](const engine::Bounds& b) { return run.W() - rightInset - b.xMax; }},
        {"top", 0, -900, [&](const engine::Bounds& b) { return b.yMin - (topY + 10); }},
        {"bottom", 0, 900, [&](const engine::Bounds& b) { return run.H() - bottomInset - b.yMax; }},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.gap(throwBall(c.vx, c.vy)), 0, 0.5) << c.wall;
}

TEST_F(WallsFixture, TheRightWallsOwnBounceAndDestroyKeepingTheRectangles) {
    // Only the last setting has a 1 in its third place, and the right wall is the one that throws
    // the ball back.
    auto walls = Walls::PhysicsWallsDynamic::construct(0, 0, 0, 0, 123, BodySetting{1, 0, 0}, BodySetting{1, 0, 0},
                                                       BodySetting{1, 0, 1});
    // Thrown right, the ball comes back from the right wall; thrown left, it stays at the left one.
    EXPECT_LT(throwBall(600, 0).xMin, 200);
    // The left wall's face is at 0 here, so a ball resting against it has xMin below 1.
    EXPECT_LT(throwBall(-600, 0).xMin, 1);
    {
        // The capture starts just before destroy(), so lines logged earlier are not part of the
        // comparison.
        engine::LogCapture log;
        walls->destroy();
        EXPECT_EQ(log.lines, std::vector<std::string>{"destroy walls"});
    }
    EXPECT_EQ(walls->numChildren(), 4) << "the rectangles stay";
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(world.bodyOf(*walls->child(i)), nullptr);
    // The ball's upper edge has to be past the screen's lower border, so the whole ball has left.
    EXPECT_GT(throwBall(0, 900).yMin, run.H()) << "bodies pass where the walls were";
}

}  // namespace
