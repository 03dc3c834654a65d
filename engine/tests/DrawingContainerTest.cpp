// Clipping containers: both ways of placing children, a tweened size, turned and nested clips,
// and where children are touched and found.
#include "ProbeFixture.hpp"
#include "engine/Container.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

using namespace engine;
using namespace engine::test;

namespace {

const Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

using ContainerFixture = ProbeFixture;

// A 100 x 40 strip, red on its left half and green on its right, top-left at (x, y).
std::shared_ptr<Group> twoColourStrip(Group* parent, double x, double y) {
    auto g = newGroup(parent);
    g->x = x, g->y = y;
    newRect(g.get(), 0, 0, 50, 40)->setFillColor(Color{1, 0, 0, 1});
    newRect(g.get(), 50, 0, 50, 40)->setFillColor(Color{0, 1, 0, 1});
    return g;
}

TEST_F(ContainerFixture, HalfWidthShowsTheLeftPartFromTheOriginAndTheMiddleWhenCentred) {
    struct Case {
        ChildPlacement placement;
        const char* what;
        std::vector<PixelProbe> probes;
    };
    // The container's box is (10, 20)-(60, 60) at half width; the strip covers it at full width.
    const Case cases[] = {
        {ChildPlacement::FromOrigin, "from origin",
         {{12, 40, kRed}, {35, 40, kRed}, {58, 40, kRed}, {62, 40, kBlack}, {100, 40, kBlack}}},
        {ChildPlacement::Centered, "centred",
         {{12, 40, kRed}, {33, 40, kRed}, {37, 40, kGreen}, {58, 40, kGreen}, {62, 40, kBlack}, {100, 40, kBlack}}},
    };
    for (const auto& c : cases) {
        runtime->stage().removeAllChildren();
        auto box = newContainer(nullptr, 100, 40);
        box->placement = c.placement;
        box->x = 10, box->y = 20;
        const bool centred = c.placement == ChildPlacement::Centered;
        twoColourStrip(box.get(), centred ? -50 : 0, centred ? -20 : 0);
        TweenOptions half;
        half.time = 100;
        half.set("width", 50);
        runtime->tweens().to(box, half);
        runtime->advance(100);
        EXPECT_DOUBLE_EQ(box->width(), 50) << c.what;
        render();
        expectProbes(c.what, c.probes);
        expectProbes(std::string(c.what) + ", nothing above or below the box", {{30, 18, kBlack}, {30, 62, kBlack}});
    }
}

TEST_F(ContainerFixture, HeightFromTheBottomAnchorGrowsUpward) {
    // A bar anchored at its bottom-left with children placed from its origin: its visible part
    // is the lower one.
    auto bar = newContainer(nullptr, 20, 100);
    bar->placement = ChildPlacement::FromOrigin;
    bar->anchorX = 0, bar->anchorY = 1;
    bar->x = 10, bar->y = 120;
    auto fill = newRect(bar.get(), 0, 0, 20, 100);
    fill->anchorY = 1;  // its bottom on the container's bottom
    bar->setHeight(50);
    render();
    expectProbes("the lower half", {{20, 110, kWhite}, {20, 72, kWhite}, {20, 68, kBlack}});
    EXPECT_DOUBLE_EQ(bar->contentBounds().yMin, 70);
}

TEST_F(ContainerFixture, TurnedContainerClipsToItsTurnedBox) {
    auto box = newContainer(nullptr, 60, 60);
    box->anchorX = box->anchorY = 0.5;
    box->x = 60, box->y = 80;
    box->rotation = 45;
    newRect(box.get(), -100, -100, 200, 200);
    render();
    expectProbes("the centre and tips of the diamond, outside the unturned box", {{60, 80, kWhite}, {95, 80, kWhite}, {60, 115, kWhite}});
    expectProbes("corners of the unturned box", {{88, 108, kBlack}, {33, 53, kBlack}});
}

TEST_F(ContainerFixture, NestedContainersShowWhereBothBoxesOverlap) {
    auto outer = newContainer(nullptr, 60, 160);
    outer->placement = ChildPlacement::FromOrigin;
    outer->x = 40, outer->y = 0;  // x 40 .. 100
    auto inner = newContainer(outer.get(), 50, 100);
    inner->placement = ChildPlacement::FromOrigin;
    inner->x = -30, inner->y = 20;  // x 10 .. 60, y 20 .. 120
    newRect(inner.get(), -50, -50, 200, 200);
    render();
    expectProbes("both boxes", {{50, 70, kWhite}});
    expectProbes("one box only", {{30, 70, kBlack}, {80, 70, kBlack}, {50, 130, kBlack}});
    EXPECT_EQ(renderer->context().clipDepth(), 0);
}

TEST_F(ContainerFixture, ChildrenAreFoundAndTouchedOnlyWhereTheyShow) {
    auto box = newContainer(nullptr, 100, 40);
    box->x = 10, box->y = 20;
    auto child = newRect(box.get(), 0, 0, 10, 10);
    // Centred placement: the child's origin is the box's centre.
    const Vec2 at = child->localToContent(0, 0);
    EXPECT_DOUBLE_EQ(at.x, 60);
    EXPECT_DOUBLE_EQ(at.y, 40);
    EXPECT_DOUBLE_EQ(child->contentBounds().xMax, 70);
    const Vec2 back = child->contentToLocal(65, 45);
    EXPECT_DOUBLE_EQ(back.x, 5);

    auto wide = newRect(box.get(), -60, -20, 200, 40);  // reaches past the box on the right
    EXPECT_TRUE(box->hitTest(100, 30));
    EXPECT_FALSE(box->hitTest(130, 30)) << "the child is there, but clipped away";
    EXPECT_DOUBLE_EQ(box->contentBounds().xMax, 110) << "the container's bounds are its box";
    EXPECT_DOUBLE_EQ(box->width(), 100);
    wide->removeSelf();
}

TEST_F(ContainerFixture, EmptyBoxDrawsNothing) {
    auto box = newContainer(nullptr, 100, 40);
    box->anchorX = box->anchorY = 0;
    newRect(box.get(), -50, -20, 100, 40);
    box->setWidth(-5);
    EXPECT_DOUBLE_EQ(box->width(), 0);
    render();
    EXPECT_EQ(countNear(kWhite, 8), 0);
}

}  // namespace
