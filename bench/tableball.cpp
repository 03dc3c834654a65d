// A frame of the table ball at 540x960, headless, in the whole app, mid-rally: the ball in play
// and the child's paddle kept under it (frames of a goal's pause, when the world is held, are
// stepped untimed).
//   BM_TableBallFrame:       the whole frame: update (input, timers, tweens, the game), the
//                            physics step and the render of the scene.
//   BM_TableBallUpdateOnly:  the same frame without a renderer: update and physics.
//   BM_TableBallPhysicsOnly: the physics step alone.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_tableball
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/Pinball/Pinball.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"
#include "support/GameBench.hpp"

namespace {

constexpr const char* kScene = "Scenes.Games.Pinball";

class TableBallRun : public benchsupport::GameBench {
public:
    explicit TableBallRun(bool render) : GameBench(render, {{"seftecandy", "false"}, {"sefte", "false"}}) {
        go(kScene);
        driver().advance(1000);
    }

    Classes::Games::Pinball::Pinball* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(runtime().scenes().currentScene());
        return scene ? dynamic_cast<Classes::Games::Pinball::Pinball*>(scene->game()) : nullptr;
    }
    bool inRally() { return !engine::physics(runtime()).isPaused(); }
    // The child's paddle under the ball, as a child keeping up would hold it; a new game once
    // this one is over.
    void steer() {
        auto* g = game();
        if (!g || g->childScore() >= 9 || g->computerScore() >= 9) {
            go("Scenes.scene-main-menu");
            go(kScene);
            return;
        }
        auto* paddle = g->playerPaddle();
        const double half = paddle->width() / 2;
        paddle->x = std::clamp(g->ball()->look()->x, g->minX() + half, g->maxX() - half);
    }

};

// Frames of the rally are timed; those of a goal's pause are run with the clock stopped.
template <class Fn>
void rallyFrames(benchmark::State& state, TableBallRun& run, Fn timed) {
    for (auto _ : state) {
        state.PauseTiming();
        run.steer();
        while (!run.inRally()) {
            run.frame();
            run.steer();
        }
        state.ResumeTiming();
        timed();
    }
}

void BM_TableBallFrame(benchmark::State& state) {
    TableBallRun run(true);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    rallyFrames(state, run, [&] { run.frame(); });
}
BENCHMARK(BM_TableBallFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1200);

void BM_TableBallUpdateOnly(benchmark::State& state) {
    TableBallRun run(false);
    rallyFrames(state, run, [&] { run.frame(); });
}
BENCHMARK(BM_TableBallUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_TableBallPhysicsOnly(benchmark::State& state) {
    TableBallRun run(false);
    engine::Physics& world = engine::physics(run.runtime());
    rallyFrames(state, run, [&] { world.step(engine::Physics::kStepMs); });
}
BENCHMARK(BM_TableBallPhysicsOnly)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
