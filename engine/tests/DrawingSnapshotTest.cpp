// Snapshots: the canvas drawn into a texture, its children's blends against the canvas, the
// snapshot's own blend, alpha and tint, redrawing on invalidate, and discarding the canvas.
#include "ProbeFixture.hpp"
#include "engine/Shapes.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Texture.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// Draws shapes into a snapshot's canvas, which is rendered to a texture, and probes how that
// texture lands on the screen. Most tests start from the same red disk over a blue ground and
// change one thing: the snapshot's blend, the paint's colour, the density or the canvas's
// contents. A change to a canvas child shows only after invalidate and another render.
const Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class SnapshotFixture : public ProbeFixture {
protected:
    // A 40 x 40 snapshot over (20, 20)-(60, 60) on a blue ground: a white disk of radius 15 at
    // its centre, painted red by a square drawn source-in over the whole canvas.
    std::shared_ptr<Snapshot> redDisk() {
        background = newRect(nullptr, 0, 0, 120, 160);
        background->setFillColor(Color{0, 0, 1, 1});
        auto snap = newSnapshot(nullptr, 40, 40);
        snap->x = 20, snap->y = 20;
        auto disk = newCircle(&snap->canvas(), 0, 0, 15);
        disk->anchorX = disk->anchorY = 0.5;
        // The canvas has its origin at its centre, so a centred 40 x 40 square at (0, 0) covers it
        // exactly.
        paint = newRect(&snap->canvas(), 0, 0, 40, 40);
        paint->anchorX = paint->anchorY = 0.5;
        paint->setFillColor(Color{1, 0, 0, 1});
        // Source-in keeps the square only where something is already drawn, so it must come after
        // the disk. Drawn straight onto the screen it would find the opaque ground and turn the
        // whole square red.
        paint->blendMode = BlendMode::SourceIn;
        return snap;
    }
    std::shared_ptr<Rect> background, paint;
};

TEST_F(SnapshotFixture, SourceInPaintsOnlyWhereTheCanvasIsCovered) {
    redDisk();
    render();
    expectProbes("on the disk", {{40, 40, kRed}, {40, 28, kRed}});
    expectProbes("where the canvas had nothing, and outside it", {{22, 22, kBlue}, {40, 58, kBlue}, {10, 40, kBlue}});
}

TEST_F(SnapshotFixture, DrawnWithItsOwnBlendAlphaAndTint) {
    auto snap = redDisk();
    background->setFillColor(Color{100 / 255.f, 100 / 255.f, 100 / 255.f, 1});
    snap->blendMode = BlendMode::Add;
    snap->setAlpha(0.5);
    render();
    // Half of 255 added to the ground's 100 gives about 228 in red; green and blue get nothing and
    // stay at 100.
    expectProbes("added at half", {{40, 40, {228, 100, 100}}}, 4);
    expectProbes("transparent canvas adds nothing", {{22, 22, {100, 100, 100}}}, 4);

    snap->blendMode = BlendMode::Normal;
    snap->setAlpha(1);
    snap->setFillColor(Color{0.5f, 1, 1, 1});
    render();
    expectProbes("tint multiplies the canvas picture", {{40, 40, {128, 0, 0}}}, 4);
}

TEST_F(SnapshotFixture, CanvasIsDrawnAgainOnlyWhenInvalidated) {
    auto snap = redDisk();
    render();
    paint->setFillColor(Color{0, 1, 0, 1});
    render();
    expectProbes("the last picture is kept", {{40, 40, kRed}});
    snap->invalidate();
    render();
    expectProbes("drawn again", {{40, 40, kGreen}});
}

TEST_F(SnapshotFixture, DiscardedCanvasLivesOnInTheTexture) {
    auto snap = redDisk();
    snap->discardCanvas = true;
    std::weak_ptr<Rect> painted = paint;
    // With the fixture's handle gone the canvas is the last owner, so the weak pointer expires
    // once the canvas lets its children go.
    paint.reset();
    render();
    EXPECT_EQ(snap->canvas().numChildren(), 0);
    EXPECT_TRUE(painted.expired());
    render();
    expectProbes("kept", {{40, 40, kRed}});
    snap->invalidate();  // an empty canvas now
    render();
    expectProbes("empty", {{40, 40, kBlue}});
}

TEST_F(SnapshotFixture, TextureHasTheScreensPixelDensity) {
    makeRuntime(240, 320, 120, 160);
    makeRenderer(240, 320);
    auto snap = redDisk();
    render();
    ASSERT_NE(snap->texture(), nullptr);
    EXPECT_EQ(snap->texture()->pixelWidth(), 80);
    EXPECT_EQ(snap->texture()->pixelHeight(), 80);
    // The disk's centre is now pixel (80, 80) and its radius 30 pixels. Pixel (80, 114) is 34
    // below the centre: within the snapshot, but off the disk.
    expectProbes("doubled", {{80, 80, kRed}, {80, 114, kBlue}});
    // A new width makes a new texture, 30 units times 2, with no call to invalidate.
    snap->setWidth(30);
    render();
    EXPECT_EQ(snap->texture()->pixelWidth(), 60);
}

TEST_F(SnapshotFixture, RemovedSnapshotRemovesItsCanvas) {
    auto snap = redDisk();
    render();
    // Children count from 1, so this is the disk. The handle keeps it alive to be asked after the
    // removal.
    auto disk = snap->canvas().child(1);
    snap->removeSelf();
    EXPECT_TRUE(disk->isRemoved());
    EXPECT_EQ(snap->texture(), nullptr);
    render();
    expectProbes("gone", {{40, 40, kBlue}});
}

}  // namespace
