// A frame of each older care game at 540x960, headless, in the whole app: entered by its scene's
// name from the main menu and left to play by itself for a while (its requests, drops and
// animations run; nobody touches it), then measured frame by frame.
//   BM_CareUpdate/<n>: 1200 frames (20 s of play) each; the update alone (input, timers, tweens, physics, the game), no renderer.
//   BM_CareFrame/<n>:  the update and the render, finished on the GPU.
//   BM_WashingRinsingFrame: the washing game at its busiest: the four stains scrubbed (80
//                           pieces of foam), the hose held with its water running.
// <n> indexes kScenes.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_care_games
//      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <iterator>

#include "Classes/_____OLD___Games/Washing/Washing.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "support/GameBench.hpp"

namespace {

const char* const kScenes[] = {
    "Scenes.Games.___OLD.Feed",
    "Scenes.Games.___OLD.Falling",
    "Scenes.Games.___OLD.Washing",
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

// Plays by the game's view, as the tests do: the sponge held on each stain until it is clean,
// the change-over waited for, the hose grabbed and moved once; the frames are then timed.
void BM_WashingRinsingFrame(benchmark::State& state) {
    benchsupport::GameBench bench(true, {{"sefte", "false"}});
    if (!bench.rendering()) {
        state.SkipWithError("no GL renderer");
        return;
    }
    bench.go("Scenes.Games.___OLD.Washing");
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

}  // namespace

BENCHMARK_MAIN();
