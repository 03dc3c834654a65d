// A frame of the landing (the pulse running), of the main menu at rest, and of the main menu
// under a dragging finger: update and render, headless at 540x960, virtual audio.
//
// Run: SDL_VIDEODRIVER=offscreen build/release/bench/bench_menus_frame
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "AppContext.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace {

// One whole app per benchmark call, started on an emptied data folder with a fixed seed, so saved
// state from an earlier run cannot change what is timed.
struct App {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "menus-bench-data";
    engine::LogCapture quiet;
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Driver> driver;
    bool drawing = false;

    App() {
        std::filesystem::remove_all(data);
        engine::RuntimeConfig c;
        c.folders.data = data.string();
        c.seed = 5;
        rt = std::make_unique<engine::Runtime>(c);
        engine::installAudio(*rt, engine::AudioBackend::Virtual);
        startApp(*rt);
        driver = std::make_unique<engine::Driver>(*rt);
        // False when no renderer could be attached; each benchmark then skips itself before timing
        // anything.
        drawing = driver->attachRenderer();
        driver->advance(300);
    }
    ~App() {
        // The driver was built on the runtime, so it goes first; the data folder is removed only
        // once the runtime is gone.
        driver.reset();
        clearCtx();
        rt.reset();
        std::filesystem::remove_all(data);
    }
    // Needs the landing on screen; the 700 ms pass before the timed loop begins.
    void toMenu() {
        driver->tapObject("landing-play");
        driver->advance(700);
    }
};

void LandingFrame(benchmark::State& state) {
    App app;
    if (!app.drawing) return state.SkipWithError("no GL");
    for (auto _ : state) app.rt->step();
}
// With no fixed iteration count, the library may call the function several times with growing
// counts, each building a new App.
BENCHMARK(LandingFrame)->Unit(benchmark::kMillisecond);

void MenuFrameAtRest(benchmark::State& state) {
    App app;
    if (!app.drawing) return state.SkipWithError("no GL");
    app.toMenu();
    for (auto _ : state) app.rt->step();
}
BENCHMARK(MenuFrameAtRest)->Unit(benchmark::kMillisecond);

void MenuFrameWhileDragging(benchmark::State& state) {
    App app;
    if (!app.drawing) return state.SkipWithError("no GL");
    app.toMenu();
    const double y = app.rt->content().height / 2;
    app.driver->press(240, y);
    double x = 240, step = 3;
    for (auto _ : state) {
        x += step;
        // Turns just past the limits: from 240 in steps of 3, x reaches 282, goes back to 198,
        // then turns again, 28 frames each way.
        if (x > 280 || x < 200) step = -step;
        app.driver->move(x, y);
        app.rt->step();
    }
    app.driver->release(x, y);
}
BENCHMARK(MenuFrameWhileDragging)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
