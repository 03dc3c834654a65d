// A frame of the tower climb at 540x960, headless, in the whole app, mid-climb: a press on the
// next platform's side every 600 ms (36 frames), so the tower slides, the climber flies and
// puffs go up; the climb starts again once it is over.
//   BM_TowerFrameClimbing: update and render.
//   BM_TowerUpdateOnly:    the same without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_towerclimb
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/JumpUp/Jumping.hpp"
#include "Scenes/Games/JumpUp.hpp"
#include "support/GamePlay.hpp"

namespace {

using Classes::Games::JumpUp::Jumping;
constexpr int kFramesPerPress = 36;

void climbingFrame(benchsupport::GamePlay& play, int& frames) {
    if (++frames >= kFramesPerPress) {
        frames = 0;
        Jumping* game = play.game<Jumping>();
        if (!game || game->isFinished()) {
            play.enterGame(500);
            game = play.game<Jumping>();
        }
        if (game) game->press(game->nextSide());
    }
    play.frame();
}

void runClimb(benchmark::State& state, bool render) {
    benchsupport::GamePlay play(Scenes::Games::JumpUp::kSceneName, render);
    if (render && !play.drawing()) {
        state.SkipWithError("no GL context");
        return;
    }
    int frames = 0;
    for (auto _ : state) climbingFrame(play, frames);
}

void BM_TowerFrameClimbing(benchmark::State& state) { runClimb(state, true); }
BENCHMARK(BM_TowerFrameClimbing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1500);

void BM_TowerUpdateOnly(benchmark::State& state) { runClimb(state, false); }
BENCHMARK(BM_TowerUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
