// Each scene's frame against the bare loop drawing the same triangles in the same run, and the
// longest frame of each scene change: the whole app at 540x960, headless, without
// multisampling, every frame finished with glFinish.
//
//   <Scene>/app    one frame of the app (update and draw)
//   <Scene>/bare   the same frame's batches replayed by bench/bare (same GL textures)
//   Change/<a-b>   one scene change per iteration; the iteration's time is its longest frame,
//                  "frames" the frames it took
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_scenes
//      --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bare/BareGl.hpp"
#include "engine/Log.hpp"
#include "support/AppScenes.hpp"

namespace {

using benchsupport::AppScenes;
using Clock = std::chrono::steady_clock;

enum class Where { Landing, Menu, Candy };

std::unique_ptr<AppScenes> openAt(Where where) {
    auto app = std::make_unique<AppScenes>();
    if (where != Where::Landing) app->go(AppScenes::Change::LandingToMenu);
    if (where == Where::Candy) app->go(AppScenes::Change::MenuToCandy);
    return app;
}

void SceneFrame(benchmark::State& state, Where where) {
    engine::LogCapture quiet;
    auto app = openAt(where);
    if (!app->drawing()) return state.SkipWithError("no GL");
    for (auto _ : state) {
        app->renderer().context().forgetLastFrame();  // a still frame would send nothing: draw it whole
        app->runtime().step();
        glFinish();
    }
    state.counters["drawCalls"] = app->renderer().lastFrameStats().drawCalls;
}

void BareFrame(benchmark::State& state, Where where) {
    engine::LogCapture quiet;
    auto app = openAt(where);
    if (!app->drawing()) return state.SkipWithError("no GL");
    const bare::Frame frame = app->recordFrame();
    bare::Loop loop(frame);
    if (!loop.ready()) return state.SkipWithError("the bare loop's shaders did not build");
    for (auto _ : state) {
        loop.draw();
        glFinish();
    }
    state.counters["drawCalls"] = static_cast<double>(frame.batches.size());
    state.counters["triangles"] = static_cast<double>(frame.triangles());
}

BENCHMARK_CAPTURE(SceneFrame, Landing/app, Where::Landing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BareFrame, Landing/bare, Where::Landing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SceneFrame, Menu/app, Where::Menu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BareFrame, Menu/bare, Where::Menu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SceneFrame, Candy/app, Where::Candy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BareFrame, Candy/bare, Where::Candy)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh app per change, so that the incoming scene's pictures are not loaded yet.
void Change(benchmark::State& state, Where from, AppScenes::Change change) {
    engine::LogCapture quiet;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = openAt(from);
        state.ResumeTiming();
        if (!app->drawing()) return state.SkipWithError("no GL");
        double longest = 0;
        frames = app->changeFrameByFrame(change, [&](auto step) {
            const auto t0 = Clock::now();
            step();
            glFinish();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
        });
        state.SetIterationTime(longest);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}

BENCHMARK_CAPTURE(Change, landing-menu, Where::Landing, AppScenes::Change::LandingToMenu)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Change, menu-candy, Where::Menu, AppScenes::Change::MenuToCandy)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Change, candy-menu, Where::Candy, AppScenes::Change::CandyToMenu)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
