// Blend modes against a known background, on an object and handed down by its group.
#include "RenderFixture.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"

using namespace engine;
using namespace engine::test;

namespace {

using BlendFixture = RenderFixture;

// Background D = (100, 150, 200); source S = (200, 100, 50) at alpha 0.5, so S' = (100, 50, 25)
// premultiplied. Expected values from each mode's definition.
struct BlendCase {
    const char* what;
    BlendMode mode;
    bool onGroup;
    Rgba expected;
};
const BlendCase kCases[] = {
    {"normal: S' + D(1 - a)", BlendMode::Normal, false, {150, 125, 125}},
    {"add: S' + D", BlendMode::Add, false, {200, 200, 225}},
    {"multiply: S'D + D(1 - a)", BlendMode::Multiply, false, {89, 104, 120}},
    {"screen: S' + D(1 - S')", BlendMode::Screen, false, {161, 171, 205}},
    {"source-in on the opaque screen: S'", BlendMode::SourceIn, false, {100, 50, 25}},
    {"add handed down by a group", BlendMode::Add, true, {200, 200, 225}},
    {"screen handed down by a group", BlendMode::Screen, true, {161, 171, 205}},
};

std::shared_ptr<Rect> sourceRect(Group* parent) {
    auto r = newRect(parent, 40, 60, 40, 40);
    r->setFillColor(Color::rgb255(200, 100, 50));
    r->setAlpha(0.5);
    return r;
}

TEST_F(BlendFixture, ModesAgainstAKnownBackground) {
    for (const auto& c : kCases) {
        runtime->stage().removeAllChildren();
        newRect(nullptr, 0, 0, 120, 160)->setFillColor(Color::rgb255(100, 150, 200));
        if (c.onGroup) {
            auto g = newGroup(nullptr);
            g->blendMode = c.mode;
            sourceRect(g.get());
        } else {
            sourceRect(nullptr)->blendMode = c.mode;
        }
        render();
        EXPECT_TRUE(near(pixel(60, 80), c.expected, 3)) << c.what;
        EXPECT_TRUE(near(pixel(20, 80), {100, 150, 200}, 3)) << c.what << ": the background beside it";
    }
}

TEST_F(BlendFixture, AnObjectsOwnModeWinsOverItsGroups) {
    newRect(nullptr, 0, 0, 120, 160)->setFillColor(Color::rgb255(100, 150, 200));
    auto g = newGroup(nullptr);
    g->blendMode = BlendMode::Add;
    sourceRect(g.get())->blendMode = BlendMode::Multiply;
    render();
    EXPECT_TRUE(near(pixel(60, 80), {89, 104, 120}, 3));
}

TEST_F(BlendFixture, OverlayByTheAdvancedBlendEquationOrNormalWithOneLine) {
    newRect(nullptr, 0, 0, 120, 160)->setFillColor(Color::rgb255(100, 150, 200));
    auto g = newGroup(nullptr);  // overlay on a whole group, as a ride's segments use it
    g->blendMode = BlendMode::Overlay;
    sourceRect(g.get());
    LogCapture log;
    render();
    if (renderer->context().supportsOverlay()) {
        // Per channel 2SD where D <= 1/2, else 1 - 2(1 - S)(1 - D); then mixed by the alpha.
        EXPECT_TRUE(near(pixel(60, 80), {128, 139, 183}, 3));
        EXPECT_TRUE(log.lines.empty());
    } else {
        EXPECT_TRUE(near(pixel(60, 80), {150, 125, 125}, 3));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

}  // namespace
