// The deformable mesh picture: the rest shape, moving a shared point in every quarter, the
// jelly-like way back with its overshoot, where a later call starts, and a second call
// cancelling the first.
#include <gtest/gtest.h>

#include "Classes/Graphics/Multimesh.hpp"
#include "engine/Runtime.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace mm = Classes::Graphics::Multimesh;
// One runtime frame in milliseconds. Tests step by it where a check depends on a single tween
// update.
constexpr double kFrame = engine::Clock::kFrameMs;
constexpr const char* kPicture = "Assets/Images/Fx/smiley.png";

class MedalMeshFixture : public kittest::KitFixture {};

// Compares both coordinates to within 1e-9, so rounding in the vertex arithmetic does not fail a
// test. The optional note tells apart checks that share this helper.
void expectAt(engine::Vec2 got, engine::Vec2 want, const std::string& what = {}) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

TEST_F(MedalMeshFixture, AtRestTheQuartersTileThePictureAndAPointMovesInEveryQuarterThatHoldsIt) {
    auto pic = mm::construct(kPicture);
    // Asserted rather than expected, because the later numbers derive from this size: 84.5 is 169
    // / 2 and the centre's y of 84 is 168 / 2.
    ASSERT_NEAR(pic->naturalWidth, 169, 1e-9);
    ASSERT_NEAR(pic->naturalHeight, 168, 1e-9);
    EXPECT_EQ(pic->getCurrentMatrix(), mm::Picture::getDefaultMatrix());
    const engine::Bounds tl = pic->tl->localBounds(), br = pic->br->localBounds();
    EXPECT_NEAR(tl.xMin, 0, 1e-9);
    EXPECT_NEAR(tl.xMax, 84.5, 1e-9);
    EXPECT_NEAR(br.xMax, 169, 1e-9);
    EXPECT_NEAR(br.yMax, 168, 1e-9);
    // Index 3 is the picture's outer corner in both of these quarters: the top left one gives {0,
    // 0}, the bottom right one {1, 1}.
    expectAt(pic->tl->uvs()[3], {0, 0}, "texture coordinates from the rest places");
    expectAt(pic->br->uvs()[3], {1, 1});

    pic->setVertex(6, 10, 0);
    const mm::Matrix m = pic->getCurrentMatrix();
    // The matrix holds an x and a y offset for each point, and points count from 1. Point 6
    // therefore starts at (6 - 1) * 2 = 10.
    EXPECT_EQ(m[10], 10);
    EXPECT_EQ(m[11], 0);
    for (int i = 0; i < 22; ++i)
        if (i != 10) EXPECT_EQ(m[i], 0) << i;
    const engine::Vec2 centre{84.5 + 10, 84};
    // The same centre has another index in different quarters, 1 in two of them and 5 in the other
    // two. If one were not updated, the picture would tear there.
    for (const auto& [quarter, vertex] : {std::pair{pic->tl, 1}, {pic->tr, 5}, {pic->bl, 5}, {pic->br, 1}})
        expectAt(quarter->vertex(vertex), centre, "the centre in every quarter");

    pic->setVertex(1, -5, -5);
    expectAt(pic->getVertex(1), {-5, -5}, "outside the picture's area");
    // The 22 values describe 11 points, so 12 is past the end. The check below sees that point 1
    // kept its offset.
    pic->setVertex(12, 1, 1);  // no such point: nothing
    EXPECT_EQ(pic->getCurrentMatrix()[0], -5);
}

TEST_F(MedalMeshFixture, BackToRestInASecondSwingingPastIt) {
    auto pic = mm::construct(kPicture);
    pic->setVertex(6, 10, 0);
    const double t0 = rt.now();
    mm::fromtomatrix(*pic);
    ASSERT_TRUE(pic->c_mx);
    EXPECT_EQ(*pic->c_mx, mm::Picture::getDefaultMatrix()) << "the aim is set before the tween runs";
    double lowest = 10;
    // The half frame of slack keeps rounding in the summed frame times from deciding how many
    // steps run. The loop ends no earlier than half a frame before 1000 ms, so the extra frame
    // after it passes the end.
    while (rt.now() - t0 < 1000 - kFrame / 2) {
        rt.advance(kFrame);
        lowest = std::min(lowest, pic->getCurrentMatrix()[10]);
    }
    EXPECT_LT(lowest, -0.5) << "the elastic ease swings past the rest shape";
    rt.advance(kFrame);
    EXPECT_EQ(pic->getCurrentMatrix(), mm::Picture::getDefaultMatrix()) << "at rest at 1000 ms";
}

TEST_F(MedalMeshFixture, ALaterCallStartsFromTheLastAimAndCancelsTheRunningOne) {
    auto pic = mm::construct(kPicture);
    mm::Matrix bent{};
    bent[10] = 20;
    bent[1] = -12;
    const auto first = mm::fromtomatrix(*pic, bent, 3000);
    rt.advance(100);
    const double midway = pic->getCurrentMatrix()[10];
    EXPECT_GT(midway, 0);
    // An empty aim means the rest shape. The linear ease makes one frame's value easy to work out:
    // 20 loses kFrame / 1000 of itself.
    const auto second = mm::fromtomatrix(*pic, std::nullopt, 1000, 0, engine::easing::linear);
    EXPECT_FALSE(first->isActive()) << "the running call is cancelled";
    rt.advance(kFrame);
    EXPECT_NEAR(pic->getCurrentMatrix()[10], 20 * (1 - kFrame / 1000), 1e-6)
        << "from the shape the first call aimed at, not from " << midway;
    rt.advance(1000);
    EXPECT_EQ(pic->getCurrentMatrix(), mm::Picture::getDefaultMatrix());
    // Longer than the first call's whole 3000 ms tween would still need, so an update left over
    // from it would show up here.
    rt.advance(3000);
    EXPECT_EQ(pic->getCurrentMatrix(), mm::Picture::getDefaultMatrix()) << "nothing else moves the points";
    EXPECT_FALSE(second->isActive());

    const auto third = mm::fromtomatrix(*pic, bent, 1000);
    // Removed while the 1000 ms tween has barely begun, so the tween cannot be inactive merely
    // because its time ran out.
    pic->removeSelf();
    rt.advance(kFrame);
    EXPECT_FALSE(third->isActive()) << "a removed picture's tween ends";

    auto other = mm::construct(kPicture);
    engine::TweenOptions o;
    o.time = 100;
    o.set("x", 50);
    mm::callback(other, o);
    rt.advance(200);
    EXPECT_EQ(other->x, 50) << "callback is the ordinary tween";
}

}  // namespace
