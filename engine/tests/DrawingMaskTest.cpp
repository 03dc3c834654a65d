// Picture masks: fixed in the object's own space, moved, scaled and turned; on groups too.
#include "ProbeFixture.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// Draws red pictures and shapes through a mask that is white on its left half and black on its
// right, then probes single pixels: red where the mask lets the object through, black where it
// hides it. Mask settings are reached both as object properties, which tweens can drive too, and
// through the mask itself. Each change is followed by a render before the next probes, since those
// read the drawn picture.
const Rgba kRed{255, 0, 0}, kBlack{0, 0, 0};

class MaskFixture : public ProbeFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // 20 x 20: white on the left half, black on the right.
        writePng(resources.file("half.png"), 20, 20, [](int x, int) { return x < 10 ? Rgba{255, 255, 255} : Rgba{0, 0, 0}; });
        writeSolidPng(resources.file("red.png"), 8, 8, kRed);
    }
};

TEST_F(MaskFixture, MaskCutsAPictureWhereItIsWhiteAndHidesOutsideItself) {
    // At scale 2 the 20-unit mask spans the picture's 20 to 60, with white from 20 to 40. With
    // maskX 10 it spans 30 to 70, white to 50, so 48 is red and 25 is hidden. At scale 1 it covers
    // just (30, 70)-(50, 90), which hides (35, 65).
    struct Case {
        const char* what;
        double scale, rotation, maskX, objectRotation;
        std::vector<PixelProbe> probes;
    };
    // The picture covers (20, 60)-(60, 100), its centre (40, 80); the mask is centred there.
    const Case cases[] = {
        {"scaled to the picture", 2, 0, 0, 0, {{25, 80, kRed}, {38, 80, kRed}, {42, 80, kBlack}, {58, 80, kBlack}}},
        {"turned half round", 2, 180, 0, 0, {{25, 80, kBlack}, {38, 80, kBlack}, {42, 80, kRed}, {58, 80, kRed}}},
        {"moved right", 2, 0, 10, 0, {{25, 80, kBlack}, {32, 80, kRed}, {48, 80, kRed}, {52, 80, kBlack}}},
        {"at its own size, hiding what it does not cover", 1, 0, 0, 0,
         {{25, 80, kBlack}, {32, 80, kRed}, {38, 80, kRed}, {42, 80, kBlack}, {35, 65, kBlack}}},
        {"on a turned picture it turns along", 2, 0, 0, 90, {{40, 65, kRed}, {40, 78, kRed}, {40, 82, kBlack}, {40, 95, kBlack}}},
    };
    for (const auto& c : cases) {
        // Without this the previous case's picture would still show red where the new one is
        // hidden.
        runtime->stage().removeAllChildren();
        auto img = newImageRect(nullptr, "red.png", 40, 40);
        img->anchorX = img->anchorY = 0.5;
        img->x = 40, img->y = 80;
        img->rotation = c.objectRotation;
        setMask(*img, "half.png");
        ASSERT_NE(mask(*img), nullptr);
        EXPECT_TRUE(img->setProperty("maskScaleX", c.scale));
        EXPECT_TRUE(img->setProperty("maskScaleY", c.scale));
        EXPECT_TRUE(img->setProperty("maskRotation", c.rotation));
        EXPECT_TRUE(img->setProperty("maskX", c.maskX));
        render();
        expectProbes(c.what, c.probes);
    }
}

// White lies left of the group's origin, so the red stops at x = 60 at first. At x = 80 the border
// moves to 80, and (58, 70) falls outside the rectangle. After the half turn the rectangle covers
// y 80 to 100 and the white half lies right of 80.
TEST_F(MaskFixture, GroupMaskIsFixedInTheGroupsSpaceAndMovesWithIt) {
    auto g = newGroup(nullptr);
    g->x = 60, g->y = 80;
    setMask(*g, "half.png");
    mask(*g)->maskScaleX = mask(*g)->maskScaleY = 2;  // covers -20 .. 20 round the group's origin
    newRect(g.get(), -20, -20, 40, 20)->setFillColor(Color{1, 0, 0, 1});
    auto disk = newCircle(g.get(), 0, 0, 10);  // a leaf with another box: the mask stays the group's
    disk->anchorX = disk->anchorY = 0.5;
    disk->setFillColor(Color{1, 0, 0, 1});
    render();
    expectProbes("at rest", {{45, 70, kRed}, {58, 70, kRed}, {62, 70, kBlack}, {54, 84, kRed}, {65, 84, kBlack}});
    g->x = 80;
    render();
    expectProbes("moved", {{65, 70, kRed}, {78, 70, kRed}, {82, 70, kBlack}, {58, 70, kBlack}});
    g->rotation = 180;  // the masked half turns with the group
    render();
    expectProbes("turned", {{75, 92, kBlack}, {85, 92, kRed}});
}

TEST_F(MaskFixture, MaskPropertiesTweenAndClearing) {
    auto img = newImageRect(nullptr, "red.png", 40, 40);
    img->x = 20, img->y = 60;
    double v = 0;
    EXPECT_FALSE(img->getProperty("maskRotation", v)) << "no mask yet";
    setMask(*img, "half.png");
    TweenOptions turn;
    turn.time = 100;
    turn.set("maskRotation", 180).set("maskScaleX", 2).set("maskScaleY", 2);
    runtime->tweens().to(img, turn);
    // The advance equals the tween's time, so the mask ends at exactly 180 degrees and scale 2.
    // Its white half then covers x 40 to 60 of the picture.
    runtime->advance(100);
    ASSERT_TRUE(img->getProperty("maskRotation", v));
    EXPECT_DOUBLE_EQ(v, 180);
    render();
    expectProbes("tweened", {{25, 80, kBlack}, {55, 80, kRed}});
    clearMask(*img);
    EXPECT_EQ(mask(*img), nullptr);
    render();
    expectProbes("cleared", {{25, 80, kRed}, {55, 80, kRed}});
}

TEST_F(MaskFixture, MissingMaskPictureLogsOnceAndLeavesTheObjectWhole) {
    auto img = newImageRect(nullptr, "red.png", 40, 40);
    img->x = 20, img->y = 60;
    // The capture has to exist before setMask, which logs during the call.
    LogCapture log;
    setMask(*img, "gone.png");
    EXPECT_EQ(mask(*img), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("gone.png"));
    render();
    expectProbes("unmasked", {{25, 80, kRed}, {55, 80, kRed}});
}

}  // namespace
