// The cost of the core frame loop: idle, with many tweens and timers, and scene changes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Runtime.hpp"

namespace {

using namespace engine;

void BM_IdleFrame(benchmark::State& state) {
    Runtime r;
    for (auto _ : state) r.step();
}
BENCHMARK(BM_IdleFrame);

// n objects, each with an endless two-property tween and a repeating timer.
void BM_FrameWithTweensAndTimers(benchmark::State& state) {
    Runtime r;
    std::vector<std::shared_ptr<Group>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        auto g = newGroup();
        TweenOptions o;
        o.time = 1000;
        o.iterations = 0;
        o.easing = easing::inOutQuad;
        r.tweens().to(g, o.set("x", 100).set("alpha", 0));
        r.timers().performWithDelay(250, [](TimerEvent&) {}, 0, g);
        objects.push_back(g);
    }
    for (auto _ : state) r.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTweensAndTimers)->Arg(100)->Arg(1000);

// Tweens that end and are replaced every frame, as particle bursts do.
void BM_FrameWithShortLivedTweens(benchmark::State& state) {
    Runtime r;
    auto g = newGroup();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            TweenOptions o;
            o.time = 16;
            r.tweens().to(g, o.set("x", i));
        }
        r.step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithShortLivedTweens)->Arg(50);

// One scene change with a 400 ms cross-fade, recycling the scene left.
void BM_SceneChange(benchmark::State& state) {
    Runtime r;
    for (const char* name : {"A", "B"}) {
        r.scenes().registerScene(name, [] {
            struct Filled : Scene {
                void create(SceneEvent&) override {
                    for (int i = 0; i < 50; ++i) newGroup(view());
                }
            };
            return std::make_unique<Filled>();
        });
    }
    r.scenes().setRecycleOnChange(true);
    r.scenes().gotoScene("A");
    bool toB = true;
    SceneOptions fade;
    fade.effect = SceneEffect::CrossFade;
    fade.time = 400;
    for (auto _ : state) {
        r.scenes().gotoScene(toB ? "B" : "A", fade);
        r.advance(400);
        toB = !toB;
    }
}
BENCHMARK(BM_SceneChange);

}  // namespace

BENCHMARK_MAIN();
