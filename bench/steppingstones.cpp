// A frame of the stepping stones at 540x960, headless, in the whole app, mid-row: a safe hop
// every 700 ms (42 frames), so the row and the sky's layers slide and the unicorn rises and
// sinks; the game starts again once it is over.
//   BM_StonesFrameHopping: update and render.
//   BM_StonesUpdateOnly:   the same without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_steppingstones
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/Jumping/Jumping.hpp"
#include "Scenes/Games/Jump.hpp"
#include "support/GamePlay.hpp"

namespace {

using Classes::Games::Jumping::Jumping;
constexpr int kFramesPerHop = 42;

void hoppingFrame(benchsupport::GamePlay& play, int& frames) {
    if (++frames >= kFramesPerHop) {
        frames = 0;
        Jumping* game = play.game<Jumping>();
        if (!game || game->isFinished()) {
            play.enterGame(500);
            game = play.game<Jumping>();
        }
        if (game) game->hop(game->safeHop());
    }
    play.frame();
}

void runHops(benchmark::State& state, bool render) {
    benchsupport::GamePlay play(Scenes::Games::Jump::kSceneName, render);
    if (render && !play.drawing()) {
        state.SkipWithError("no GL context");
        return;
    }
    int frames = 0;
    for (auto _ : state) hoppingFrame(play, frames);
}

void BM_StonesFrameHopping(benchmark::State& state) { runHops(state, true); }
BENCHMARK(BM_StonesFrameHopping)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1500);

void BM_StonesUpdateOnly(benchmark::State& state) { runHops(state, false); }
BENCHMARK(BM_StonesUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
