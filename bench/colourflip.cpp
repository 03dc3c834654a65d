// A frame of the colour flip at 540x960, headless, in the whole app, on a 4 x 5 grid (level 11).
//   BM_ColourFlipFrameFlipping: a cell flips every sixth frame (shrink, splash, grow), as a child
//                               tapping quickly makes it; a solved grid brings the next.
//   BM_ColourFlipUpdateOnly:    the same frames without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_colourflip
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/Color/Color.hpp"
#include "Scenes/Games/Color.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "support/GameBench.hpp"

namespace {

using Classes::Games::Color::Color;

// Into a new game, and every grid solved at once until the level-11 grid has shown; then a
// flip every sixth frame, and a new game once the clock has ended one.
class ColourRun {
public:
    explicit ColourRun(bool render) : bench(render, {{"seftecolor", "false"}, {"sefte", "false"}}) { enterGame(); }

    Color* game() { return bench.gameScene() ? dynamic_cast<Color*>(bench.gameScene()->game()) : nullptr; }
    void enterGame() {
        bench.go(Scenes::Games::Color::kSceneName);
        while (game()->level() < Color::kLastLevel) {
            bench.driver().advance(900);
            for (const auto& cell : game()->grid()->cells())
                if (cell->color == Classes::Games::Color::kRed) cell->changeColor();
            bench.driver().advance(200);
        }
        bench.driver().advance(Color::kNextGridMs + 900);
        frames = 0;
    }
    void frame() {
        if (++frames % 6 == 0) {
            if (bench.gameScene()->completedDialog()) enterGame();
            const auto& cells = game()->grid()->cells();
            cells[static_cast<std::size_t>(frames / 6) % cells.size()]->changeColor();
        }
        bench.frame();
    }

    benchsupport::GameBench bench;
    long frames = 0;
};

void BM_ColourFlipFrameFlipping(benchmark::State& state) {
    ColourRun run(true);
    if (!run.bench.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_ColourFlipFrameFlipping)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1200);

void BM_ColourFlipUpdateOnly(benchmark::State& state) {
    ColourRun run(false);
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_ColourFlipUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
