// A frame of the candy catch at 540x960, headless, in the whole app: the update (input, timers,
// tweens, the game), the physics step of the swinging chain, and the render of the scene.
//   BM_CandyFrameSwinging: the chain swinging, as most frames are.
//   BM_CandyFrameCutting:  a cut every 3 s, so that chains fall, fade and come back.
//   BM_CandyUpdateOnly:    the swinging frame without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_candycatch
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/CandyCatch/CandyCatch.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"
#include "support/GameBench.hpp"

namespace {

constexpr const char* kScene = "Scenes.Games.CandyCatch";

class CandyRun : public benchsupport::GameBench {
public:
    explicit CandyRun(bool render) : GameBench(render, {{"seftecandy", "false"}, {"sefte", "false"}}) {
        enterGame();
    }

    void enterGame() {
        go(kScene);
        driver().advance(1500);  // the first chain swings
        framesSinceCut = 0;
    }
    Classes::Games::CandyCatch::CandyCatch* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(runtime().scenes().currentScene());
        return scene ? dynamic_cast<Classes::Games::CandyCatch::CandyCatch*>(scene->game()) : nullptr;
    }
    // A cut every 180 frames; the game is entered again once its twenty chains are used.
    void cuttingFrame() {
        if (++framesSinceCut >= 180) {
            framesSinceCut = 0;
            if (game() && game()->ropesMade() >= Classes::Games::CandyCatch::CandyCatch::kTotal) {
                go("Scenes.scene-main-menu");
                enterGame();
            }
            driver().press(80, 210);
            driver().release(runtime().content().width - 10, 210);
        }
        frame();
    }

    int framesSinceCut = 0;
};

void BM_CandyFrameSwinging(benchmark::State& state) {
    CandyRun run(true);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_CandyFrameSwinging)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_CandyFrameCutting(benchmark::State& state) {
    CandyRun run(true);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.cuttingFrame();
}
BENCHMARK(BM_CandyFrameCutting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1800);

void BM_CandyUpdateOnly(benchmark::State& state) {
    CandyRun run(false);
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_CandyUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
