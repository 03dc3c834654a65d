// A frame of 200 turned, tinted sprites from one texture over a full-screen background, at
// 540x960, headless, without multisampling: the update, the renderer's draw, and the same
// batches drawn by the bare loop (bench/bare), so that the renderer's overhead shows.
//
// Run: SDL_VIDEODRIVER=offscreen build/release/bench/bench_render
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bare/BareGl.hpp"
#include "engine/Image.hpp"
#include "engine/Render.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960, kSprites = 200;
constexpr double kSpriteSize = 48;

// A soft round sprite, drawn in code.
std::shared_ptr<Texture> makeSpriteTexture() {
    constexpr int n = 64;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance from the centre as a share of the half width, 32. The 0.5 measures from
            // pixel centres, so columns 31 and 32 give -0.5 and 0.5 and the disc is symmetric.
            // Alpha is full up to d = 0.2, half at 0.7 and zero from 1.2, so the corners, at about
            // 1.39, are clear.
            const double d = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
            std::uint8_t* p = &px[(y * n + x) * 4];
            p[0] = 255, p[1] = static_cast<std::uint8_t>(255 * (1 - d / 2)), p[2] = 80;
            p[3] = static_cast<std::uint8_t>(255 * std::clamp(1.2 - d, 0.0, 1.0));
        }
    return Texture::fromStraightPixels(n, n, std::move(px), "sprite");
}

std::shared_ptr<Texture> makeBackgroundTexture() {
    std::vector<std::uint8_t> px(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &px[(y * kWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / kWidth), p[1] = 90, p[2] = static_cast<std::uint8_t>(y * 255 / kHeight), p[3] = 255;
        }
    return Texture::fromPixels(kWidth, kHeight, std::move(px), "background");
}

// Shared by the three benchmarks. The frame listener holds a pointer to this object, so it must
// stay at one address while the runtime steps.
struct Scene {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Texture> sprite, backdrop;
    std::vector<std::shared_ptr<Image>> sprites;

    Scene() {
        RuntimeConfig cfg;
        cfg.pixelWidth = kWidth, cfg.pixelHeight = kHeight;
        runtime = std::make_unique<Runtime>(cfg);
        runtime->setContentArea(kWidth, kHeight);
        RendererOptions opts;
        opts.pixelWidth = kWidth, opts.pixelHeight = kHeight, opts.headless = true;
        opts.samples = 0;
        // Comes back empty without a GL context. The update benchmark still runs then, and the two
        // drawing ones test for it first.
        renderer = Renderer::create(*runtime, opts);
        sprite = makeSpriteTexture();
        backdrop = makeBackgroundTexture();
        auto bg = std::make_shared<Image>(backdrop, kWidth, kHeight);
        bg->anchorX = bg->anchorY = 0;
        runtime->stage().insert(bg);
        for (int i = 0; i < kSprites; ++i) {
            auto s = std::make_shared<Image>(sprite, kSpriteSize, kSpriteSize);
            // Ten columns by twenty rows: sprite 199 lands at x = 30 + 9 * 52 = 498, y = 40 + 19 *
            // 46 = 914. Its tint has green 0.997 and blue 0.204, so a much larger kSprites would
            // push green over 1.
            s->x = 30 + (i % 10) * 52, s->y = 40 + (i / 10) * 46;
            s->setFillColor(Color{1, 0.4f + 0.003f * i, 1 - 0.004f * i, 1});
            runtime->stage().insert(s);
            sprites.push_back(s);
        }
        // What a frame's logic does to the sprites: turn them.
        runtime->addFrameListener([this](double) {
            for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->rotation += 1 + static_cast<double>(i % 7);
        });
    }
    ~Scene() {
        // The renderer was made on the runtime, so it goes first.
        sprites.clear();
        renderer.reset();
        runtime.reset();
    }
    // One frame of logic; the renderer is not a service here, so that it is measured apart.
    void update() { runtime->step(); }
};

// Built on first use, before the caller's timed loop, then kept: later calls go on from the angles
// the earlier ones left.
Scene& scene() {
    static Scene s;
    return s;
}

void BM_FrameUpdate(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.update();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameRender(benchmark::State& state) {
    Scene& s = scene();
    if (!s.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        s.update();
        s.renderer->renderOnce();
        // Waits for the GPU, so the time covers the drawing and not just the queueing of commands.
        glFinish();
    }
    state.counters["drawCalls"] = s.renderer->lastFrameStats().drawCalls;
}
BENCHMARK(BM_FrameRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameBareGl(benchmark::State& state) {
    Scene& s = scene();
    if (!s.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    // The same frame's batches, recorded and drawn by the bare loop from the same textures.
    std::vector<RecordedBatch> batches;
    // Recording stops before the timed loop, so the batches are one fixed frame and the context
    // keeps no pointer to this local vector.
    s.renderer->context().record(&batches);
    s.renderer->renderOnce();
    s.renderer->context().record(nullptr);
    bare::Frame frame;
    frame.width = kWidth, frame.height = kHeight;
    // The order here sets the indices used below: backdrop 0, sprite 1. The pixels are not copied,
    // only the GL names, so both textures must outlive the loop.
    for (Texture* t : {s.backdrop.get(), s.sprite.get()}) frame.textures.push_back({t->pixelWidth(), t->pixelHeight(), 1, t->gpu().texture});
    for (const auto& b : batches) {
        bare::Batch out;
        out.texture = b.state.texture == s.backdrop.get() ? 0 : b.state.texture == s.sprite.get() ? 1 : -1;
        for (const auto& v : b.vertices) out.vertices.push_back({v.x, v.y, v.u, v.v, v.color});
        out.indices = b.indices;
        frame.batches.push_back(std::move(out));
    }
    bare::Loop bare(frame);
    for (auto _ : state) {
        // Keeps the update cost equal to that of BM_FrameRender, leaving only the drawing to
        // differ. The new angles do not reach the bare loop, which redraws the recorded vertices.
        s.update();
        bare.draw();
        glFinish();
    }
}
BENCHMARK(BM_FrameBareGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
