// A frame of the ice cream at 540x960, headless, in the whole app: three items in flight (each
// popping in and gliding to the bowl) and the end fireworks bursting over them.
//   BM_IceCreamFrame:      three items every 3.6 s and a round of fireworks every 4.5 s.
//   BM_IceCreamUpdateOnly: the same frames without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_icecream
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/IceCream/IceCream.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "Scenes/Games/IceCream.hpp"
#include "support/GameBench.hpp"

namespace {

using Classes::Games::IceCream::IceCream;
constexpr long kItemsEvery = 216, kFireworksEvery = 270;  // frames: 3.6 s and 4.5 s

// A game that has ended (the bowl full, or hearts lost to landed items) is entered again.
class IceCreamRun {
public:
    explicit IceCreamRun(bool render) : bench(render, {{"sefteicecream", "false"}, {"sefte", "false"}}) {
        bench.go(Scenes::Games::IceCream::kSceneName);
    }

    IceCream* game() { return bench.gameScene() ? dynamic_cast<IceCream*>(bench.gameScene()->game()) : nullptr; }
    void frame() {
        ++frames;
        if (game()->ending() != IceCream::Ending::None) bench.go(Scenes::Games::IceCream::kSceneName);
        if (frames % kItemsEvery < 3) game()->addFood();
        if (frames % kFireworksEvery == 0)
            Classes::Games::CartoonFX::endFireworks(std::static_pointer_cast<engine::Group>(game()->self()), {});
        bench.frame();
    }

    benchsupport::GameBench bench;
    long frames = 0;
};

void BM_IceCreamFrame(benchmark::State& state) {
    IceCreamRun run(true);
    if (!run.bench.rendering()) {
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
