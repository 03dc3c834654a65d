// A frame is sent to GL only when it differs from the frame sent before: every kind of visible
// change is sent and shown, a frame with no visible change is not, and read-back still gives
// the frame on screen. The clock, timers and tweens run on whether or not anything is drawn.
#include <functional>

#include "RenderFixture.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/Shapes.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Text.hpp"
#include "engine/Texture.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"

using namespace engine;
using namespace engine::test;

namespace {

std::vector<std::uint8_t> solid(int w, int h, Rgba c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4)
        px[i] = static_cast<std::uint8_t>(c.r), px[i + 1] = static_cast<std::uint8_t>(c.g),
        px[i + 2] = static_cast<std::uint8_t>(c.b), px[i + 3] = 255;
    return px;
}

}  // namespace

// A small stage of every kind of leaf that can change: a rectangle, a picture, a clipping
// container, a snapshot, a text, and two that cannot be seen.
class FrameSkipFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        writeSolidPng(resources.file("white.png"), 8, 8, {255, 255, 255});
        newRect(nullptr, 0, 0, 120, 160)->setFillColor(Color::black());
        rect = newRect(nullptr, 10, 10, 20, 20);
        rect->setFillColor(Color::rgb255(255, 0, 0));
        picture = newImageRect(nullptr, "white.png", 20, 20);
        picture->x = 40, picture->y = 10;
        clip = newContainer(nullptr, 10, 10);
        clip->x = 80, clip->y = 20;
        newRect(clip.get(), -30, -30, 60, 60)->setFillColor(Color::rgb255(0, 255, 0));
        snapshot = newSnapshot(nullptr, 20, 20);
        snapshot->x = 20, snapshot->y = 110;
        canvasRect = newRect(&snapshot->canvas(), -10, -10, 20, 20);
        canvasRect->setFillColor(Color::rgb255(0, 0, 255));
        TextOptions t;
        t.text = "a";
        t.fontSize = 12;
        text = newText(nullptr, t, 60, 120);
        hidden = newRect(nullptr, 0, 140, 10, 10);
        hidden->isVisible = false;
        clear = newRect(nullptr, 20, 140, 10, 10);
        clear->setAlpha(0);
    }

    std::shared_ptr<Rect> rect, canvasRect, hidden, clear;
    std::shared_ptr<Image> picture;
    std::shared_ptr<Container> clip;
    std::shared_ptr<Snapshot> snapshot;
    std::shared_ptr<Text> text;
};

// A snapshot's first frame draws its canvas into its texture and the second only the texture:
// two frames are sent before the stage is still.
TEST_F(FrameSkipFixture, AStillStageIsSentOnceAndStillReadsBack) {
    render();
    EXPECT_TRUE(renderer->lastFrameStats().submitted);
    render();
    const auto first = frame;
    const long sent = renderer->framesSubmitted();
    for (int i = 0; i < 5; ++i) {
        render();
        EXPECT_FALSE(renderer->lastFrameStats().submitted) << "frame " << i;
    }
    EXPECT_EQ(renderer->framesSubmitted(), sent);
    EXPECT_TRUE(frame == first) << "read-back gives the frame on screen";
    EXPECT_GT(renderer->lastFrameStats().drawCalls, 0) << "the stats still describe the frame";
}

TEST_F(FrameSkipFixture, EveryVisibleChangeIsSentAndShown) {
    struct Case {
        const char* what;
        std::function<void()> change;
        int x, y;  // a pixel the change shows at (-1: only the frame as a whole is checked)
        Rgba expected;
    };
    const auto pictureTexture = TextureCache::of(*runtime).get("white.png");
    const Case cases[] = {
        {"a display property", [&] { rect->y = 40; }, 15, 45, {255, 0, 0}},
        {"a fill colour", [&] { rect->setFillColor(Color::rgb255(0, 0, 255)); }, 15, 45, {0, 0, 255}},
        {"a picture's pixels replaced in place",
         [&] { pictureTexture->replacePixels(8, 8, solid(8, 8, {0, 255, 0})); }, 45, 15, {0, 255, 0}},
        {"a clip's size", [&] { clip->setWidth(30); }, 92, 20, {0, 255, 0}},
        {"a snapshot's canvas, invalidated",
         [&] {
             canvasRect->setFillColor(Color::rgb255(255, 255, 0));
             snapshot->invalidate();
         },
         20, 110, {255, 255, 0}},
        {"a text's string", [&] { text->setText("abc"); }, -1, -1, {}},
        {"a step of a running tween",
         [&] {
             TweenOptions o;
             o.time = 1000;
             o.set("y", 80);
             runtime->tweens().to(rect, std::move(o));
             runtime->step();
             runtime->step();
         },
         -1, -1, {}},
    };
    render();
    for (const Case& c : cases) {
        const auto before = frame;
        c.change();
        render();
        EXPECT_TRUE(renderer->lastFrameStats().submitted) << c.what;
        EXPECT_TRUE(frame != before) << c.what << ": the frame read back shows the change";
        if (c.x >= 0) {
            EXPECT_TRUE(near(pixel(c.x, c.y), c.expected, 3)) << c.what;
        }
        // Drawn again in part or in whole, the frame is the one a full redraw gives.
        const auto sent = frame;
        renderer->context().forgetLastFrame();
        render();
        EXPECT_TRUE(frame == sent) << c.what << ": differs from the same frame drawn whole";
        runtime->tweens().cancelAll();
        render();
        render();
        EXPECT_FALSE(renderer->lastFrameStats().submitted) << c.what << ": once shown, nothing more is sent";
    }
}

// Only the vertices of a batch moved: the box around where it was and where it is is drawn
// again; a change of state or picture draws all.
TEST_F(FrameSkipFixture, AMovedObjectRedrawsTheBoxAroundItAndOtherChangesAll) {
    render();
    render();
    const long whole = static_cast<long>(width) * height;
    rect->x += 5;
    render();
    EXPECT_EQ(renderer->lastFrameStats().redrawnPixels, (20 + 5 + 4) * (20 + 4)) << "the box of 25 x 20 and a margin";
    rect->blendMode = BlendMode::Add;
    render();
    EXPECT_EQ(renderer->lastFrameStats().redrawnPixels, whole);
    TextureCache::of(*runtime).get("white.png")->replacePixels(8, 8, solid(8, 8, {0, 255, 0}));
    render();
    EXPECT_EQ(renderer->lastFrameStats().redrawnPixels, whole);
}

TEST_F(FrameSkipFixture, ChangesThatShowNothingSendNothing) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a property set to the value it has", [&] { rect->x = rect->x; }},
        {"a hidden object moved", [&] { hidden->x += 10; }},
        {"a transparent object recoloured", [&] { clear->setFillColor(Color::rgb255(1, 2, 3)); }},
        {"a snapshot's canvas changed but not invalidated", [&] { canvasRect->setFillColor(Color::white()); }},
        {"a touch on nothing", [&] { runtime->input().touch(TouchPhase::Began, 5, 150); }},
    };
    render();
    render();
    for (const auto& [what, change] : cases) {
        change();
        render();
        EXPECT_FALSE(renderer->lastFrameStats().submitted) << what;
    }
}

TEST_F(FrameSkipFixture, TheClockTimersAndFrameOrderRunOnWhileNothingIsDrawn) {
    Renderer* r = renderer.get();
    runtime->addService(FramePhase::Render, std::move(renderer));
    int frames = 0;
    runtime->addFrameListener([&](double) { ++frames; });
    bool fired = false;
    runtime->timers().performWithDelay(500, [&](TimerEvent&) {
        fired = true;
        rect->setFillColor(Color::rgb255(0, 255, 255));
    });
    for (int i = 0; i < 60; ++i) runtime->step();
    EXPECT_EQ(frames, 60);
    EXPECT_NEAR(runtime->now(), 1000, 1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(r->framesSubmitted(), 3) << "the first two frames and the one after the timer's change";
    const auto px = r->readPixels();
    EXPECT_TRUE(near(Rgba{px[(15 * 120 + 15) * 4], px[(15 * 120 + 15) * 4 + 1], px[(15 * 120 + 15) * 4 + 2]}, {0, 255, 255}, 2));
}
