/*
 * Runs the app in a real window on a private X server and checks what it shows against frames from
 * headless runs with the same seed and size. The constructor starts the server, then the app, then
 * waits for the window; a failure at one step sets error_ and leaves the later members empty, so a
 * caller looks at error() before anything else. placeOf() and scale() start the app inside the
 * test process instead, to work out where to click. headless() yields the expected picture, and
 * shows() polls the window until it matches.
 */
#include "game_window.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"

namespace windowtest {
namespace {

namespace fs = std::filesystem;
constexpr const char* kSeed = "4";
constexpr const char* kTitle = "Mini-games";
constexpr double kBoundSeconds = 60;
constexpr int kLevel = 48;          // a pixel is off when a channel differs by more
constexpr double kOffShare = 0.03;  // at most this share of pixels off

const std::vector<std::string> kQuietAudio = {"SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};

// Windowed and headless runs share this command line, so size and seed cannot drift apart between
// the two pictures; only the data folder and the extra arguments differ.
std::vector<std::string> command(const fs::path& data, std::vector<std::string> extra) {
    std::vector<std::string> argv = {MINIGAMES_APP, "--size",
                                     std::to_string(GameWindow::kScreenW) + "x" + std::to_string(GameWindow::kScreenH),
                                     "--seed", kSeed, "--data-dir", data.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

}  // namespace

GameWindow::GameWindow(const std::string& dir) : dir_(dir) {
    // Empties the folder of what an earlier run left. headless() writes below the same folder, so
    // it can only be used once the object is constructed.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string why;
    x_ = VirtualDisplay::start(1280, 1100, dir_ + "/xvfb-log.txt", why);
    if (!x_) {
        error_ = why;
        return;
    }
    std::vector<std::string> env = kQuietAudio;
    env.push_back("DISPLAY=" + x_->name());
    env.push_back("SDL_VIDEODRIVER=x11");
    app_ = Process::start(command(dir_ + "/window-data", {}), env, dir_ + "/window-log.txt", why);
    if (!app_) {
        error_ = why;
        return;
    }
    // The wait also ends when the app exits, so an early crash does not use up the full minute.
    // window_ is then still 0, which the next line turns into the error.
    waitUntil([&] { return !app_->running() || (window_ = x_->findWindow(kTitle)) != 0; }, kBoundSeconds);
    if (!window_) error_ = "no window appeared; the app said:\n" + app_->output();
}

GameWindow::~GameWindow() {
    // Both steps are guarded because the constructor may have returned early. The window is closed
    // first so that the app can end by itself, and app_, declared after x_, is destroyed before
    // the server it draws on.
    if (x_ && window_) x_->close(window_);
    if (app_) app_->waitExit(kBoundSeconds);
}

double GameWindow::scale() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    return run.rt.content().scale;
}

std::optional<Rect> GameWindow::placeOf(const std::string& name, const std::string& card) {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    // Three roads: "landing" taps nothing, an empty card stops at the menu after the play button,
    // and another name goes on to tap that card.
    if (card != "landing") {
        driver.tapObject("landing-play");
        driver.advance(2000);
    }
    if (!card.empty() && card != "landing") {
        driver.tapObject(card);
        driver.advance(1500);
    }
    const engine::DisplayObject* obj = driver.findObject(name);
    if (!obj) return std::nullopt;
    const engine::Bounds b = obj->contentBounds();
    const double s = run.rt.content().scale;
    // Content units become pixels by the scale, and the casts cut fractions off: at scale 1.5, a
    // box from 101 to 152 gets x 151 and width 76.
    return Rect{static_cast<int>(b.xMin * s), static_cast<int>(b.yMin * s), static_cast<int>((b.xMax - b.xMin) * s),
                static_cast<int>((b.yMax - b.yMin) * s)};
}

::testing::AssertionResult GameWindow::toTheMenu() {
    const auto play = placeOf("landing-play", "landing");
    if (!play) return ::testing::AssertionFailure() << "no landing-play on the landing";
    // The play button pulses up to 1.25 times its size: left out of the landing's comparison.
    const Rect pulse{play->x - play->width / 2, play->y - play->height, play->width * 2, play->height * 2};
    // The landing has to be seen and still before the click, otherwise the click could reach a
    // window that is not ready for it.
    auto landing = shows(headless("wait 500\nscreenshot last.png\n", "landing"), "landing", pulse);
    if (!landing) return landing;
    click(*play);
    return shows(headless("wait 500\ntap-object landing-play\nwait 2000\nscreenshot last.png\n", "menu"), "menu");
}

// Each tag has its own folder, so runs with different tags keep their script, log and picture
// apart. A run that fails to start or end, or leaves no readable last.png, gives an empty picture,
// which shows() reports as a missing frame.
Picture GameWindow::headless(const std::string& script, const std::string& tag) {
    const fs::path dir = fs::path(dir_) / ("headless-" + tag);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    std::string why;
    auto run = Process::start(command(dir / "data", {"--headless", "--script", (dir / "script.txt").string()}),
                              kQuietAudio, (dir / "log.txt").string(), why, -1, dir.string());
    if (!run || !run->waitExit(kBoundSeconds * 4)) return {};
    auto picture = loadPng((dir / "last.png").string());
    return picture ? *picture : Picture{};
}

void GameWindow::click(int x, int y) const {
    // x and y count from the window's corner while the pointer moves in screen coordinates: with
    // the window at 370,70, a click at 20,30 goes to 390,100.
    const Rect g = x_->geometry(window_).value_or(Rect{});
    x_->pointerTo(g.x + x, g.y + y);
    x_->button(true);
    x_->button(false);
}

Picture GameWindow::grab() const {
    auto shot = x_->grab(window_);
    return shot ? *shot : Picture{};
}

::testing::AssertionResult GameWindow::shows(const Picture& expected, const std::string& what, std::optional<Rect> ignore) {
    if (expected.empty()) return ::testing::AssertionFailure() << "no headless frame for " << what;
    Picture last, before;
    auto since = std::chrono::steady_clock::now();
    Difference d;
    const bool ok = waitUntil(
        [&] {
            auto shot = x_->grab(window_);
            if (!shot) return false;
            const auto now = std::chrono::steady_clock::now();
            // Tolerance 0 means that one changed pixel outside the ignored box restarts the clock.
            // If the last change is seen at 100 ms, the earliest success is at 350 ms.
            if (before.empty() || compare(*shot, before, 0, ignore).offShare > 0) before = *shot, since = now;
            last = std::move(*shot);
            d = compare(last, expected, kLevel, ignore);
            return now - since >= std::chrono::milliseconds(250) && d.offShare <= kOffShare;
        },
        kBoundSeconds);
    if (ok) return ::testing::AssertionSuccess();
    savePng(last, dir_ + "/" + what + "-window.png");
    savePng(expected, dir_ + "/" + what + "-expected.png");
    return ::testing::AssertionFailure() << "the window never showed " << what << " (" << d.text() << "); pictures in "
                                         << dir_;
}

bool GameWindow::moves() const {
    const Picture first = grab();
    // Compares with the first picture rather than the previous one, so slow movement adds up. In a
    // 540 by 960 window, more than 518 pixels must differ by over 8 levels.
    return waitUntil([&] { return compare(grab(), first, 8).offShare > 0.001; }, 1.0);
}

}  // namespace windowtest
