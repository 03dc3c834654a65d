// A frame of the space ride at 540x960, headless, in the whole app, in a turbo (a power star laid
// at the rocket whenever the turbo runs out) with the objects the manager keeps (up to three),
// the dust stars and the nebula's overlay segments:
//   BM_SpaceFrame:       update, physics and render;
//   BM_SpaceUpdateOnly:  the same frame without a renderer;
//   BM_SpacePhysicsStep: the physics step alone, on the same bodies.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_spaceride
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/Space/Space.hpp"
#include "engine/Physics.hpp"
#include "support/RideRun.hpp"

namespace {

using Classes::Games::Space::Enemy;
using Classes::Games::Space::Space;

class SpaceRun : public benchsupport::RideRun {
public:
    explicit SpaceRun(bool render) : RideRun("Scenes.Games.Space", render, keepTheTurbo) {}
    void report(benchmark::State& state) {
        auto* space = static_cast<Space*>(game());
        state.counters["objects"] = static_cast<double>(space->space()->objects()->live().size());
        state.counters["turbo"] = space->rocket()->isTurbo();
    }

private:
    static void keepTheTurbo(Classes::Games::RiverRide::RiverRide& g) {
        auto& space = static_cast<Space&>(g);
        if (space.rocket()->isTurbo()) return;
        auto star = Enemy::construct(2, Enemy::Sort::PowerStar, "power_star", space.space()->objects());
        star->x = space.rocket()->x, star->y = space.rocket()->y - 20;
    }
};

void BM_SpaceFrame(benchmark::State& state) {
    SpaceRun run(true);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.frame();
    run.report(state);
}
BENCHMARK(BM_SpaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_SpaceUpdateOnly(benchmark::State& state) {
    SpaceRun run(false);
    for (auto _ : state) run.frame();
    run.report(state);
}
BENCHMARK(BM_SpaceUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_SpacePhysicsStep(benchmark::State& state) {
    SpaceRun run(false);
    engine::Physics& world = engine::physics(run.runtime());
    for (auto _ : state) world.step(engine::Physics::kStepMs);
    run.report(state);
}
BENCHMARK(BM_SpacePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
