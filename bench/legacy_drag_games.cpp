// A frame of each older drag-and-drop game at 540x960, headless, in the whole app: the scene
// entered by its name from the menu and run for ten seconds of frames (its entrance, the first
// pieces coming in and standing), then entered afresh, so the entrance's tweens are always
// part of what is measured.
//   BM_DragGameFrame/<scene>:      update and render.
//   BM_DragGameUpdateOnly/<scene>: the same without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_drag_games
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "Scenes/Games/___OLD/CardsMatch.hpp"
#include "Scenes/Games/___OLD/DressUp.hpp"
#include "Scenes/Games/___OLD/ShapeMatch.hpp"
#include "Scenes/Games/___OLD/SortColors.hpp"
#include "Scenes/Games/___OLD/SortHabitat.hpp"
#include "support/GamePlay.hpp"

namespace {

// The scenes measured, by the name the `scene` script line enters.
const char* const kScenes[] = {
    Scenes::Games::old::CardsMatch::kSceneName,
    Scenes::Games::old::DressUp::kSceneName,
    Scenes::Games::old::ShapeMatch::kSceneName,
    Scenes::Games::old::SortColors::kSceneName,
    Scenes::Games::old::SortHabitat::kSceneName,
};
constexpr int kFramesPerEntry = 600;

void runScene(benchmark::State& state, const std::string& scene, bool render) {
    benchsupport::GamePlay play(scene, render);
    if (render && !play.drawing()) {
        state.SkipWithError("no GL context");
        return;
    }
    play.enterGame(20);
    int frames = 0;
    for (auto _ : state) {
        if (++frames >= kFramesPerEntry) {
            frames = 0;
            play.enterGame(20);
        }
        play.frame();
    }
}

const bool registered = [] {
    for (const char* scene : kScenes) {
        const std::string name(scene);
        benchmark::RegisterBenchmark(("BM_DragGameFrame/" + name).c_str(),
                                     [name](benchmark::State& s) { runScene(s, name, true); })
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1200);
        benchmark::RegisterBenchmark(("BM_DragGameUpdateOnly/" + name).c_str(),
                                     [name](benchmark::State& s) { runScene(s, name, false); })
            ->Unit(benchmark::kMicrosecond)->Iterations(2400);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
