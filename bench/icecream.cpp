// A frame of the ice cream at 540x960, headless, in the whole app: three items in flight (each
// popping in and gliding to the bowl) and the end fireworks bursting over them.
//   BM_IceCreamFrame:      three items every 3.6 s and a round of fireworks every 4.5 s.
//   BM_IceCreamUpdateOnly: the same frames without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_icecream
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/IceCream/IceCream.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "Scenes/Games/IceCream.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace {

using Classes::Games::IceCream::IceCream;
constexpr long kItemsEvery = 216, kFireworksEvery = 270;  // frames: 3.6 s and 4.5 s

class IceCreamRun {
public:
    explicit IceCreamRun(bool render) {
        engine::RuntimeConfig cfg;
        cfg.pixelWidth = 540, cfg.pixelHeight = 960;
        cfg.seed = 3;
        rt = std::make_unique<engine::Runtime>(cfg);
        driver = std::make_unique<engine::Driver>(*rt);
        rendering = render && driver->attachRenderer();
        engine::installAudio(*rt, engine::AudioBackend::Virtual);
        engine::audio(*rt)->keepLog = false;
        rt->preferences().save({{"sefteicecream", "false"}, {"sefte", "false"}});
        startApp(*rt);
        go("Scenes.scene-main-menu");
        enterGame();
    }
    ~IceCreamRun() {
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
    IceCream* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(rt->scenes().currentScene());
        return scene ? dynamic_cast<IceCream*>(scene->game()) : nullptr;
    }
    void enterGame() {
        go(Scenes::Games::IceCream::kSceneName);
        frames = 0;
    }
    // A game that has ended (the bowl full, or hearts lost to landed items) is entered again.
    void frame() {
        ++frames;
        if (game()->ending() != IceCream::Ending::None) enterGame();
        if (frames % kItemsEvery < 3) game()->addFood();
        if (frames % kFireworksEvery == 0)
            Classes::Games::CartoonFX::endFireworks(std::static_pointer_cast<engine::Group>(game()->self()), {});
        rt->step();
        if (rendering) glFinish();
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Driver> driver;
    bool rendering = false;
    long frames = 0;
};

void BM_IceCreamFrame(benchmark::State& state) {
    IceCreamRun run(true);
    if (!run.rendering) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_IceCreamFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1800);

void BM_IceCreamUpdateOnly(benchmark::State& state) {
    IceCreamRun run(false);
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_IceCreamUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
