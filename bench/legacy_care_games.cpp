// A frame of each older care game's scene at 540x960, headless, in the whole app: the scene
// entered by its name from the main menu and left to settle for 1 s, then frame after frame.
// A scene at rest draws nothing, so a dot of one unit moves each frame: every frame is drawn.
//   BM_CareGameFrame/<n>:      the update and the render of a frame of scene n of kScenes.
//   BM_CareGameUpdateOnly/<n>: the same frame without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_care_games
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <iterator>

#include "engine/Shapes.hpp"
#include "support/GameBench.hpp"

namespace {

const char* const kScenes[] = {
    "Scenes.Games.___OLD.Washing",
};

void frames(benchmark::State& state, bool render) {
    const char* scene = kScenes[state.range(0)];
    benchsupport::GameBench bench(render, {{"sefte", "false"}});
    if (render && !bench.rendering()) {
        state.SkipWithError("no GL renderer");
        return;
    }
    bench.go(scene);
    bench.driver().advance(1000);
    auto dot = engine::newRect(nullptr, 0, 0, 1, 1);
    for (auto _ : state) {
        dot->x = dot->x > 0 ? 0 : 1;
        bench.frame();
    }
    state.SetLabel(scene);
}

void BM_CareGameFrame(benchmark::State& state) { frames(state, true); }
void BM_CareGameUpdateOnly(benchmark::State& state) { frames(state, false); }

BENCHMARK(BM_CareGameFrame)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareGameUpdateOnly)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
