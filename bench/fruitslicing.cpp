// A frame of the fruit slicing at 540x960, headless, in the whole app, with six fruits in the
// air, four masked halves, ten juice stains and a trail (the throws held):
//   BM_SlicingFrame:   the whole frame, rendered.
//   BM_SlicingUpdate:  the frame without the world's step and without a renderer.
//   BM_SlicingPhysics: the world's step alone.
//   BM_SlicingRender:  the render alone.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_fruitslicing
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/FruitNinja/Fruit.hpp"
#include "Classes/Games/FruitNinja/Ninja.hpp"
#include "engine/Physics.hpp"
#include "support/GameRun.hpp"

namespace {

using Classes::Games::FruitNinja::Fruit;
using Classes::Games::FruitNinja::Ninja;

// A fruit high in the middle of the screen, held there by a world without gravity.
std::shared_ptr<Fruit> hanging(Ninja& game, int kind, double x, double y) {
    auto f = Fruit::construct(kind);
    game.insert(f);
    f->toss();
    f->x = x, f->y = y;
    engine::physics(engine::rt()).bodyOf(*f)->setLinearVelocity(0, 0);
    return f;
}

// Two cuts (four halves, two stains) and eight more stains from cuts whose halves have gone,
// six whole fruits, and a stroke of the trail that is laid again every frame.
class Scene {
public:
    explicit Scene(bool render) : run("Scenes.Games.FruitNinja", "sefteninja", render) {
        auto& game = *dynamic_cast<Ninja*>(run.game());
        engine::physics(run.runtime()).setGravity(0, 0);
        game.pause();  // no throws, no clock; the world runs again below
        engine::physics(run.runtime()).resume();
        const double W = run.runtime().content().width, H = run.runtime().content().height;
        for (int i = 0; i < 10; ++i) cutAt(game, W * (0.15 + 0.07 * i), H * 0.7, i >= 8);
        for (int i = 0; i < 6; ++i) hanging(game, i + 1, W * (0.15 + 0.14 * i), H * 0.35);
    }
    void stroke() {
        const double y = 300 + 40 * (++strokes_ % 5);
        run.driver().press(60, y);
        run.driver().move(400, y + 30);
        run.driver().release(400, y + 30);
    }

    benchsupport::GameRun run;

private:
    // A cut at (x, y); the halves stay unless `keepHalves` is false.
    void cutAt(Ninja& game, double x, double y, bool keepHalves) {
        auto f = hanging(game, 1 + static_cast<int>(x) % 9, x, y);
        run.driver().press(x - 10, y);
        run.driver().release(x + 10, y);
        run.driver().advance(220);
        for (auto& half : f->halves)
            if (half && !keepHalves) half->removeSelf();
            else if (half) engine::physics(run.runtime()).bodyOf(*half)->setLinearVelocity(0, 0);
    }
    int strokes_ = 0;
};

void BM_SlicingFrame(benchmark::State& state) {
    Scene scene(true);
    if (!scene.run.rendering()) return state.SkipWithError("no GL context");
    for (auto _ : state) {
        scene.stroke();
        scene.run.frame();
    }
}
BENCHMARK(BM_SlicingFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

void BM_SlicingUpdate(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        scene.stroke();
        scene.run.updateWithoutPhysics();
    }
}
BENCHMARK(BM_SlicingUpdate)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_SlicingPhysics(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) scene.run.physicsStep();
}
BENCHMARK(BM_SlicingPhysics)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_SlicingRender(benchmark::State& state) {
    Scene scene(true);
    if (!scene.run.rendering()) return state.SkipWithError("no GL context");
    for (auto _ : state) scene.run.render();
}
BENCHMARK(BM_SlicingRender)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
