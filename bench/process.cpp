// Whole processes, the app's next to the bare loop's (bench/bare), interleaved in one run at
// 540x960, headless:
//   - start to first frame: `minigames --headless --seconds 0` (start, the landing's first frame,
//     quit) against `bench_bare_loop` drawing the landing's recorded frame once (start, context,
//     textures of the same sizes, the frame, glFinish, quit);
//   - peak resident memory of runs that end in each scene, against the bare process drawing
//     that scene's recorded frame 60 times, and the pictures the app holds in each scene.
// The frames are recorded first (bench/support), by a run of this program of its own: a child's
// peak memory counts the process it was started from, which must therefore stay small. Each
// figure is the median of the runs, with the range.
//
// Run: SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null build/release/bench/bench_process [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bare/BareGl.hpp"
#include "engine/Log.hpp"
#include "support/AppScenes.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using benchsupport::AppScenes;

struct Outcome {
    bool ok = false;
    double seconds = 0;
    double peakMb = 0;
};

// One quiet run; its wall time and peak resident memory.
Outcome runOnce(const std::vector<std::string>& command) {
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    Outcome out;
    if (spawned != 0) return out;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.peakMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

struct Spread {
    double median = 0, low = 0, high = 0;
};
Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return {};
    return {v[v.size() / 2], v.front(), v.back()};
}

// build/<preset>/bench/bench_process -> build/<preset>/...
fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// Scripts that end in each scene (candy catch: a swing and a cut, then play on).
struct SceneRun {
    const char* name;
    const char* script;
};
const SceneRun kSceneRuns[] = {
    {"landing", "wait 1000\n"},
    {"menu", "wait 500\ntap-object landing-play\nwait 1000\n"},
    {"candy catch", "wait 500\ntap-object landing-play\nwait 900\ntap-object card-candy\nwait 3000\n"
                    "drag 80 210 476 210 20\nwait 6000\n"},
    {"menu after candy catch", "wait 500\ntap-object landing-play\nwait 900\ntap-object card-candy\nwait 3000\n"
                               "back\nwait 300\nback\nwait 1500\n"},
    {"every scene once, then the menu",
     "wait 500\ntap-object landing-play\nwait 900\ntap-object slider-next\nwait 700\ntap-object slider-next\nwait 700\n"
     "tap-object card-candy\nwait 3000\nback\nwait 300\nback\nwait 900\ntap-object header-Info\nwait 700\nback\nwait 700\n"
     "tap-object header-MoreApps\nwait 700\ntap-object placeholder-back\nwait 1500\n"},
};

struct Frames {
    std::string landing, menu, candy;
    explicit Frames(const fs::path& dir)
        : landing((dir / "landing.frame").string()), menu((dir / "menu.frame").string()), candy((dir / "candy.frame").string()) {}
};

// The pictures the app holds in a scene, one line.
void listHeld(AppScenes& app, const char* scene, std::ofstream& out) {
    double total = 0;
    std::string list;
    for (const auto& p : app.picturesHeld()) {
        total += p.megabytes;
        char one[160];
        std::snprintf(one, sizeof one, "%s%s %.1f", list.empty() ? "" : ", ", p.file.c_str(), p.megabytes);
        list += one;
    }
    char head[96];
    std::snprintf(head, sizeof head, "pictures held, %-12s %5.1f MB: ", scene, total);
    out << head << list << "\n";
}

// Records the frame of each scene, for the bare process to draw, and what the app holds there.
int recordFrames(const fs::path& dir) {
    engine::LogCapture quiet;
    AppScenes app;
    if (!app.drawing()) return 1;
    const Frames f(dir);
    std::ofstream held(dir / "held.txt");
    bool ok = bare::writeFrame(app.recordFrame(), f.landing);
    listHeld(app, "landing", held);
    app.go(AppScenes::Change::LandingToMenu);
    ok = ok && bare::writeFrame(app.recordFrame(), f.menu);
    listHeld(app, "menu", held);
    app.go(AppScenes::Change::MenuToCandy);
    ok = ok && bare::writeFrame(app.recordFrame(), f.candy);
    listHeld(app, "candy catch", held);
    app.go(AppScenes::Change::CandyToMenu);
    listHeld(app, "menu again", held);
    return ok ? 0 : 1;
}

std::vector<std::string> appCommand(const fs::path& data, std::vector<std::string> more) {
    std::vector<std::string> c = {(buildDir() / "src" / "minigames").string(), "--headless", "--size", "540x960",
                                  "--seed", "1", "--data-dir", data.string()};
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

void startToFirstFrame(const fs::path& dir, const Frames& frames, int runs) {
    std::vector<double> app, bare;
    for (int i = 0; i < runs; ++i) {
        fs::remove_all(dir / "data");
        const Outcome a = runOnce(appCommand(dir / "data", {"--seconds", "0"}));
        const Outcome b = runOnce({(buildDir() / "bench" / "bench_bare_loop").string(), frames.landing, "1"});
        if (!a.ok || !b.ok) {
            std::printf("start to first frame: a run failed (app %d, bare %d)\n", a.ok, b.ok);
            return;
        }
        app.push_back(a.seconds * 1000);
        bare.push_back(b.seconds * 1000);
    }
    const Spread sa = spread(app), sb = spread(bare);
    std::printf("start to first frame (whole process)  app %6.1f ms (%.1f-%.1f)  bare %6.1f ms (%.1f-%.1f)  %.2fx\n",
                sa.median, sa.low, sa.high, sb.median, sb.low, sb.high, sa.median / sb.median);
}

void peakMemory(const fs::path& dir, const Frames& frames, int runs) {
    const std::string bareLoop = (buildDir() / "bench" / "bench_bare_loop").string();
    for (const auto& scene : kSceneRuns) {
        const fs::path script = dir / "scene.txt";
        std::ofstream(script) << scene.script;
        const std::string name = scene.name;
        const std::string& frame = name == "landing" ? frames.landing : name == "candy catch" ? frames.candy : frames.menu;
        std::vector<double> app, bare;
        for (int i = 0; i < runs; ++i) {
            fs::remove_all(dir / "data");
            const Outcome a = runOnce(appCommand(dir / "data", {"--script", script.string()}));
            const Outcome b = runOnce({bareLoop, frame, "60"});
            if (!a.ok || !b.ok) {
                std::printf("%s: a run failed (app %d, bare %d)\n", scene.name, a.ok, b.ok);
                break;
            }
            app.push_back(a.peakMb);
            bare.push_back(b.peakMb);
        }
        const Spread sa = spread(app), sb = spread(bare);
        std::printf("peak memory, %-32s app %6.1f MB (%.1f-%.1f)  bare %6.1f MB (%.1f-%.1f)  %.2fx\n", scene.name, sa.median,
                    sa.low, sa.high, sb.median, sb.low, sb.high, sa.median / sb.median);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    if (argc == 3 && std::string(argv[1]) == "--record") return recordFrames(argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const fs::path dir = fs::temp_directory_path() / ("bench-process-" + std::to_string(getpid()));
    fs::create_directories(dir);
    if (!runOnce({fs::read_symlink("/proc/self/exe").string(), "--record", dir.string()}).ok) {
        std::printf("bench_process: the scenes' frames could not be recorded (no GL?)\n");
        return 1;
    }
    const Frames frames(dir);
    startToFirstFrame(dir, frames, runs);
    peakMemory(dir, frames, std::max(1, runs / 3));
    std::ifstream held(dir / "held.txt");
    for (std::string line; std::getline(held, line);) std::printf("%s\n", line.c_str());
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
