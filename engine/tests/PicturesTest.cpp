// Pictures without a GPU: natural sizes, the "-hd" twin choice, missing files, shape
// factories, and text measurement.
#include <fstream>

#include "RenderFixture.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"
#include "engine/Texture.hpp"

using namespace engine;
using namespace engine::test;

using PicturesFixture = RuntimeFixture;

// The twin has twice the pixels for the same size in units: 20 x 40 pixels still show as 10 x 20.
// The pixel width therefore tells which file was read.
TEST_F(PicturesFixture, HdTwinIsChosenBySharpnessAndSizesStayInUnits) {
    writeSolidPng(resources.file("pics/both.png"), 10, 20, {255, 0, 0});
    writeSolidPng(resources.file("pics/both-hd.png"), 20, 40, {0, 255, 0});
    writeSolidPng(resources.file("pics/plain.png"), 12, 6, {0, 0, 255});
    // This twin has no plain picture beside it. It serves the sharp screen, where 30 pixels make
    // 15 units, but a screen of scale 1 does not fall back to it and gets the 64 x 64 placeholder.
    writeSolidPng(resources.file("pics/twin-only-hd.png"), 30, 30, {255, 255, 0});
    struct Case {
        const char* path;
        double screenScale;
        bool placeholder, hd;
        double w, h;
        int pixelW;
    };
    // At scale 1.0 the plain file is enough. Just above it, at 1.1, the twin is already chosen, so
    // that the picture is scaled down and not up. Without a twin the plain file serves at 2.0 too.
    const Case cases[] = {
        {"pics/both.png", 1.0, false, false, 10, 20, 10},
        {"pics/both.png", 2.0, false, true, 10, 20, 20},
        {"pics/both.png", 1.1, false, true, 10, 20, 20},
        {"pics/plain.png", 2.0, false, false, 12, 6, 12},
        {"pics/twin-only.png", 2.0, false, true, 15, 15, 30},
        {"pics/twin-only.png", 1.0, true, false, 64, 64, 64},
    };
    for (const auto& c : cases) {
        // The scale is pixels over units, so 110 pixels across 100 units give 1.1. The new runtime
        // also starts with an empty picture cache; otherwise the second request for the same path
        // could get the texture chosen for the scale before.
        makeRuntime(static_cast<int>(100 * c.screenScale), static_cast<int>(100 * c.screenScale), 100, 100);
        ASSERT_DOUBLE_EQ(runtime->content().scale, c.screenScale);
        LogCapture quiet;
        auto img = newImage(nullptr, c.path);
        const auto& tex = *img->texture();
        EXPECT_EQ(tex.isPlaceholder(), c.placeholder) << c.path << " at " << c.screenScale;
        EXPECT_EQ(tex.isHd(), c.hd) << c.path << " at " << c.screenScale;
        EXPECT_DOUBLE_EQ(img->width(), c.w) << c.path << " at " << c.screenScale;
        EXPECT_DOUBLE_EQ(img->height(), c.h) << c.path << " at " << c.screenScale;
        EXPECT_EQ(tex.pixelWidth(), c.pixelW) << c.path << " at " << c.screenScale;
    }
}

// A bad path gives no size or a placeholder, never a failure, and is logged once. The capture
// lives through the whole test, so the good picture must add no line and the three bad ones
// exactly three.
TEST_F(PicturesFixture, ImageSizeAndMissingFiles) {
    writeSolidPng(resources.file("a.png"), 7, 9, {1, 2, 3});
    LogCapture log;
    const auto size = imageSize("a.png");
    ASSERT_TRUE(size.has_value());
    EXPECT_DOUBLE_EQ(size->x, 7);
    EXPECT_DOUBLE_EQ(size->y, 9);
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(imageSize("gone.png").has_value());
    EXPECT_FALSE(imageSize("gone.png").has_value());
    // A path that leads out of the resource folder is treated as a missing file.
    EXPECT_FALSE(imageSize("../outside.png").has_value());
    {
        // The block ends the stream's life, so the text is on disk before newImage reads it.
        std::ofstream broken(resources.file("broken.png"));
        broken << "not a picture";
    }
    auto damaged = newImage(nullptr, "broken.png");
    EXPECT_TRUE(damaged->texture()->isPlaceholder());
    ASSERT_EQ(log.lines.size(), 3u) << "one line per bad path, however often it is asked for";
    EXPECT_TRUE(log.contains("gone.png"));
    EXPECT_TRUE(log.contains("../outside.png"));
    EXPECT_TRUE(log.contains("broken.png"));

    // The given size replaces the natural 7 x 9. A null parent means the stage.
    auto sized = newImageRect(nullptr, "a.png", 30, 40);
    EXPECT_DOUBLE_EQ(sized->width(), 30);
    EXPECT_EQ(sized->parent(), &runtime->stage());
    EXPECT_EQ(loadTexture("a.png"), sized->texture()) << "one texture per path";
}

// The bounds of a line are those of its points, without the stroke: they come out exactly at 10,
// 20 and 40, 60 although the stroke has a width.
TEST_F(PicturesFixture, ShapeFactoriesPlaceTheirPoints) {
    auto line = newLine(nullptr, 10, 20, 40, 20, {{40, 60}});
    const Bounds b = line->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 10);
    EXPECT_DOUBLE_EQ(b.yMin, 20);
    EXPECT_DOUBLE_EQ(b.xMax, 40);
    EXPECT_DOUBLE_EQ(b.yMax, 60);
    EXPECT_FALSE(line->closed());
    EXPECT_GT(line->strokeWidth, 0) << "a line with no stroke would never show";

    // The fixture starts each test with anchor 0, 0 and puts the earlier default back afterwards,
    // so this change stays inside the test.
    setDefaultAnchor(0.5, 0.5);
    // The list holds x, y pairs, here a 20 x 10 box. Centred on x = 100 its left edge is at 90.
    auto poly = newPolygon(nullptr, 100, 100, {0, 0, 20, 0, 20, 10, 0, 10});
    EXPECT_DOUBLE_EQ(poly->width(), 20);
    EXPECT_DOUBLE_EQ(poly->contentBounds().xMin, 90) << "the box centres on the anchor point";
    auto rounded = newRoundedRect(nullptr, 5, 6, 30, 20, 4);
    EXPECT_DOUBLE_EQ(rounded->cornerRadius, 4);
    EXPECT_DOUBLE_EQ(rounded->x, 5);
    auto group = newGroup(nullptr);
    auto circle = newCircle(group.get(), 1, 2, 8);
    EXPECT_EQ(circle->parent(), group.get());
    EXPECT_DOUBLE_EQ(circle->width(), 16);
}

TEST_F(PicturesFixture, TextMeasuresInUnits) {
    auto measure = [](const std::string& s, double size = 20) {
        Text t(TextOptions{s, "Roboto-Bold.ttf", size});
        return Vec2{t.width(), t.height()};
    };
    // Must be in place before the first measurement, which is the one that reports the missing
    // font.
    LogCapture log;  // the resource folder has no fonts: the fallback is used
    const Vec2 one = measure("W"), three = measure("WWW"), longer = measure("WWW WWW");
    EXPECT_GT(one.x, 5);
    // The factors stay below 3 and 2 to leave room for spacing and rounding between glyph sizes.
    EXPECT_GT(three.x, 2.5 * one.x);
    EXPECT_GT(longer.x, three.x);
    EXPECT_NEAR(one.y, three.y, 1e-9);
    EXPECT_GT(measure("W", 40).y, 1.8 * one.y);
    EXPECT_DOUBLE_EQ(measure("").x, 0);
    EXPECT_GT(measure("").y, 0) << "an empty line still has a height";
    ASSERT_EQ(log.lines.size(), 1u) << "a missing font is reported once";
    EXPECT_TRUE(log.contains("Roboto-Bold.ttf"));

    // The same text on a sharper screen measures the same in units.
    makeRuntime(240, 320, 120, 160);
    // Twice the pixels for the same units. Text drawn at another pixel size need not scale
    // exactly, hence the 8 percent.
    EXPECT_NEAR(measure("WWW").x, three.x, three.x * 0.08);
}

// Wrapped text reports the box width it was given, 80, and not that of its widest line. The height
// follows the number of lines: more than 2.5 single lines here, then exactly one after the text is
// cut to a single word.
TEST_F(PicturesFixture, WrappedTextKeepsItsBoxWidthAndGrowsDown) {
    LogCapture quiet;
    TextOptions opts{"one two three four five six seven", "Roboto-Bold.ttf", 16, 80, TextAlign::Center};
    auto wrapped = newText(nullptr, opts, 10, 10);
    Text line(TextOptions{"one", "Roboto-Bold.ttf", 16});
    EXPECT_DOUBLE_EQ(wrapped->width(), 80);
    EXPECT_GT(wrapped->height(), 2.5 * line.height());

    const double before = wrapped->height();
    wrapped->setText("one");
    EXPECT_NEAR(wrapped->height(), line.height(), 1e-9) << "measured again after a change";
    EXPECT_LT(wrapped->height(), before);
    EXPECT_DOUBLE_EQ(wrapped->x, 10);
}
