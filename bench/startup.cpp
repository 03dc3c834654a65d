// Process start to the first frame drawn, headless: the app binary is run with --seconds 0,
// which draws exactly one frame and quits, so each figure also holds the teardown.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// build/<preset>/bench/bench_startup -> build/<preset>/src/minigames
fs::path appBinary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "minigames"; }

// Exit status of one quiet run of the app.
int runOnce(const fs::path& app, const std::vector<std::string>& args) {
    std::vector<std::string> all = {app.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, app.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StartupToFirstFrame(benchmark::State& state) {
    const fs::path app = appBinary();
    const fs::path data = fs::temp_directory_path() / ("bench-startup-" + std::to_string(getpid()));
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    const std::vector<std::string> args = {"--headless", "--seconds", "0", "--seed", "1", "--data-dir", data.string()};
    for (auto _ : state) {
        if (runOnce(app, args) != 0) {
            state.SkipWithError(("the app did not run: " + app.string()).c_str());
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace

BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_MAIN();
