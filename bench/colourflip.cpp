// A frame of the colour flip at 540x960, headless, in the whole app, on a 4 x 5 grid (level 11).
//   BM_ColourFlipFrameFlipping: a cell flips every sixth frame (shrink, splash, grow), as a child
//                               tapping quickly makes it; a solved grid brings the next.
//   BM_ColourFlipUpdateOnly:    the same frames without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_colourflip
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/Color/Color.hpp"
#include "Scenes/Games/Color.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace {

using Classes::Games::Color::Color;

class ColourRun {
public:
    explicit ColourRun(bool render) {
        engine::RuntimeConfig cfg;
        cfg.pixelWidth = 540, cfg.pixelHeight = 960;
        cfg.seed = 3;
        rt = std::make_unique<engine::Runtime>(cfg);
        driver = std::make_unique<engine::Driver>(*rt);
        rendering = render && driver->attachRenderer();
        engine::installAudio(*rt, engine::AudioBackend::Virtual);
        engine::audio(*rt)->keepLog = false;
        rt->preferences().save({{"seftecolor", "false"}, {"sefte", "false"}});
        startApp(*rt);
        go("Scenes.scene-main-menu");
        enterGame();
    }
    ~ColourRun() {
        clearCtx();
        driver.reset();
        rt.reset();
    }

    void go(const std::string& scene) {
        engine::SceneOptions o;
        o.time = 0;
        rt->scenes().gotoScene(scene, o);
        driver->advance(100);
    }
    Scenes::Games::GameScene* scene() { return dynamic_cast<Scenes::Games::GameScene*>(rt->scenes().currentScene()); }
    Color* game() { return scene() ? dynamic_cast<Color*>(scene()->game()) : nullptr; }
    // Into a new game, and every grid solved at once until the level-11 grid has shown.
    void enterGame() {
        go(Scenes::Games::Color::kSceneName);
        while (game()->level() < Color::kLastLevel) {
            driver->advance(900);
            for (const auto& cell : game()->grid()->cells())
                if (cell->color == Classes::Games::Color::kRed) cell->changeColor();
            driver->advance(200);
        }
        driver->advance(Color::kNextGridMs + 900);
        frames = 0;
    }
    void frame() {
        if (++frames % 6 == 0) {
            if (scene()->completedDialog()) enterGame();
            const auto& cells = game()->grid()->cells();
            cells[static_cast<std::size_t>(frames / 6) % cells.size()]->changeColor();
        }
        rt->step();
        if (rendering) glFinish();
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Driver> driver;
    bool rendering = false;
    long frames = 0;
};

void BM_ColourFlipFrameFlipping(benchmark::State& state) {
    ColourRun run(true);
    if (!run.rendering) {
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
