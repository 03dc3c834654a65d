// A frame of the river ride at 540x960, headless, in the whole app, at full speed with the wake's
// splashes (about thirty) and the obstacles the manager keeps (up to eight):
//   BM_RiverFrame:       update, physics and render;
//   BM_RiverUpdateOnly:  the same frame without a renderer (input, timers, tweens, the game and
//                        the physics step);
//   BM_RiverPhysicsStep: the physics step alone, on the same bodies.
// The ride is held at full speed (a knock is undone at once) so that every frame scrolls.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_riverride
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "engine/Physics.hpp"
#include "support/RideRun.hpp"

namespace {

using Classes::Games::RiverRide::Player;
using Classes::Games::RiverRide::RiverRide;

// At full speed: a knock is undone at once.
class RiverRun : public benchsupport::RideRun {
public:
    explicit RiverRun(bool render)
        : RideRun("Scenes.Games.RiverRide", render, [](RiverRide& g) { g.player()->setSpeed(Player::kTopSpeed); }) {}
    void report(benchmark::State& state) {
        state.counters["obstacles"] = static_cast<double>(game()->road()->manager()->live().size());
        state.counters["children"] = game()->numChildren();
    }
};

void BM_RiverFrame(benchmark::State& state) {
    RiverRun run(true);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.frame();
    run.report(state);
}
BENCHMARK(BM_RiverFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_RiverUpdateOnly(benchmark::State& state) {
    RiverRun run(false);
    for (auto _ : state) run.frame();
    run.report(state);
}
BENCHMARK(BM_RiverUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_RiverPhysicsStep(benchmark::State& state) {
    RiverRun run(false);
    engine::Physics& world = engine::physics(run.runtime());
    for (auto _ : state) world.step(engine::Physics::kStepMs);
    run.report(state);
}
BENCHMARK(BM_RiverPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
