// Fill effects (radial gradient, linear wipe), repeated picture fills, and the properties by
// which tweens drive them.
#include "ProbeFixture.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Tween.hpp"

using namespace engine;
using namespace engine::test;

namespace {

const Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

using EffectsFixture = ProbeFixture;

// Builds a wipe along (dx, dy). Progress is the share of the fill that shows, from 0 to 1;
// smoothness 0 gives a hard edge and larger values a softer one.
std::shared_ptr<FillEffect> wipe(double dx, double dy, double smoothness, double progress) {
    auto e = std::make_shared<FillEffect>();
    e->kind = FillEffect::Kind::LinearWipe;
    e->directionX = dx, e->directionY = dy, e->smoothness = smoothness, e->progress = progress;
    return e;
}

TEST_F(EffectsFixture, RadialGradientRunsFromItsInnerColourAtTheCentreToItsOuterAtTheEdge) {
    auto r = newRect(nullptr, 10, 30, 100, 100);  // centre (60, 80)
    auto g = std::make_shared<FillEffect>();
    g->kind = FillEffect::Kind::RadialGradient;
    g->color1 = Color{1, 1, 1, 0.75f};
    g->color2 = Color{1, 1, 1, 0};
    // Radii are shares of the rectangle's size: 0.5 of 100 units puts the outer colour 50 units
    // from the centre.
    g->innerRadius = 0, g->outerRadius = 0.5;
    setFillEffect(*r, g);
    render();
    expectProbes("alpha 0.75 at the centre", {{60, 80, {191, 191, 191}}}, 4);
    // These points lie 25 units out, half of the radius, so alpha is 0.375 and white over black
    // gives 0.375 x 255 = 96.
    expectProbes("halfway out: half of it", {{35, 80, {96, 96, 96}}, {85, 80, {96, 96, 96}}, {60, 105, {96, 96, 96}}}, 6);
    expectProbes("alpha 0 at the edge and past it in the corner", {{11, 80, kBlack}, {12, 32, kBlack}}, 6);

    // The rectangle holds the same effect object, so a change to it shows at the next render
    // without setting it again. At a quarter of the way alpha is 0.75 x 0.75 = 0.5625, which gives
    // 143.
    g->aspectRatio = 2;  // twice as wide: halfway across is a quarter of the way out
    render();
    expectProbes("stretched", {{35, 80, {143, 143, 143}}}, 6);
}

TEST_F(EffectsFixture, LinearWipeShowsTheFillBelowItsProgressLine) {
    struct Case {
        const char* what;
        double dx, dy, smoothness, progress;
        std::vector<PixelProbe> probes;
    };
    // The rectangle covers (10, 60)-(110, 100).
    const Case cases[] = {
        {"across, half", 1, 0, 0, 0.5, {{15, 80, kWhite}, {58, 80, kWhite}, {62, 80, kBlack}, {105, 80, kBlack}}},
        {"down, half", 0, 1, 0, 0.5, {{60, 62, kWhite}, {60, 78, kWhite}, {60, 82, kBlack}}},
        {"none at 0", 1, 0, 0, 0, {{12, 80, kBlack}, {60, 80, kBlack}}},
        {"all at 1", 1, 1, 1, 1, {{12, 62, kWhite}, {108, 98, kWhite}}},
        {"soft edge", 1, 0, 1, 0.5, {{35, 80, {191, 191, 191}}, {85, 80, {64, 64, 64}}}},
    };
    for (const auto& c : cases) {
        // Without this, the rectangles of earlier cases would show through where the new one is
        // wiped away.
        runtime->stage().removeAllChildren();
        auto r = newRect(nullptr, 10, 60, 100, 40);
        setFillEffect(*r, wipe(c.dx, c.dy, c.smoothness, c.progress));
        render();
        expectProbes(c.what, c.probes, 6);
    }
}

TEST_F(EffectsFixture, EffectParametersAreTweenedAsProperties) {
    auto r = newRect(nullptr, 10, 60, 100, 40);
    setFillEffect(*r, wipe(1, 0, 0, 0));
    TweenOptions grow;
    grow.time = 1000;
    grow.set("effect.progress", 1);
    runtime->tweens().to(r, grow);
    runtime->advance(500);
    double p = 0;
    ASSERT_TRUE(r->getProperty("effect.progress", p));
    EXPECT_NEAR(p, 0.5, 0.02);
    render();
    // The line should stand near x = 60. Probes at 55 and 66 leave room for the 0.02 allowed
    // above, which is 2 units of the width.
    expectProbes("halfway", {{55, 80, kWhite}, {66, 80, kBlack}}, 6);
    setFillEffect(*r, nullptr);
    EXPECT_EQ(fillEffect(*r), nullptr);
    // The effect.* names exist only while an effect is set, so removing it makes the lookup fail.
    EXPECT_FALSE(r->getProperty("effect.progress", p));
}

TEST_F(EffectsFixture, RepeatedFillTilesAPictureAlongARectangleAndShiftsByTiles) {
    // A 10 x 10 tile, red on its left half, green on its right, laid in 20-unit copies.
    writePng(resources.file("tile.png"), 10, 10, [](int x, int) { return x < 5 ? kRed : kGreen; });
    auto strip = newRect(nullptr, 10, 10, 100, 20);
    // Copies start at the rectangle's left edge: the first covers x 10 to 30, red up to 20 and
    // green after it.
    setRepeatedFill(*strip, "tile.png", 20, 20);
    render();
    expectProbes("tiles", {{15, 20, kRed}, {25, 20, kGreen}, {35, 20, kRed}, {45, 20, kGreen}, {55, 20, kRed}, {95, 20, kRed}, {105, 20, kGreen}});
    // The shift counts in tiles, not units: 0.5 x 20 moves the pattern by 10 units, which swaps
    // the colours at every probe.
    EXPECT_TRUE(strip->setProperty("fill.x", 0.5));  // half a tile to the right
    render();
    expectProbes("shifted", {{15, 20, kGreen}, {25, 20, kRed}, {35, 20, kGreen}, {45, 20, kRed}, {95, 20, kGreen}, {105, 20, kRed}});
    // Half alpha over the black background halves the red: 255 becomes 128.
    strip->setFillColor(Color{1, 1, 1, 0.5});  // the fill colour tints the tiles
    render();
    expectProbes("tinted", {{25, 20, {128, 0, 0}}}, 6);
}

TEST_F(EffectsFixture, DecorationsStayOffWithBadInput) {
    auto r = newRect(nullptr, 10, 10, 100, 20);
    LogCapture log;
    setRepeatedFill(*r, "tile.png", 0, 20);
    setRepeatedFill(*r, "no-such-tile.png", 20, 20);
    auto g = newGroup(nullptr);
    setFillEffect(*g, wipe(1, 0, 0, 0.5));
    // One line for each refused call: a tile width of zero, a picture that does not exist, and an
    // effect on a group.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(fillEffect(*g), nullptr);
    double v = 0;
    EXPECT_FALSE(r->getProperty("fill.x", v));
    render();
    expectProbes("drawn plain", {{50, 20, kWhite}}, 4);
}

TEST_F(EffectsFixture, DecorationPropertiesByName) {
    writeSolidPng(resources.file("p.png"), 4, 4, kRed);
    auto img = newImageRect(nullptr, "p.png", 20, 20);
    auto rect = newRect(nullptr, 0, 0, 10, 10);
    auto snap = newSnapshot(nullptr, 10, 10);
    // Gives the image an effect so that its effect.* names are known; the rectangle gets none, and
    // the same names must fail there.
    setFillEffect(*img, std::make_shared<FillEffect>());
    struct Case {
        std::shared_ptr<DisplayObject> obj;
        const char* name;
        bool known;
    };
    const Case cases[] = {
        {img, "effect.progress", true},   {img, "effect.centerX", true},  {img, "effect.outerRadius", true},
        {img, "effect.aspectRatio", true}, {img, "effect.smoothness", true}, {img, "effect.bogus", false},
        {img, "path.x1", true},           {img, "path.y4", true},          {img, "path.x5", false},
        {rect, "path.x1", false},         {rect, "effect.progress", false}, {rect, "maskX", false},
        {rect, "fill.y", false},          {img, "x", true},               {snap, "path.x2", true},
    };
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(c.obj->getProperty(c.name, v), c.known) << c.name;
        // A write must succeed for exactly the names that can be read, or a tween could start on a
        // property it cannot drive.
        EXPECT_EQ(c.obj->setProperty(c.name, 0.25), c.known) << c.name;
        if (c.known) {
            ASSERT_TRUE(c.obj->getProperty(c.name, v));
            EXPECT_DOUBLE_EQ(v, 0.25) << c.name;
        }
    }
    // The write to path.y4 in the loop has reached the image's own corner offsets, not a separate
    // store of values.
    EXPECT_DOUBLE_EQ(corners(*img)->y4, 0.25);
}

}  // namespace
