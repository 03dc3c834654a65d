// A frame of each older tap game at 540x960, headless, in the whole app: the scene entered by
// name from the main menu, as tests and tours reach it, and left to play by itself (objects peek
// out and go back, flies come and wander), since an untouched game runs every step a played one
// does but the tap's. Each scene gets two runs:
//   <scene>/frame:  update and render;
//   <scene>/update: the same without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_tap_games
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "Scenes/Games/___OLD/TapDino.hpp"
#include "Scenes/Games/___OLD/TapFly.hpp"
#include "support/GamePlay.hpp"

namespace {

const char* const kScenes[] = {
    Scenes::Games::old::TapDino::kSceneName,
    Scenes::Games::old::TapFly::kSceneName,
};

void runFrames(benchmark::State& state, const char* scene, bool render) {
    benchsupport::GamePlay play(scene, render);
    if (render && !play.drawing()) {
        state.SkipWithError("no GL context");
        return;
    }
    play.driver().advance(4000);  // past the entrance: the rocks are up, flies are out
    for (auto _ : state) play.frame();
}

// The scene's last part ("Scenes.Games.___OLD.TapDino" -> "TapDino").
std::string shortName(const std::string& scene) { return scene.substr(scene.rfind('.') + 1); }

const bool registered = [] {
    for (const char* scene : kScenes) {
        benchmark::RegisterBenchmark((shortName(scene) + "/frame").c_str(), runFrames, scene, true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1500);
        benchmark::RegisterBenchmark((shortName(scene) + "/update").c_str(), runFrames, scene, false)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(3000);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
