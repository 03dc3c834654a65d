// A frame of each older tap game at 540x960, headless, in the whole app: the update (input,
// timers, tweens, the game) and the render of the scene, entered by its name from the menu and
// given three seconds to come in (the games wait for a tap from then on, their scenery and
// pulses running).
//   BM_LegacyFrame/<scene>:      update and render.
//   BM_LegacyUpdateOnly/<scene>: the update without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_tap_games
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "support/GameBench.hpp"

namespace {

const char* const kScenes[] = {
    "Scenes.Games.___OLD.Counting",
    "Scenes.Games.___OLD.Memory",
    "Scenes.Games.___OLD.Jumping",
    "Scenes.Games.___OLD.TapDino",
    "Scenes.Games.___OLD.TapFly",
};

const engine::Value kPrefs = {{"seftecandy", "false"}, {"sefte", "false"}};

void enter(benchsupport::GameBench& bench, const std::string& scene) {
    bench.go(scene);
    bench.driver().advance(3000);
}

void frames(benchmark::State& state, const std::string& scene) {
    benchsupport::GameBench bench(true, kPrefs);
    if (!bench.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    enter(bench, scene);
    for (auto _ : state) bench.frame();
}

void updates(benchmark::State& state, const std::string& scene) {
    benchsupport::GameBench bench(false, kPrefs);
    enter(bench, scene);
    for (auto _ : state) bench.frame();
}

const bool registered = [] {
    for (const char* scene : kScenes) {
        const std::string name(scene);
        const std::string shortName = name.substr(name.rfind('.') + 1);
        benchmark::RegisterBenchmark(("BM_LegacyFrame/" + shortName).c_str(), frames, name)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
        benchmark::RegisterBenchmark(("BM_LegacyUpdateOnly/" + shortName).c_str(), updates, name)
            ->Unit(benchmark::kMicrosecond)->Iterations(2000);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
