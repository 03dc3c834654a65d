// A frame of each older care game at 540x960, headless, in the whole app: entered by its scene's
// name from the main menu and left to play by itself for a while (its requests, drops and
// animations run; nobody touches it), then measured frame by frame.
//   BM_CareUpdate/<n>: 1200 frames (20 s of play) each; the update alone (input, timers, tweens, physics, the game), no renderer.
//   BM_CareFrame/<n>:  the update and the render, finished on the GPU.
// <n> indexes kScenes.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_care_games
//      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <iterator>

#include "support/GameBench.hpp"

namespace {

const char* const kScenes[] = {
    "Scenes.Games.___OLD.Feed",
    "Scenes.Games.___OLD.Falling",
};

constexpr double kWarmUpMs = 4000;
constexpr int kFrames = 1200;  // 20 s of play: requests, drops, catches on the floor

void runScene(benchmark::State& state, bool render) {
    const char* scene = kScenes[state.range(0)];
    state.SetLabel(scene);
    benchsupport::GameBench bench(render, {{"seftecandy", "false"}, {"sefte", "false"}});
    if (render && !bench.rendering()) {
        state.SkipWithError("no GL renderer");
        return;
    }
    bench.go(scene);
    bench.driver().advance(kWarmUpMs);
    for (auto _ : state) bench.frame();  // one frame of app time
}

void BM_CareUpdate(benchmark::State& state) { runScene(state, false); }
void BM_CareFrame(benchmark::State& state) { runScene(state, true); }

BENCHMARK(BM_CareUpdate)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_CareFrame)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
