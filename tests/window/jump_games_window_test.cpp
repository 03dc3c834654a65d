// The tower climb and the stepping stones in a real window: a click on each card of the menu's
// page 2 enters its game, and a click on the game's button moves it, each picture as the
// headless run of the same seed and clicks shows it; the back key leaves between the two.
//
// A real window takes real time: every wait polls what the window shows under a generous bound.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "picture.hpp"
#include "process.hpp"
#include "virtual_display.hpp"
#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace windowtest;

constexpr int kW = 540, kH = 960;
constexpr double kBoundSeconds = 60;
const std::vector<std::string> kQuiet = {"SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};

// The road: each step taps a named object, then waits and pictures what shows.
struct Step {
    std::string object;  // "back" for the back key
    double waitMs;
    std::string picture;
};
const std::vector<Step> kRoad = {
    {"landing-play", 2000, "menu"},          {"slider-next", 1500, "page-2"},
    {"card-jumpup", 2500, "tower"},          {"arrow-right", 7000, "tower-pressed"},
    {"back", 1500, "tower-paused"},          {"back", 2500, "menu-again"},
    {"slider-dot-2", 1500, "page-2-again"},  {"card-jumping", 2500, "stones"},        {"btn-two-jumps", 2500, "stones-hopped"},
};

std::vector<std::string> appCommand(const fs::path& data, std::vector<std::string> extra) {
    std::vector<std::string> argv = {MINIGAMES_APP, "--size", std::to_string(kW) + "x" + std::to_string(kH), "--seed", "4",
                                     "--data-dir", data.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

// Where each named object's centre is, in content units, found on the same road headless; and
// the landing's play button, which pulses, in pixels.
std::map<std::string, engine::Vec2> findCentres(double& scale, Rect& pulse) {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kW, kH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    scale = run.rt.content().scale;
    if (auto* play = driver.findObject("landing-play")) {
        const engine::Bounds b = play->contentBounds();
        const double w = (b.xMax - b.xMin) * scale, h = (b.yMax - b.yMin) * scale;
        pulse = Rect{static_cast<int>(b.xMin * scale - w / 2), static_cast<int>(b.yMin * scale - h), static_cast<int>(2 * w),
                     static_cast<int>(2 * h)};
    }
    std::map<std::string, engine::Vec2> centres;
    for (const Step& s : kRoad) {
        if (s.object == "back") {
            driver.back();
        } else {
            if (auto c = driver.centreOf(s.object)) centres[s.object] = *c;
            driver.tapObject(s.object);
        }
        driver.advance(s.waitMs);
    }
    return centres;
}

std::string scriptOf() {
    std::string script = "wait 500\nscreenshot landing.png\n";
    for (const Step& s : kRoad)
        script += (s.object == "back" ? "back" : "tap-object " + s.object) + "\nwait " + std::to_string(s.waitMs) +
                  "\nscreenshot " + s.picture + ".png\n";
    return script;
}

// The window shows the picture once it is within the tolerance and has stayed the same for a
// quarter of a second.
::testing::AssertionResult windowShows(const VirtualDisplay& x, unsigned long window, const Picture& expected,
                                       const std::string& what, const fs::path& dir, std::optional<Rect> ignore = {}) {
    if (expected.empty()) return ::testing::AssertionFailure() << "no headless picture of " << what;
    Picture last, before;
    auto since = std::chrono::steady_clock::now();
    Difference d;
    const bool ok = waitUntil(
        [&] {
            auto shot = x.grab(window);
            if (!shot) return false;
            const auto now = std::chrono::steady_clock::now();
            if (before.empty() || compare(*shot, before, 0, ignore).offShare > 0) before = *shot, since = now;
            last = std::move(*shot);
            d = compare(last, expected, 4, ignore);
            return now - since >= std::chrono::milliseconds(250) && d.offShare <= 0.002 && d.meanLevels <= 0.5;
        },
        kBoundSeconds);
    if (ok) return ::testing::AssertionSuccess();
    savePng(last, (dir / (what + "-window.png")).string());
    return ::testing::AssertionFailure() << "the window never showed " << what << " (" << d.text() << ")";
}

TEST(JumpGamesWindow, ClicksOnTheCardsEnterBothGamesAndTheirButtonsAnswerTheMouse) {
    const fs::path dir = fs::path(WINDOW_TEST_OUT) / "JumpGamesWindow";
    fs::remove_all(dir);
    fs::create_directories(dir / "headless");
    double scale = 1;
    Rect pulse{};
    const auto centres = findCentres(scale, pulse);
    for (const Step& s : kRoad)
        if (s.object != "back") ASSERT_TRUE(centres.count(s.object)) << "no " << s.object << " on the road";

    std::ofstream(dir / "headless" / "script.txt") << scriptOf();
    std::string why;
    auto headless = Process::start(appCommand(dir / "headless" / "data", {"--headless", "--script", (dir / "headless" / "script.txt").string()}),
                                   kQuiet, (dir / "headless" / "log.txt").string(), why, -1, (dir / "headless").string());
    ASSERT_TRUE(headless) << why;
    const auto ended = headless->waitExit(kBoundSeconds * 4);
    ASSERT_TRUE(ended && *ended == 0) << headless->output();

    auto x = VirtualDisplay::start(1280, 1100, (dir / "xvfb-log.txt").string(), why);
    ASSERT_TRUE(x) << why;
    std::vector<std::string> env = kQuiet;
    env.push_back("DISPLAY=" + x->name());
    env.push_back("SDL_VIDEODRIVER=x11");
    auto app = Process::start(appCommand(dir / "window-data", {}), env, (dir / "window-log.txt").string(), why);
    ASSERT_TRUE(app) << why;
    unsigned long window = 0;
    waitUntil([&] { return !app->running() || (window = x->findWindow("Mini-games")) != 0; }, kBoundSeconds);
    ASSERT_NE(window, 0u) << app->output();

    const auto landing = loadPng((dir / "headless" / "landing.png").string());
    ASSERT_TRUE(windowShows(*x, window, landing.value_or(Picture{}), "landing", dir, pulse));
    for (const Step& s : kRoad) {
        SCOPED_TRACE(s.object);
        if (s.object == "back") {
            x->key("Escape");
        } else {
            const Rect g = x->geometry(window).value_or(Rect{});
            const engine::Vec2 c = centres.at(s.object);
            x->pointerTo(g.x + static_cast<int>(std::lround(c.x * scale)), g.y + static_cast<int>(std::lround(c.y * scale)));
            x->button(true);
            x->button(false);
        }
        const auto expected = loadPng((dir / "headless" / (s.picture + ".png")).string());
        ASSERT_TRUE(windowShows(*x, window, expected.value_or(Picture{}), s.picture, dir));
    }
    x->close(window);
    EXPECT_TRUE(app->waitExit(kBoundSeconds));
}

}  // namespace
