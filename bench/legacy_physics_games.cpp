// A frame of each older physics game at 540x960, headless, in the whole app, entered by its
// scene's name after the menu and kept playing (the bubble pushed now and then, the ball flicked
// whenever one waits, the race on its own):
//   BM_LegacyFrame/<game>:       update, physics and render;
//   BM_LegacyUpdateOnly/<game>:  the same frame without a renderer;
//   BM_LegacyPhysicsStep/<game>: the physics step alone, on the same bodies.
// A game that ends is entered again, so that every measured frame is a frame of play.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_legacy_physics_games
//      --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "Classes/_____OLD___Games/BallThrow/BallThrow.hpp"
#include "Classes/_____OLD___Games/Bubbles/Bubbles.hpp"
#include "Scenes/Games/___OLD/BallThrow.hpp"
#include "Scenes/Games/___OLD/Bubbles.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "Scenes/Games/___OLD/Racing.hpp"
#include "engine/Physics.hpp"
#include "support/GameBench.hpp"

namespace {

using benchsupport::GameBench;
using Keep = std::function<void(GameBench&, Classes::Games::GameObject&, int frame)>;

struct Game {
    const char* name;
    const char* scene;
    Keep keepPlaying;
};

void pushBubble(GameBench& run, Classes::Games::GameObject& g, int frame) {
    if (frame % 40 != 0) return;
    const auto v = static_cast<Classes::old_games::Bubbles::Bubbles&>(g).shown();
    run.driver().press(v.bubble.x + 30, v.bubble.y + 20);
    run.driver().release(v.bubble.x + 30, v.bubble.y + 20);
}

void flickBall(GameBench& run, Classes::Games::GameObject& g, int) {
    const auto v = static_cast<Classes::old_games::BallThrow::BallThrow&>(g).shown();
    if (!v.ballWaiting) return;
    run.driver().press(v.ball.x, v.ball.y);
    run.driver().release(v.ball.x + 20, v.ball.y - 220);
}

const Game kGames[] = {
    {"bubbles", Scenes::Games::old::Bubbles::kSceneName, pushBubble},
    {"ball-throw", Scenes::Games::old::BallThrow::kSceneName, flickBall},
    {"racing", Scenes::Games::old::Racing::kSceneName, [](GameBench&, Classes::Games::GameObject&, int) {}},
};

class LegacyRun {
public:
    LegacyRun(const Game& game, bool render) : game_(game), bench_(render, {{"sefte", "false"}}) { enter(); }
    bool rendering() const { return bench_.rendering(); }
    engine::Runtime& rt() { return bench_.runtime(); }

    void frame() {
        auto* scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(rt().scenes().currentScene());
        if (!scene || scene->gameOverPanel() || !scene->game()) {
            enter();
            scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(rt().scenes().currentScene());
        }
        game_.keepPlaying(bench_, *scene->game(), frames_++);
        bench_.frame();
    }

private:
    void enter() {
        bench_.go("Scenes.scene-main-menu");
        bench_.go(game_.scene);
        for (int i = 0; i < 90; ++i) bench_.frame();  // past the first entrances
    }

    const Game& game_;
    GameBench bench_;
    int frames_ = 0;
};

void frameBench(benchmark::State& state, const Game& game, bool render) {
    LegacyRun run(game, render);
    if (render && !run.rendering()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int i = 0; i < 300; ++i) run.frame();  // into the game
    for (auto _ : state) run.frame();
    state.counters["bodies"] = engine::physics(run.rt()).bodyCount();
}

void physicsBench(benchmark::State& state, const Game& game) {
    LegacyRun run(game, false);
    for (int i = 0; i < 300; ++i) run.frame();
    engine::Physics& world = engine::physics(run.rt());
    for (auto _ : state) world.step(engine::Physics::kStepMs);
    state.counters["bodies"] = world.bodyCount();
}

const bool registered = [] {
    for (const Game& g : kGames) {
        benchmark::RegisterBenchmark((std::string("BM_LegacyFrame/") + g.name).c_str(), frameBench, g, true)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
        benchmark::RegisterBenchmark((std::string("BM_LegacyUpdateOnly/") + g.name).c_str(), frameBench, g, false)
            ->Unit(benchmark::kMicrosecond)->Iterations(2000);
        benchmark::RegisterBenchmark((std::string("BM_LegacyPhysicsStep/") + g.name).c_str(), physicsBench, g)
            ->Unit(benchmark::kMicrosecond)->Iterations(2000);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
