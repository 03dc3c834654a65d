#pragma once
// The real-window tests' shared parts: the screen and seed of a run, the tolerances, the app's
// start line, the headless frames of a script, a windowed run of the app with its mouse, and the
// fixture that starts an X server of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "picture.hpp"
#include "process.hpp"
#include "virtual_display.hpp"
#include "engine/Display.hpp"
#include "engine/Render.hpp"

namespace windowtest {

namespace fs = std::filesystem;

inline constexpr int kScreenW = 540, kScreenH = 960;
inline constexpr const char* kSeed = "4";
inline constexpr const char* kTitle = "Mini-games";
// For any one thing awaited: a window to appear, a picture to settle, a process to end.
inline constexpr double kBoundSeconds = 60;

// Within this the window shows the frame: a 1:1 copy differs by nothing; one scaled by the GPU
// differs from our own averaging at fine edges.
struct Tolerance {
    int level;         // a pixel is off when a channel differs by more
    double offShare;   // at most this share of pixels off
    double meanLevels; // and at most this mean difference
};
inline constexpr Tolerance kExact{4, 0.002, 0.5};
inline constexpr Tolerance kScaled{48, 0.03, 4.0};

// The test's own folder, emptied: every run starts on fresh data folders.
inline std::filesystem::path outputFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::path(WINDOW_TEST_OUT) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline Rect pixelBox(const engine::DisplayObject& o, double scale) {
    const engine::Bounds b = o.contentBounds();
    return Rect{static_cast<int>(b.xMin * scale), static_cast<int>(b.yMin * scale),
                static_cast<int>((b.xMax - b.xMin) * scale), static_cast<int>((b.yMax - b.yMin) * scale)};
}

inline int centreX(const Rect& r) { return r.x + r.width / 2; }
inline int centreY(const Rect& r) { return r.y + r.height / 2; }

// The play button pulses up to 1.25 times its size from its bottom centre: left out of the
// landing's comparison, with room.
inline Rect pulseArea(const Rect& play) {
    return Rect{play.x - play.width / 2, play.y - play.height, play.width * 2, play.height * 2};
}


// The app's start line for a run: a fresh data folder, the test's seed and screen.
inline std::vector<std::string> appCommand(const fs::path& data, std::vector<std::string> extra) {
    std::vector<std::string> argv = {MINIGAMES_APP, "--size", std::to_string(kScreenW) + "x" + std::to_string(kScreenH),
                                     "--seed", kSeed, "--data-dir", data.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

inline const std::vector<std::string> kQuietAudio = {"SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};

inline std::vector<std::string> windowedEnvironment(const VirtualDisplay& x) {
    std::vector<std::string> env = kQuietAudio;
    env.push_back("DISPLAY=" + x.name());
    env.push_back("SDL_VIDEODRIVER=x11");
    return env;
}

// The screen scaled to fit a window of w x h and centred on black, as the window should show it.
inline Picture letterboxed(const Picture& screen, int w, int h) {
    if (screen.empty()) return {};
    const engine::Letterbox box = engine::fitInside(w, h, screen.width, screen.height);
    const int x0 = static_cast<int>(std::lround(box.x)), y0 = static_cast<int>(std::lround(box.y));
    const int bw = static_cast<int>(std::lround(box.x + box.width)) - x0;
    const int bh = static_cast<int>(std::lround(box.y + box.height)) - y0;
    const Picture inner = screen.resized(bw, bh);
    Picture out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, 0)};
    for (int y = 0; y < bh; ++y)
        std::copy_n(inner.at(0, y), bw * 3, &out.rgb[(static_cast<std::size_t>(y0 + y) * w + x0) * 3]);
    return out;
}

// The frames of a headless run of `script`: one per screenshot line, by file name (the run
// starts in the folder they are written to).
class HeadlessFrames {
public:
    HeadlessFrames(const fs::path& dir, const std::string& script) : dir_(dir / "headless") {
        fs::create_directories(dir_);
        std::ofstream(dir_ / "script.txt") << script;
        std::string why;
        auto run = Process::start(appCommand(dir_ / "data", {"--headless", "--script", (dir_ / "script.txt").string()}),
                                  kQuietAudio, (dir_ / "log.txt").string(), why, -1, dir_.string());
        if (!run) {
            error_ = why;
            return;
        }
        const auto status = run->waitExit(kBoundSeconds * 4);
        if (!status || *status != 0)
            error_ = "the headless run ended with " + (status ? describeStatus(*status) : "no end") + ":\n" + run->output();
    }
    const std::string& error() const { return error_; }
    Picture operator[](const std::string& name) const {
        auto p = loadPng((dir_ / name).string());
        return p ? *p : Picture{};
    }

private:
    fs::path dir_;
    std::string error_;
};

// A windowed run of the app on an X server and what its window shows.
class WindowedApp {
public:
    WindowedApp(const VirtualDisplay& x, const fs::path& dir, std::vector<std::string> extra = {}) : x_(x), dir_(dir) {
        std::string why;
        process_ = Process::start(appCommand(dir / "window-data", std::move(extra)), windowedEnvironment(x),
                                  (dir / "window-log.txt").string(), why);
        if (!process_) {
            error_ = why;
            return;
        }
        waitUntil([&] { return !process_->running() || (window_ = x.findWindow(kTitle)) != 0; }, kBoundSeconds);
        if (!window_) error_ = "no window appeared; the app said:\n" + process_->output();
    }

    const std::string& error() const { return error_; }
    Process& process() { return *process_; }
    unsigned long window() const { return window_; }
    Rect geometry() const { return x_.geometry(window_).value_or(Rect{}); }

    // Polls what the window shows until it is `expected` within the tolerance and has settled
    // (the same picture, outside `ignore`, as a quarter of a second before: the end of a slide
    // can be within a loose tolerance while the scene change still runs and would drop a key).
    // On failure the last picture is written beside the expected one, and the message says how
    // far it was.
    ::testing::AssertionResult shows(const Picture& expected, const std::string& what, Tolerance t,
                                     std::optional<Rect> ignore = std::nullopt) {
        if (expected.empty()) return ::testing::AssertionFailure() << "no headless frame for " << what;
        Picture last, before;
        auto since = std::chrono::steady_clock::now();
        Difference d;
        const bool ok = waitUntil(
            [&] {
                auto shot = x_.grab(window_);
                if (!shot) return false;
                const auto now = std::chrono::steady_clock::now();
                if (before.empty() || compare(*shot, before, 0, ignore).offShare > 0) before = *shot, since = now;
                last = std::move(*shot);
                d = compare(last, expected, t.level, ignore);
                const bool settled = now - since >= std::chrono::milliseconds(250);
                return settled && d.offShare <= t.offShare && d.meanLevels <= t.meanLevels;
            },
            kBoundSeconds);
        if (ok) return ::testing::AssertionSuccess();
        savePng(last, (dir_ / (what + "-window.png")).string());
        savePng(expected, (dir_ / (what + "-expected.png")).string());
        return ::testing::AssertionFailure() << "the window never showed " << what << " (" << last.width << "x"
                                             << last.height << " against " << expected.width << "x" << expected.height
                                             << ", " << d.text() << "); pictures in " << dir_.string();
    }

    // A click at a point of the window (window pixels).
    void click(int x, int y) const {
        const Rect g = geometry();
        x_.pointerTo(g.x + x, g.y + y);
        x_.button(true);
        x_.button(false);
    }
    // A drag from one point of the window to another, a move every 20 ms as a hand moves.
    void drag(int x0, int y0, int x1, int y1) const {
        const Rect g = geometry();
        constexpr int kSteps = 20;
        x_.pointerTo(g.x + x0, g.y + y0);
        x_.button(true);
        for (int i = 1; i <= kSteps; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            x_.pointerTo(g.x + x0 + (x1 - x0) * i / kSteps, g.y + y0 + (y1 - y0) * i / kSteps);
        }
        x_.button(false);
    }

private:
    const VirtualDisplay& x_;
    fs::path dir_;
    std::unique_ptr<Process> process_;
    unsigned long window_ = 0;
    std::string error_;
};

class RealWindowFixture : public ::testing::Test {
protected:
    void startServer(int w, int h) {
        dir = outputFolder();
        std::string why;
        x = VirtualDisplay::start(w, h, (dir / "xvfb-log.txt").string(), why);
        ASSERT_TRUE(x) << why;
    }
    fs::path dir;
    std::unique_ptr<VirtualDisplay> x;
};

}  // namespace windowtest
