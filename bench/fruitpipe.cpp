// A frame of the fruit pipe at 540x960, headless, in the whole app, with five fruits rolling down
// the pipe (spawned at the drop point 1.2 s apart, the spawner held):
//   BM_PipeFrame:   the whole frame, rendered.
//   BM_PipeUpdate:  the frame without the world's step and without a renderer.
//   BM_PipePhysics: the world's step alone.
//   BM_PipeRender:  the render alone.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_fruitpipe
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/FruitTube/Pipe.hpp"
#include "support/GameRun.hpp"

namespace {

using Classes::Games::FruitTube::Pipe;

// Five fruits in the pipe, dropped 1.2 s apart; the last has just begun to roll.
std::unique_ptr<benchsupport::GameRun> fiveRolling(bool render) {
    auto run = std::make_unique<benchsupport::GameRun>("Scenes.Games.FruitTube", "seftetune", render);
    auto* pipe = dynamic_cast<Pipe*>(run->game());
    pipe->spawner()->pause();
    for (int i = 0; i < 5; ++i) {
        pipe->spawner()->spawnAt(Pipe::dropX(1.8), -20);
        run->driver().advance(1200);
    }
    return run;
}

void BM_PipeFrame(benchmark::State& state) {
    auto run = fiveRolling(true);
    if (!run->rendering()) return state.SkipWithError("no GL context");
    for (auto _ : state) run->frame();
}
BENCHMARK(BM_PipeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

void BM_PipeUpdate(benchmark::State& state) {
    auto run = fiveRolling(false);
    for (auto _ : state) run->updateWithoutPhysics();
}
BENCHMARK(BM_PipeUpdate)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PipePhysics(benchmark::State& state) {
    auto run = fiveRolling(false);
    for (auto _ : state) run->physicsStep();
}
BENCHMARK(BM_PipePhysics)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PipeRender(benchmark::State& state) {
    auto run = fiveRolling(true);
    if (!run->rendering()) return state.SkipWithError("no GL context");
    for (auto _ : state) run->render();
}
BENCHMARK(BM_PipeRender)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
