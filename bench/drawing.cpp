// A frame of the advanced drawing at 540x960, headless: 300 animated sprites of one sheet, a
// turning masked picture, a clipping container whose width moves, and a snapshot redrawn every
// frame (its canvas uses the source-in blend). Measures the frame's update (sprites advance,
// a frame listener moves things) and the renderer's draw of it, apart.
//
// Run: SDL_VIDEODRIVER=offscreen build/release/bench/bench_drawing
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Effects.hpp"
#include "engine/Image.hpp"
#include "engine/Render.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Sprite.hpp"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960, kSprites = 300, kFrames = 8, kCell = 64;

void writePng(const std::string& path, int w, int h, const std::function<SDL_Color(int, int)>& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = at(x, y);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The pictures the frame draws, made in a temporary resource folder.
std::string makePictures() {
    std::string dir = (std::filesystem::temp_directory_path() / "bench-drawing-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::abort();
    // Eight frames of a growing disc, four a row.
    writePng(dir + "/sheet.png", kCell * 4, kCell * 2, [](int x, int y) {
        const int frame = (y / kCell) * 4 + x / kCell;
        const double d = std::hypot(x % kCell - kCell / 2 + 0.5, y % kCell - kCell / 2 + 0.5);
        const bool in = d < 10 + 2.5 * frame;
        return SDL_Color{255, static_cast<Uint8>(60 + 24 * frame), 80, static_cast<Uint8>(in ? 255 : 0)};
    });
    writePng(dir + "/backdrop.png", 256, 256, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x), 90, static_cast<Uint8>(y), 255};
    });
    writePng(dir + "/mask.png", 128, 128, [](int x, int y) {
        const Uint8 v = std::hypot(x - 63.5, y - 63.5) < 60 ? 255 : 0;
        return SDL_Color{v, v, v, 255};
    });
    return dir;
}

struct Frame {
    std::string folder = makePictures();
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Image> masked;
    std::shared_ptr<Container> clip;
    std::shared_ptr<Snapshot> snapshot;

    Frame() {
        RuntimeConfig cfg;
        cfg.pixelWidth = kWidth, cfg.pixelHeight = kHeight;
        cfg.folders.resource = folder;
        runtime = std::make_unique<Runtime>(cfg);
        runtime->setContentArea(kWidth, kHeight);
        RendererOptions opts;
        opts.pixelWidth = kWidth, opts.pixelHeight = kHeight, opts.headless = true;
        renderer = Renderer::create(*runtime, opts);
        setDefaultAnchor(0.5, 0.5);
        Group* stage = &runtime->stage();

        auto bg = newImageRect(stage, "backdrop.png", kWidth, kHeight);
        bg->x = kWidth / 2.0, bg->y = kHeight / 2.0;

        auto sheet = ImageSheet::grid("sheet.png", kCell, kCell, kFrames);
        SpriteSequence pulse;
        pulse.name = "pulse";
        pulse.frames = {1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2};
        pulse.time = 700;
        for (int i = 0; i < kSprites; ++i) {
            auto s = newSprite(stage, sheet, {pulse});
            s->x = 30 + (i % 15) * 34, s->y = 40 + (i / 15) * 44;
            s->timeScale = 0.5 + (i % 5) * 0.5;
            s->setFillColor(Color{1, 0.5f + 0.0015f * i, 1 - 0.002f * i, 1});
            s->setSequence("pulse");
            s->play();
        }

        masked = newImageRect(stage, "backdrop.png", 300, 300);
        masked->x = 270, masked->y = 480;
        setMask(*masked, "mask.png");
        mask(*masked)->maskScaleX = mask(*masked)->maskScaleY = 300.0 / 128;

        clip = newContainer(stage, 400, 60);
        clip->x = 270, clip->y = 880;
        for (int i = 0; i < 8; ++i) newRect(clip.get(), -175 + i * 50, 0, 40, 50)->setFillColor(Color{0.2f, 0.6f, 1, 1});

        snapshot = newSnapshot(stage, 200, 80);
        snapshot->x = 270, snapshot->y = 120;
        snapshot->blendMode = BlendMode::Add;
        snapshot->setAlpha(0.5);
        newCircle(&snapshot->canvas(), 0, 0, 36);
        auto paint = newRect(&snapshot->canvas(), 0, 0, 200, 80);
        paint->setFillColor(Color{1, 0.8f, 0.2f, 1});
        paint->blendMode = BlendMode::SourceIn;

        // What the frame's logic does besides the sprites: turn the mask, move the clip, redraw
        // the snapshot.
        runtime->addFrameListener([this](double now) {
            masked->rotation += 1;
            clip->setWidth(200 + 200 * std::abs(std::sin(now / 1000)));
            snapshot->invalidate();
        });
    }
    ~Frame() {
        masked.reset(), clip.reset(), snapshot.reset();
        renderer.reset();
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Frame& frame() {
    static Frame f;
    return f;
}

void BM_DrawingUpdate(benchmark::State& state) {
    Frame& f = frame();
    for (auto _ : state) f.runtime->step();
}
BENCHMARK(BM_DrawingUpdate)->Unit(benchmark::kMicrosecond);

void BM_DrawingRender(benchmark::State& state) {
    Frame& f = frame();
    if (!f.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        f.snapshot->invalidate();  // as the update does: the canvas is drawn every frame
        f.renderer->renderOnce();
        glFinish();
    }
    state.counters["drawCalls"] = f.renderer->lastFrameStats().drawCalls;
    state.counters["targetSwitches"] = f.renderer->lastFrameStats().targetSwitches;
}
BENCHMARK(BM_DrawingRender)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with only the backdrop and the sprites: what the three others cost.
void BM_DrawingRenderSpritesOnly(benchmark::State& state) {
    Frame& f = frame();
    if (!f.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    f.masked->isVisible = f.clip->isVisible = f.snapshot->isVisible = false;
    for (auto _ : state) {
        f.renderer->context().forgetLastFrame();  // a still frame would send nothing: draw it whole
        f.renderer->renderOnce();
        glFinish();
    }
    f.masked->isVisible = f.clip->isVisible = f.snapshot->isVisible = true;
    state.counters["drawCalls"] = f.renderer->lastFrameStats().drawCalls;
}
BENCHMARK(BM_DrawingRenderSpritesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
