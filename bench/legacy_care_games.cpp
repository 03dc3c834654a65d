// A frame of each older care game's scene at 540x960, headless, in the whole app: the scene
// entered by its name from the main menu and left to settle for 1 s, then frame after frame.
// A scene at rest draws nothing, so a dot of one unit moves each frame: every frame is drawn.
//   BM_CareGameFrame/<n>:      the update and the render of a frame of scene n of kScenes.
//   BM_CareGameUpdateOnly/<n>: the same frame without a renderer.
//   BM_WashingRinsingFrame:    the washing game at its busiest: the four stains scrubbed (80
//                              pieces of foam), the hose held with its water running.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_care_games
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <iterator>

#include "Classes/_____OLD___Games/Washing/Washing.hpp"
#include "Scenes/Games/SceneBase.hpp"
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

// Plays by the game's view, as the tests do: the sponge held on each stain until it is clean,
// the change-over waited for, the hose grabbed and moved once; the frames are then timed.
void BM_WashingRinsingFrame(benchmark::State& state) {
    benchsupport::GameBench bench(true, {{"sefte", "false"}});
    if (!bench.rendering()) {
        state.SkipWithError("no GL renderer");
        return;
    }
    bench.go(kScenes[0]);
    bench.driver().advance(500);
    auto* scene = dynamic_cast<Scenes::Games::SceneBase*>(bench.runtime().scenes().currentScene());
    auto* game = scene ? dynamic_cast<Classes::old_games::Washing::Washing*>(scene->game()) : nullptr;
    if (!game) {
        state.SkipWithError("no washing game");
        return;
    }
    auto& d = bench.driver();
    d.press(game->shown().sponge.x, game->shown().sponge.y);
    d.advance(17);
    for (const auto& stain : game->shown().stains)
        for (int k = 0; k < 40; ++k) {
            d.move(stain.x + (k % 2 ? 1 : -1), stain.y + 1);
            d.advance(17);
        }
    d.release(game->shown().sponge.x, game->shown().sponge.y);
    d.advance(5000);
    const auto hose = game->shown().hose;
    d.press(hose.x, hose.y + 120);
    d.advance(17);
    d.move(hose.x + 20, hose.y + 120);
    d.advance(17);
    for (auto _ : state) bench.frame();
    state.SetLabel(std::to_string(game->shown().foamPieces) + " pieces of foam left");
}

BENCHMARK(BM_WashingRinsingFrame)->Iterations(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareGameFrame)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareGameUpdateOnly)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
