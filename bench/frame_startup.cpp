// The main step on a fresh runtime (virtual audio, no window): configuration, services, the
// interface effects loaded, the music opened, the landing scene entered, and its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AppContext.hpp"
#include "engine/Audio.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "main.hpp"

namespace {

void StartAppToFirstFrame(benchmark::State& state) {
    engine::LogCapture quiet;  // missing assets in a bare build say so once a run
    const auto data = std::filesystem::temp_directory_path() / "frame-bench-data";
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::RuntimeConfig c;
        c.folders.data = data.string();
        engine::Runtime rt(c);
        engine::installAudio(rt, engine::AudioBackend::Virtual);
        startApp(rt);
        rt.step();
        benchmark::DoNotOptimize(rt.frameCount());
        clearCtx();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(StartAppToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
