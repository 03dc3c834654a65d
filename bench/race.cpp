// A frame of the three-lane race at 540x960, headless, in the whole app: the update (input,
// timers, tweens, the pony's sprite and trail, the collision walk over the track's items, the
// scroll) and the render of the scene. The obstacles are moved out of the lanes, so that both
// frames run at cruising speed with the trail on and no dizzy spell.
//   BM_RaceFrameEarly:       the first stretch of the track.
//   BM_RaceFrameNearFinish:  the last stretch before the band, the princess in sight.
//   BM_RaceUpdateOnly:       the early frame without a renderer.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_race
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "AppContext.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "Scenes/Games/Running.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"
#include "main.hpp"
#include "support/GameBench.hpp"

namespace {

using Classes::Games::Running::Running;

class RaceRun : public benchsupport::GameBench {
public:
    // `from`: the distance run when the measured frames begin.
    RaceRun(bool render, double from) : GameBench(render, engine::Value::object()) {
        go(Scenes::Games::Running::kSceneName);
        for (const auto& item : game()->track()->items())
            if (item->data().value("type", std::string()) == Classes::Games::Running::kObstacleType) item->y += 5000;
        game()->track()->setDistance(from);
        driver().advance(1000);  // up to speed, the trail out behind
    }

    Running* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(runtime().scenes().currentScene());
        return scene ? dynamic_cast<Running*>(scene->game()) : nullptr;
    }

};

// 600 frames at about 4 units a frame: 2400 units of track, which ends before the band.
constexpr double kEarly = 200, kNearFinish = 15000;

void raceFrames(benchmark::State& state, double from) {
    RaceRun run(true, from);
    if (!run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) run.frame();
}

void BM_RaceFrameEarly(benchmark::State& state) { raceFrames(state, kEarly); }
BENCHMARK(BM_RaceFrameEarly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_RaceFrameNearFinish(benchmark::State& state) { raceFrames(state, kNearFinish); }
BENCHMARK(BM_RaceFrameNearFinish)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_RaceUpdateOnly(benchmark::State& state) {
    RaceRun run(false, kEarly);
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_RaceUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
