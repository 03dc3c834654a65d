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

#include <GLES3/gl3.h>

#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace {

using Classes::Games::RiverRide::Player;

class RiverRun {
public:
    explicit RiverRun(bool render) {
        engine::RuntimeConfig cfg;
        cfg.pixelWidth = 540, cfg.pixelHeight = 960;
        cfg.seed = 3;
        rt = std::make_unique<engine::Runtime>(cfg);
        driver = std::make_unique<engine::Driver>(*rt);
        rendering = render && driver->attachRenderer();
        engine::installAudio(*rt, engine::AudioBackend::Virtual);
        engine::audio(*rt)->keepLog = false;
        startApp(*rt);
        go("Scenes.scene-main-menu");
        go("Scenes.Games.RiverRide");
        for (int i = 0; i < 180; ++i) frame();  // up to speed, the wake full of splashes
    }
    ~RiverRun() {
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
    Classes::Games::RiverRide::RiverRide* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(rt->scenes().currentScene());
        return scene ? dynamic_cast<Classes::Games::RiverRide::RiverRide*>(scene->game()) : nullptr;
    }
    void frame() {
        rt->step();
        if (auto* g = game(); g && !g->isFinished()) g->player()->setSpeed(Player::kTopSpeed);
        if (rendering) glFinish();
    }
    void report(benchmark::State& state) {
        state.counters["obstacles"] = static_cast<double>(game()->road()->manager()->live().size());
        state.counters["children"] = game()->numChildren();
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Driver> driver;
    bool rendering = false;
};

void BM_RiverFrame(benchmark::State& state) {
    RiverRun run(true);
    if (!run.rendering) {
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
    engine::Physics& world = engine::physics(*run.rt);
    for (auto _ : state) world.step(engine::Physics::kStepMs);
    run.report(state);
}
BENCHMARK(BM_RiverPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
