// A frame of the pony washing at 540x960, headless, in the whole app: stage 3 with the rain
// held over the pony, which carries the 40 pieces of foam the sponge left (and, once the
// timed action takes them, the drops they leave) under the cloud's own drops.
//   BM_PonyRainFrame:      the update and the render of such a frame.
//   BM_PonyRainUpdateOnly: the same frame without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_ponywashing
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/Cleaning/Cleaning.hpp"
#include "Scenes/Games/Cleaning.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "main.hpp"
#include "support/GameBench.hpp"

namespace {

using Classes::Games::Cleaning::Cleaning;
using Classes::Games::Cleaning::Pony;

class PonyRun : public benchsupport::GameBench {
public:
    explicit PonyRun(bool render) : GameBench(render, {{"sefte", "false"}}, 5) {
        go(Scenes::Games::Cleaning::kSceneName);
        driver().advance(500);
        // Stages 1 and 2 done at once: every check takes an item wherever it lies.
        auto everywhere = engine::newRect(nullptr, -1000, -1000, 4000, 4000);
        everywhere->isVisible = false;
        finishStage(&Pony::checkCollisionWithLeaves, *everywhere);
        finishStage(&Pony::checkCollisionWithDirt, *everywhere);
        everywhere->removeSelf();
        // The rain grabbed and held over the pony's middle.
        const auto* tool = game()->tool();
        driver().press(tool->x, tool->y);
        const engine::Bounds pony = game()->pony()->contentBounds();
        driver().move((pony.xMin + pony.xMax) / 2, pony.yMin);
        driver().advance(1000);
    }

    Cleaning* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(runtime().scenes().currentScene());
        return scene ? dynamic_cast<Cleaning*>(scene->game()) : nullptr;
    }
    // Takes the stage's items with its tool held, ends the stage and lets the tool go.
    void finishStage(void (Pony::*check)(const engine::DisplayObject*), const engine::DisplayObject& sensor) {
        const auto* tool = game()->tool();
        const double x = tool->x, y = tool->y;
        driver().press(x, y);
        for (int i = 0; i <= Pony::kLeaves; ++i) ((*game()->pony()).*check)(&sensor);
        driver().release(x, y);
        driver().advance(Cleaning::kVanishMs + 1200);  // the next tool, its foam grown
    }

};

void BM_PonyRainFrame(benchmark::State& state) {
    PonyRun run(true);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    state.counters["foam"] = run.game()->pony()->foam().left;
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_PonyRainFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_PonyRainUpdateOnly(benchmark::State& state) {
    PonyRun run(false);
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_PonyRainUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
