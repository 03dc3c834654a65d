// A steady frame of the advanced drawing allocates nothing once warm: sprites playing, a masked
// picture and a masked group, a clip whose width moves, a gradient and a snapshot.
#include "AllocationCounter.hpp"
#include "RenderFixture.hpp"
#include "engine/Container.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Shapes.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Sprite.hpp"

using namespace engine;
using namespace engine::test;

namespace {

using DrawingFrameFixture = RenderFixture;

// Builds a scene once, runs 30 frames uncounted so that first-use allocations are over, then
// expects none in the next 60. One lambda drives both loops, a runtime step and then a render, so
// the counted frames do the same work as the warming ones.
TEST_F(DrawingFrameFixture, SteadyAnimatedFrameAllocatesNothing) {
    writeSolidPng(resources.file("strip.png"), 40, 10, {200, 100, 0});
    writeSolidPng(resources.file("mask.png"), 8, 8, {255, 255, 255});
    auto sheet = ImageSheet::grid("strip.png", 10, 10, 4);
    SpriteSequence run;
    run.name = "run";
    run.frames = {1, 2, 3, 4};
    run.time = 200;
    // 200 ms over four frames is 50 ms a frame, and the scales cycle through 1, 2 and 3, so the
    // sprites change frames at different moments.
    for (int i = 0; i < 20; ++i) {
        auto s = newSprite(nullptr, sheet, {run});
        s->x = 5 * i, s->y = 5 * i;
        s->timeScale = 1 + i % 3;
        s->play();
    }
    auto picture = newImageRect(nullptr, "strip.png", 40, 40);
    setMask(*picture, "mask.png");
    auto group = newGroup(nullptr);
    setMask(*group, "mask.png");
    newCircle(group.get(), 60, 60, 10);
    auto clip = newContainer(nullptr, 50, 20);
    newRect(clip.get(), 0, 0, 50, 20);
    auto shaded = newRect(nullptr, 0, 100, 60, 40);
    setFillEffect(*shaded, std::make_shared<FillEffect>());
    auto snap = newSnapshot(nullptr, 30, 30);
    newCircle(&snap->canvas(), 0, 0, 10);
    // The remainder keeps the width between 25 and 49, under the initial 50.
    runtime->addFrameListener([&](double now) { clip->setWidth(25 + static_cast<int>(now) % 25); });

    // ASSERT_TRUE returns from the lambda alone, so a failed render is reported but the loops go
    // on.
    auto frame = [&] {
        runtime->step();
        ASSERT_TRUE(renderer->renderOnce());
    };
    for (int i = 0; i < 30; ++i) frame();
    engine::test::AllocationCounter allocations;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
