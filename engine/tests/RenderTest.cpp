// The renderer against pixels: a small reference scene, blend equations, batching, clips,
// render targets, multisampling and screenshots. All headless on Mesa.
#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include "RenderFixture.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"
#include "engine/Texture.hpp"

using namespace engine;
using namespace engine::test;

namespace {

const Rgba kGrey{128, 128, 128};

// Add it before anything else: the tests rely on later objects being drawn over earlier ones. At
// 1000 units a side it reaches past every edge of the 120 x 160 scenes it is used in.
std::shared_ptr<Rect> background(Color c) {
    auto bg = newRect(nullptr, 0, 0, 1000, 1000);
    bg->setFillColor(c);
    return bg;
}

// A leaf that draws whatever the test asks, to reach the render context directly.
class Probe : public DisplayObject {
public:
    // The callback is kept and run at draw time, so whatever it captures by reference must still
    // be alive when the frame is drawn.
    explicit Probe(std::function<void(RenderContext&)> fn) : fn_(std::move(fn)) {}

protected:
    // The object's own transform and alpha are ignored; the callback passes its own to each draw.
    void drawSelf(RenderContext& rc, const Affine&, float) override { fn_(rc); }

private:
    std::function<void(RenderContext&)> fn_;
};

// With no parent given, the probe takes its place after the objects made before it, so its drawing
// lands on top of a background added earlier. Nothing is drawn until the next render().
void addProbe(std::function<void(RenderContext&)> fn) { placeNew(std::make_shared<Probe>(std::move(fn)), nullptr); }

// No texture is set and the transform is the identity, so the corners are coordinates of whatever
// is being drawn to: content units on the screen, the canvas's own units inside a render target.
void plainQuad(RenderContext& rc, float x0, float y0, float x1, float y1, Color c, BlendMode blend = BlendMode::Normal) {
    DrawState s;
    s.blend = blend;
    rc.quad(s, Affine{}, x0, y0, x1, y1, 0, 0, 1, 1, RenderContext::packColor(c, 1));
}

struct ProbePoint {
    int x, y;
    Rgba expected;
    const char* what;
};

}  // namespace

class RendererFixture : public RenderFixture {
protected:
    // Reads the frame kept by the last render(), so call it after that. EXPECT rather than ASSERT
    // lets one run report every probe that misses, each with its label and place. The default
    // tolerance of 3 absorbs rounding in 8-bit channels.
    void expectProbes(std::initializer_list<ProbePoint> probes, int tolerance = 3) {
        for (const auto& p : probes)
            EXPECT_TRUE(near(pixel(p.x, p.y), p.expected, tolerance)) << p.what << " at " << p.x << "," << p.y;
    }
};

TEST_F(RendererFixture, ReferenceSceneMatchesProbes) {
    background(Color::rgb255(128, 128, 128));
    newRect(nullptr, 10, 10, 30, 20)->setFillColor(Color::rgb255(255, 0, 0));

    auto ring = newCircle(nullptr, 65, 15, 15);  // centre (80, 30)
    // The probes at x = 95 and y = 14 sit about half a unit outside the radius of 15, where the
    // stroke must show. The one at x = 99 is more than 19 from the centre, beyond even a 4-unit
    // stroke laid wholly outside the outline.
    ring->setFillColor(Color::rgb255(0, 255, 0));
    ring->strokeWidth = 4;
    ring->strokeColor = Color::rgb255(0, 0, 255);

    // Left half yellow, right half cyan; turned a quarter clockwise the yellow half is on top.
    writePng(resources.file("halves.png"), 20, 20, [](int x, int) { return x < 10 ? Rgba{255, 255, 0} : Rgba{0, 255, 255}; });
    auto img = newImage(nullptr, "halves.png");
    // With the anchor in the middle, x and y give the centre and the turn happens around it. The
    // 20 x 20 picture therefore still covers 20..40 by 60..80 after a quarter turn, with yellow in
    // rows 60 to 69 and cyan below.
    img->anchorX = img->anchorY = 0.5;
    img->x = 30, img->y = 70;
    img->rotation = 90;

    auto label = newText(nullptr, TextOptions{"Hi", "Roboto-Bold.ttf", 24}, 70, 55);
    label->setFillColor(Color::rgb255(255, 255, 0));

    // Add sums the channels: 128 + 100 = 228, 128 + 50 = 178, 128 + 0 = 128. Multiply scales the
    // grey by the source: 128 * 128 / 255 = 64, 128 * 255 / 255 = 128, and 0.
    auto add = newRect(nullptr, 10, 100, 30, 20);
    add->setFillColor(Color::rgb255(100, 50, 0));
    add->blendMode = BlendMode::Add;
    auto mul = newRect(nullptr, 60, 100, 30, 20);
    mul->setFillColor(Color::rgb255(128, 255, 0));
    mul->blendMode = BlendMode::Multiply;
    render();

    expectProbes({
        {5, 5, kGrey, "background"},
        {25, 20, {255, 0, 0}, "rectangle"},
        {80, 30, {0, 255, 0}, "circle fill"},
        {95, 30, {0, 0, 255}, "circle stroke, right"},
        {80, 14, {0, 0, 255}, "circle stroke, top"},
        {99, 30, kGrey, "outside the stroke"},
        {30, 63, {255, 255, 0}, "turned picture, top half"},
        {30, 77, {0, 255, 255}, "turned picture, bottom half"},
        {17, 70, kGrey, "beside the turned picture"},
        {25, 110, {228, 178, 128}, "add over grey"},
        {75, 110, {64, 128, 0}, "multiply over grey"},
    });

    // Yellow pixels are counted in two groups: those inside the label's measured box, and those
    // elsewhere. The second count must be zero, so glyphs drawn outside the size the label reports
    // would fail the test.
    int textPixels = 0, strayYellow = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inText = x >= 70 && x < 70 + label->width() && y >= 55 && y < 55 + label->height();
            const bool yellow = near(pixel(x, y), {255, 255, 0}, 40);
            if (inText) textPixels += yellow;
            else if (!(x >= 20 && x < 40 && y >= 60 && y < 80)) strayYellow += yellow;
        }
    EXPECT_GT(textPixels, 40) << "the text's glyphs are tinted by its fill colour";
    EXPECT_EQ(strayYellow, 0);
}

TEST_F(RendererFixture, ContentUnitsMapToPixelsByTheContentScaleFromTheTopLeft) {
    renderer.reset();
    makeRuntime(120, 160, 60, 60);  // two pixels per unit; content is 60 x 80 units
    makeRenderer(120, 160);
    // The smaller of 120 / 60 = 2 and 160 / 60 = 2.67 is taken so that the whole declared area
    // fits. The spare height becomes extra content: 160 / 2 = 80 units.
    ASSERT_DOUBLE_EQ(runtime->content().scale, 2.0);
    newRect(nullptr, 10, 10, 10, 10)->setFillColor(Color::rgb255(255, 0, 0));
    newRect(nullptr, 0, 70, 60, 10)->setFillColor(Color::rgb255(0, 0, 255));  // the bottom strip
    render();
    // Units 10 to 20 become pixels 20 to 39, so 21 and 38 lie just inside the square and 18 and 41
    // just outside. The strip at units 70 to 80 starts at pixel row 140, which leaves row 139
    // black.
    EXPECT_TRUE(near(pixel(21, 21), {255, 0, 0}, 2));
    EXPECT_TRUE(near(pixel(38, 38), {255, 0, 0}, 2));
    EXPECT_TRUE(near(pixel(41, 30), {0, 0, 0}, 2));
    EXPECT_TRUE(near(pixel(18, 30), {0, 0, 0}, 2)) << "cleared to black";
    EXPECT_TRUE(near(pixel(60, 150), {0, 0, 255}, 2));
    EXPECT_TRUE(near(pixel(60, 139), {0, 0, 0}, 2));
}

TEST_F(RendererFixture, BlendModesFollowTheirEquationsWithPremultipliedAlpha) {
    struct Case { BlendMode mode; Color src; float alpha; Rgba expected; const char* what; };
    const Rgba dst{200, 100, 50};
    // The answer picks the expected overlay colour. A frame is drawn before the context is asked.
    const bool overlay = [&] {
        renderer->renderOnce();
        return renderer->context().supportsOverlay();
    }();
    // Worked for the first channel over 200: normal at half gives 0 * 0.5 + 200 * 0.5 = 100; add
    // at half, 100 * 0.5 + 200 = 250; multiply, 200 * 128 / 255 = 100; multiply by black at half
    // keeps half, 100; screen, 128 + 200 - 100 = 228. Overlay on a channel above one half is 1 - 2
    // * (1 - 0.784) * (1 - 0.25) = 0.676, or 172. Without overlay support the source colour is
    // expected unchanged: 0.25 * 255 = 64.
    const Case cases[] = {
        {BlendMode::Normal, Color::rgb255(0, 0, 255), 0.5f, {100, 50, 153}, "normal at half"},
        {BlendMode::Add, Color::rgb255(40, 100, 200), 1, {240, 200, 250}, "add"},
        {BlendMode::Add, Color::rgb255(100, 100, 100), 0.5f, {250, 150, 100}, "add at half"},
        {BlendMode::Multiply, Color::rgb255(128, 255, 0), 1, {100, 100, 0}, "multiply"},
        {BlendMode::Multiply, Color::rgb255(0, 0, 0), 0.5f, {100, 50, 25}, "multiply at half"},
        {BlendMode::Screen, Color::rgb255(128, 128, 128), 1, {228, 178, 153}, "screen"},
        {BlendMode::SourceIn, Color::rgb255(10, 20, 30), 1, {10, 20, 30}, "source-in over an opaque screen"},
        {BlendMode::Overlay, Color{0.25f, 0.75f, 1.f, 1.f}, 1, overlay ? Rgba{172, 150, 100} : Rgba{64, 191, 255}, "overlay"},
    };
    background(Color::rgb255(dst.r, dst.g, dst.b));
    int column = 0;
    for (const auto& c : cases) {
        // Squares 12 wide stand 14 apart, so neighbours never blend with each other. The eighth
        // starts at 98 and ends at 110, still on the screen, and the probe at + 6 hits each
        // middle.
        auto r = newRect(nullptr, column * 14.0, 0, 12, 12);
        r->setFillColor(c.src);
        r->setAlpha(c.alpha);
        r->blendMode = c.mode;
        ++column;
    }
    render();
    for (int i = 0; i < column; ++i) EXPECT_TRUE(near(pixel(i * 14 + 6, 6), cases[i].expected, 3)) << cases[i].what;
}

TEST_F(RendererFixture, PicturesArePremultipliedAndTintedByTheirFillColour) {
    // Straight alpha 128 becomes premultiplied red 255 * 128 / 255 = 128, which is what shows over
    // the black clear colour. Blending the unmultiplied red as if it were premultiplied would give
    // 255.
    writeSolidPng(resources.file("half-red.png"), 8, 8, {255, 0, 0, 128});
    writeSolidPng(resources.file("white.png"), 8, 8, {255, 255, 255, 255});
    newImageRect(nullptr, "half-red.png", 20, 20);
    auto tinted = newImageRect(nullptr, "white.png", 20, 20);
    tinted->x = 30;
    tinted->setFillColor(Color{0, 1, 0, 1});
    auto group = newGroup(nullptr);
    // The child keeps its own alpha of 1; the group's 0.5 is multiplied in on the way down, so
    // white comes out as 255 * 0.5, about 128.
    group->setAlpha(0.5);
    auto faded = newImageRect(group.get(), "white.png", 20, 20);
    faded->x = 60;
    render();
    EXPECT_TRUE(near(pixel(10, 10), {128, 0, 0}, 2)) << "half-covered red over black";
    EXPECT_TRUE(near(pixel(40, 10), {0, 255, 0}, 2)) << "white tinted green";
    EXPECT_TRUE(near(pixel(70, 10), {128, 128, 128}, 2)) << "the group's alpha reaches its children";
}

TEST_F(RendererFixture, DrawsWithTheSameStateShareOneDrawCall) {
    writeSolidPng(resources.file("a.png"), 4, 4, {255, 0, 0});
    writeSolidPng(resources.file("b.png"), 4, 4, {0, 0, 255});
    struct Case {
        const char* what;
        // Building is put off until the loop has emptied the stage; otherwise the objects of all
        // cases would be counted together.
        std::function<void()> build;
        int drawCalls;
    };
    // Each letter places one picture on a grid of 20 per row, 6 units apart, so 200 of them fill
    // ten rows and stay on the screen. Every picture gets another angle, which shows that
    // differing transforms do not split a batch.
    auto images = [](const std::string& pattern) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            auto img = newImageRect(nullptr, pattern[i] == 'a' ? "a.png" : "b.png", 5, 5);
            img->x = static_cast<double>(i % 20) * 6, img->y = static_cast<double>(i / 20) * 6;
            img->rotation = static_cast<double>(i) * 7;
        }
    };
    // The expected count is the number of runs of equal state in drawing order: "aaabbbaa" has
    // three runs and "abababab" eight. Pictures are not reordered to save calls.
    const Case cases[] = {
        {"200 pictures of one texture", [&] { images(std::string(200, 'a')); }, 1},
        {"runs of two textures", [&] { images("aaabbbaa"); }, 3},
        {"alternating textures", [&] { images("abababab"); }, 8},
        {"a blend change breaks the batch",
         [&] {
             // The texture is the same throughout, so the three calls come from the blend mode
             // alone: normal, add, normal.
             images("aa");
             newImageRect(nullptr, "a.png", 5, 5)->blendMode = BlendMode::Add;
             images("a");
         },
         3},
        {"shapes batch with shapes",
         [&] {
             for (int i = 0; i < 30; ++i) newRect(nullptr, i, 0, 3, 3);
             for (int i = 0; i < 30; ++i) newCircle(nullptr, i, 10, 3);
         },
         1},
        {"hidden and transparent objects cost nothing",
         [&] {
             // Were either "b" picture drawn, it would stand between the two "a" pictures and
             // raise the count from 1 to 3.
             images("a");
             newImageRect(nullptr, "b.png", 5, 5)->isVisible = false;
             newImageRect(nullptr, "b.png", 5, 5)->setAlpha(0);
             images("a");
         },
         1},
    };
    for (const auto& c : cases) {
        // The stage goes on holding the previous case's objects unless they are removed here, and
        // the counts belong to the last frame only.
        runtime->stage().removeAllChildren();
        c.build();
        ASSERT_TRUE(renderer->renderOnce());
        EXPECT_EQ(renderer->lastFrameStats().drawCalls, c.drawCalls) << c.what;
    }
}

TEST_F(RendererFixture, ClipsFollowTheirTransformAndNest) {
    background(Color::black());
    addProbe([](RenderContext& rc) {
        Bounds square;
        square.add(-10, -10), square.add(10, 10);
        // A square turned 45 degrees around (60, 80): a diamond of half-diagonal 14.1.
        rc.pushClipRect(Affine::translate(60, 80) * Affine::rotateDegrees(45), square);
        // Both large quads cover the whole screen, so the visible shape is the clip's and not the
        // quad's.
        plainQuad(rc, 0, 0, 120, 160, Color::rgb255(255, 0, 0));
        Bounds left;
        left.add(0, 0), left.add(60, 160);
        rc.pushClipRect(Affine{}, left);  // inside the diamond and left of x = 60
        plainQuad(rc, 0, 0, 120, 160, Color::rgb255(0, 0, 255));
        EXPECT_EQ(rc.clipDepth(), 2);
        rc.popClip();
        // Each push needs its own pop. With both undone, the green quad in the bottom left corner
        // can show, although it lies outside the diamond.
        rc.popClip();
        EXPECT_EQ(rc.clipDepth(), 0);
        plainQuad(rc, 0, 150, 10, 160, Color::rgb255(0, 255, 0));  // unclipped again
    });
    render();
    // A point is inside the diamond when its distances from (60, 80) across and down add up to
    // less than 14.1. Measured at pixel centres, (61, 70) gives 1.5 + 9.5 = 11, inside; (69, 71)
    // gives 9.5 + 8.5 = 18, outside. At (5, 5) the second clip alone would let blue through, so
    // black there shows that nested clips intersect.
    EXPECT_TRUE(near(pixel(66, 80), {255, 0, 0}, 2)) << "inside the diamond, right half";
    EXPECT_TRUE(near(pixel(54, 80), {0, 0, 255}, 2)) << "inside both clips";
    EXPECT_TRUE(near(pixel(61, 70), {255, 0, 0}, 2)) << "near the top tip of the diamond, right of the second clip";
    EXPECT_TRUE(near(pixel(69, 71), {0, 0, 0}, 2)) << "inside the unturned square but outside the diamond";
    EXPECT_TRUE(near(pixel(5, 5), {0, 0, 0}, 2));
    EXPECT_TRUE(near(pixel(5, 155), {0, 255, 0}, 2));
}

TEST_F(RendererFixture, RenderTargetsKeepTheirTopRowOnTopAndSourceInPaintsOnlyCoveredPixels) {
    // The probe captures the target by reference and draws from it during render(), so it has to
    // live in the test's own scope.
    auto target = Texture::renderTarget(20, 20, "canvas");
    background(Color::rgb255(128, 128, 128));
    addProbe([&](RenderContext& rc) {
        Bounds all;
        all.add(0, 0), all.add(120, 160);
        // Pushed only to be suspended: the depth falls to 0 inside the target and must be back at
        // 1 after popTarget().
        rc.pushClipRect(Affine{}, all);
        rc.pushTarget(*target, Affine{}, Color{0, 0, 0, 0});
        EXPECT_EQ(rc.clipDepth(), 0) << "clips do not carry into a target";
        EXPECT_EQ(rc.targetDepth(), 1);
        plainQuad(rc, 0, 0, 20, 10, Color::rgb255(255, 0, 0));                       // top half
        // Source-in scales the source by the alpha already there. The red rows have alpha 1 and
        // turn blue; the rows below were cleared to alpha 0 and stay empty.
        plainQuad(rc, 0, 0, 20, 20, Color::rgb255(0, 0, 255), BlendMode::SourceIn);  // only where red is
        rc.popTarget();
        EXPECT_EQ(rc.clipDepth(), 1);
        rc.popClip();
        DrawState s;
        s.texture = target.get();
        // The 20 x 20 canvas is drawn at twice its size from (40, 40). Screen row 45 samples
        // canvas row 2, in the painted half, and row 75 samples row 17, where the grey shows
        // through. A canvas stored upside down would swap the two.
        rc.quad(s, Affine{}, 40, 40, 80, 80, 0, 0, 1, 1, RenderContext::packColor(Color::white(), 1));
    });
    render();
    EXPECT_TRUE(near(pixel(60, 45), {0, 0, 255}, 3)) << "top half of the canvas: blue painted in over red";
    EXPECT_TRUE(near(pixel(60, 75), kGrey, 3)) << "bottom half of the canvas stays transparent";
}

TEST_F(RendererFixture, MultisamplingIsAnOptionThatSmoothsTheEdgesOfCirclesAndTurnedPictures) {
    writeSolidPng(resources.file("white.png"), 8, 8, {255, 255, 255});
    newCircle(nullptr, 10, 10, 25);
    auto img = newImageRect(nullptr, "white.png", 40, 40);
    img->x = 60, img->y = 110;
    img->anchorX = img->anchorY = 0.5;
    img->rotation = 30;
    // Counts pixels that are neither nearly black nor nearly white, that is with red from 21 to
    // 234, in the newest frame. Such values appear where an edge covers only part of a pixel.
    auto partial = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pixel(x, y).r > 20 && pixel(x, y).r < 235;
        return n;
    };
    // The stage belongs to the runtime, so the same objects are drawn again by each new renderer.
    // The two regions do not share an object: the circle ends at 60, and the turned picture
    // reaches 20 * (cos 30 + sin 30) = 27.3 units from (60, 110).
    for (const int samples : {0, 4}) {
        makeRenderer(120, 160, samples);
        render();
        if (samples > 1) {
            EXPECT_GT(partial(0, 0, 70, 70), 60) << "the circle's rim has partly covered pixels";
            EXPECT_GT(partial(20, 70, 100, 150), 60) << "the turned picture's edges have partly covered pixels";
        } else {
            EXPECT_LT(partial(0, 0, 70, 70), 10) << "by default (no multisampling) edges are hard";
            EXPECT_LT(partial(20, 70, 100, 150), 10);
        }
    }
}

TEST_F(RendererFixture, MissingPictureLogsOnceAndDrawsACheckerPlaceholder) {
    // Capturing starts before the pictures are made, so the message is caught whether it comes at
    // creation or at the first draw.
    LogCapture log;
    auto a = newImage(nullptr, "Images/nowhere.png");
    auto b = newImage(nullptr, "Images/nowhere.png");
    render();
    int mentions = 0;
    // Each matching line adds one. Two objects ask for the same missing path, and a total of 1
    // means the second request did not log again.
    for (const auto& line : log.lines) mentions += line.find("Images/nowhere.png") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(a->texture()->isPlaceholder());
    EXPECT_GT(a->width(), 0);
    // Points 8 pixels apart go magenta, black, magenta, as neighbouring squares of a checkerboard
    // do.
    EXPECT_TRUE(near(pixel(4, 4), {255, 0, 255}, 2));
    EXPECT_TRUE(near(pixel(12, 4), {0, 0, 0}, 2));
    EXPECT_TRUE(near(pixel(12, 12), {255, 0, 255}, 2));
}

TEST_F(RendererFixture, ScreenshotWritesTheLastFrameAsPng) {
    background(Color::rgb255(10, 20, 30));
    newRect(nullptr, 0, 0, 10, 10)->setFillColor(Color::rgb255(250, 0, 0));
    render();
    const std::string path = resources.file("shot.png");
    ASSERT_TRUE(renderer->screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, whatever layout the loader
    // chose, so at() can index them directly. The conversion makes a new surface, and the loaded
    // one can be freed at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(s->w, width);
    ASSERT_EQ(s->h, height);
    auto at = [&](int x, int y) {
        // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(2, 2), (Rgba{250, 0, 0, 255})) << "top-left stays top-left";
    EXPECT_EQ(at(60, 150), (Rgba{10, 20, 30, 255}));
    SDL_FreeSurface(s);

    LogCapture log;
    // A folder that does not exist makes the call return false with a single log line; nothing is
    // thrown.
    EXPECT_FALSE(renderer->screenshot(resources.file("no/such/folder/shot.png")));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(RendererFixture, PicturesSurviveANewRendererAndTheFrameLoopDrawsThroughTheService) {
    writeSolidPng(resources.file("green.png"), 4, 4, {0, 255, 0});
    auto green = newImageRect(nullptr, "green.png", 30, 30);
    render();
    ASSERT_TRUE(near(pixel(10, 10), {0, 255, 0}, 2));
    EXPECT_FALSE(green->texture()->pixelsInMemory()) << "the GL texture holds the pixels once uploaded";
    makeRenderer(120, 160);  // the old context and its GL names are gone: the file is read again
    // Ownership moves to the runtime on the next line and leaves the fixture's pointer null, so a
    // plain pointer is kept to ask for statistics and pixels.
    Renderer* r = renderer.get();
    runtime->addService(FramePhase::Render, std::move(renderer));
    runtime->step();
    EXPECT_GE(r->lastFrameStats().drawCalls, 1);
    // Four bytes per pixel, rows from the top: pixel (10, 10) of a 120-wide frame starts at byte
    // (10 * 120 + 10) * 4 = 4840.
    const auto px = r->readPixels();
    EXPECT_TRUE(near(Rgba{px[(10 * 120 + 10) * 4], px[(10 * 120 + 10) * 4 + 1], px[(10 * 120 + 10) * 4 + 2]}, {0, 255, 0}, 2));
}

// A picture wholly beyond an edge shows nothing: it is not drawn, nor its texture uploaded (a
// scene waiting beyond the screen for its slide costs nothing until it moves in).
TEST_F(RendererFixture, PicturesWhollyOffTheScreenAreNeitherDrawnNorUploaded) {
    writeSolidPng(resources.file("red.png"), 4, 4, {255, 0, 0});
    writeSolidPng(resources.file("blue.png"), 4, 4, {0, 0, 255});
    auto off = newImageRect(nullptr, "red.png", 30, 30);
    off->x = static_cast<double>(width) + 1;  // just beyond the right edge
    auto edge = newImageRect(nullptr, "blue.png", 30, 30);
    // The picture spans -29 to 1, so only pixel column 0 shows it. That single column is enough to
    // have it drawn and uploaded.
    edge->x = -29;  // one unit of it on the screen
    edge->rotation = 0;
    render();
    // GL never hands out 0 as a texture name, so 0 stands for no texture.
    EXPECT_EQ(off->texture()->gpu().texture, 0u) << "never uploaded";
    EXPECT_NE(edge->texture()->gpu().texture, 0u) << "partly on the screen: drawn";
    EXPECT_TRUE(near(pixel(0, 10), {0, 0, 255}, 2));
    // The same object now spans width - 10 to width + 20, which shows that being skipped earlier
    // does not stop it from being uploaded and drawn later.
    off->x = static_cast<double>(width) - 10;  // slid in
    render();
    EXPECT_TRUE(near(pixel(width - 5, 10), {255, 0, 0}, 2));
}

// The renderer reports fragment precision as the driver gives it (llvmpipe and every GL ES 3
// driver compute highp), and leaves a value alone that was set before it opened.
TEST_F(RendererFixture, TheRendererReportsFragmentPrecisionUnlessADeviceWasGiven) {
    EXPECT_EQ(runtime->system().device.highPrecisionFragments, std::optional<bool>(true));
    // The false round is the telling one: the driver does compute highp, so a renderer that
    // overwrote the setting would turn it to true.
    for (const bool given : {false, true}) {
        runtime->system().device.highPrecisionFragments = given;
        makeRenderer(64, 64);
        EXPECT_EQ(runtime->system().device.hasHighPrecisionFragments(), given);
    }
    DeviceInfo none;
    EXPECT_FALSE(none.hasHighPrecisionFragments()) << "no renderer has looked: no effects promised";
    EXPECT_EQ(none.modelName, "desktop");
}

TEST_F(RendererFixture, NoDisplayGivesNoRendererAndOneLogLine) {
    renderer.reset();
    // Override priority makes the hint win over a driver named in the environment, which would
    // otherwise still be used.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    LogCapture log;
    RendererOptions windowed;
    windowed.pixelWidth = 64, windowed.pixelHeight = 64;
    auto none = Renderer::create(*runtime, windowed);
    // Reset before the checks, because the hint is global to the process and would make every
    // later renderer fail as well.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    makeRenderer(120, 160);  // and headless works again straight after
}

TEST_F(RendererFixture, ShapesFillExactlyTheirOutlines) {
    background(Color::black());
    // An L, listed from a corner that cannot see all of it (a fan from there would spill into
    // the notch at the top right).
    newPolygon(nullptr, 10, 10, {40, 40, 40, 60, 0, 60, 0, 0, 20, 0, 20, 40})->setFillColor(Color::rgb255(255, 0, 0));
    // The corner circle at the top left is centred on (72, 22). Pixel (61, 11) is 10.5 away from
    // it both ways, 14.8 in all, which is more than the radius of 12. The straight part of the
    // left edge runs from y = 22 to 28, so row 25 is filled right up to it.
    auto rounded = newRoundedRect(nullptr, 60, 10, 50, 30, 12);
    rounded->setFillColor(Color::rgb255(0, 255, 0));
    auto line = newLine(nullptr, 10, 100, 110, 100, {{110, 140}});
    // A width of 6 reaches 3 units to either side, covering rows 97 to 102 along the first
    // segment, so row 106 is clear. The corner probe lies 2.5 right of and 1.5 above the joint: a
    // mitre fills it, a bevel would cut it off.
    line->strokeWidth = 6;
    line->strokeColor = Color::rgb255(0, 0, 255);
    render();
    expectProbes({
        {15, 30, {255, 0, 0}, "the L's upright"},
        {45, 65, {255, 0, 0}, "the L's foot"},
        {40, 25, {0, 0, 0}, "the L's notch"},
        {35, 25, {0, 0, 0}, "the L's notch, where a fan would reach"},
        {85, 25, {0, 255, 0}, "the rounded rectangle's middle"},
        {61, 25, {0, 255, 0}, "its left edge, between the corners"},
        {61, 11, {0, 0, 0}, "its top-left corner, cut round"},
        {108, 38, {0, 0, 0}, "its bottom-right corner, cut round"},
        {50, 100, {0, 0, 255}, "on the line"},
        {110, 120, {0, 0, 255}, "on the line's second segment"},
        {50, 106, {0, 0, 0}, "beside the line"},
        {112, 98, {0, 0, 255}, "the mitred outer corner"},
    });
}

TEST_F(RendererFixture, CustomShadersTakeParametersAndBreakBatchesOnlyWhenTheyDiffer) {
    background(Color::black());
    LogCapture log;
    // Shaders are asked for from the render context, inside the frame, so the result is carried
    // out by reference and checked after render().
    const ShaderProgram* broken = nullptr;
    addProbe([&](RenderContext& rc) {
        broken = rc.shader("broken", "vec4 shade(vec4 base) { return undefinedName; }");
        // Paints u_params[0] scaled by the vertex's place across its box (v_extra.x).
        const ShaderProgram* ramp = rc.shader("ramp", "vec4 shade(vec4 base) { return u_params[0] * v_extra.x; }");
        // A failed ASSERT leaves only this callback; the test body goes on to its own checks.
        ASSERT_NE(ramp, nullptr);
        // The name alone is the key: other source under a known name returns the first program and
        // is not compiled, so it adds no log line.
        EXPECT_EQ(rc.shader("ramp", "ignored: made once per name"), ramp);
        DrawState s;
        s.shader = ramp;
        s.params = {0, 1, 0, 1};  // green
        const auto white = RenderContext::packColor(Color::white(), 1);
        rc.quad(s, Affine{}, 0, 0, 100, 10, 0, 0, 1, 1, white);
        rc.quad(s, Affine{}, 0, 20, 100, 30, 0, 0, 1, 1, white);  // same parameters: same batch
        s.params = {1, 0, 0, 1};                                   // red: a new batch
        rc.quad(s, Affine{}, 0, 40, 100, 50, 0, 0, 1, 1, white);
    });
    render();
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("broken"));
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, 3) << "background, two green quads, one red";
    // The ramp runs from 0 to 1 over 100 pixels: at x = 75 it is about 0.75, giving 191, and at x
    // = 50 about 0.5, giving 128.
    EXPECT_TRUE(near(pixel(2, 5), {0, 5, 0}, 4));
    EXPECT_TRUE(near(pixel(75, 25), {0, 191, 0}, 4));
    EXPECT_TRUE(near(pixel(50, 45), {128, 0, 0}, 4));
}
