// The river ride in a real window: a mouse click on its card on the menu's third page enters
// the ride (the window fills with the river), and holding the left arrow with the mouse pulls
// the boat to the left. Places are found by name in a run of the app in the test's own process;
// every wait polls what the window shows under a generous bound, as in window_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"
#include "picture.hpp"
#include "process.hpp"
#include "virtual_display.hpp"

namespace {

namespace fs = std::filesystem;
using namespace windowtest;

constexpr int kScreenW = 540, kScreenH = 960;
constexpr double kBoundSeconds = 60;

struct RidePlaces {
    double scale = 1;  // pixels per content unit
    engine::Vec2 play, dot3, card, leftArrow;
};

engine::Vec2 centreOf(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

std::optional<RidePlaces> findRidePlaces() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    RidePlaces p;
    p.scale = run.rt.content().scale;
    auto* play = driver.findObject("landing-play");
    if (!play) return std::nullopt;
    p.play = centreOf(*play);
    driver.tapObject("landing-play");
    driver.advance(2000);
    auto* dot = driver.findObject("slider-dot-3");
    if (!dot) return std::nullopt;
    p.dot3 = centreOf(*dot);
    driver.tapObject("slider-dot-3");
    driver.advance(1500);
    auto* card = driver.findObject("card-river");
    if (!card) return std::nullopt;
    p.card = centreOf(*card);
    driver.tapObject("card-river");
    driver.advance(1500);
    auto* arrow = driver.findObject("arrow-left");
    if (!arrow) return std::nullopt;
    p.leftArrow = centreOf(*arrow);
    return p;
}

// The share of the window's pixels that are the river's water.
double waterShare(const Picture& p) {
    int water = 0;
    for (int y = 0; y < p.height; y += 2)
        for (int x = 0; x < p.width; x += 2) {
            const std::uint8_t* c = p.at(x, y);
            water += std::abs(c[0] - 63) < 24 && std::abs(c[1] - 183) < 24 && std::abs(c[2] - 232) < 24;
        }
    return static_cast<double>(water) / ((p.height / 2) * (p.width / 2));
}

// Where the boat's tub is across the window: the mean x of its wood-brown pixels in the band
// where the boat rides; nothing when none are seen.
std::optional<double> tubX(const Picture& p, double scale) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(200 * scale); y < static_cast<int>(320 * scale) && y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* c = p.at(x, y);
            if (c[0] > 150 && c[0] < 230 && c[1] > 90 && c[1] < 160 && c[2] > 40 && c[2] < 110 && c[0] - c[2] > 70) sum += x, ++n;
        }
    if (n < 30) return std::nullopt;
    return sum / n;
}

TEST(RiverRideWindow, AClickOnTheCardEntersTheRideAndHoldingAnArrowSteers) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(WINDOW_TEST_OUT) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string why;
    auto x = VirtualDisplay::start(1280, 1100, (dir / "xvfb-log.txt").string(), why);
    ASSERT_TRUE(x) << why;
    const auto places = findRidePlaces();
    ASSERT_TRUE(places) << "the landing, the menu's third page or the river ride lacks a named part";

    const std::vector<std::string> argv = {MINIGAMES_APP, "--size", std::to_string(kScreenW) + "x" + std::to_string(kScreenH),
                                           "--seed", "4", "--data-dir", (dir / "data").string()};
    const std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null", "DISPLAY=" + x->name(), "SDL_VIDEODRIVER=x11"};
    auto app = Process::start(argv, env, (dir / "log.txt").string(), why);
    ASSERT_TRUE(app) << why;
    unsigned long window = 0;
    waitUntil([&] { return !app->running() || (window = x->findWindow("Mini-games")) != 0; }, kBoundSeconds);
    ASSERT_NE(window, 0u) << app->output();
    const Rect g = x->geometry(window).value_or(Rect{});
    const auto pointAt = [&](engine::Vec2 units) {
        x->pointerTo(g.x + static_cast<int>(std::lround(units.x * places->scale)), g.y + static_cast<int>(std::lround(units.y * places->scale)));
    };
    const auto clickAt = [&](engine::Vec2 units) {
        pointAt(units);
        x->button(true);
        x->button(false);
    };
    // Clicks a place until the window shows what it should lead to.
    const auto clickUntil = [&](engine::Vec2 units, const std::function<bool(const Picture&)>& shows) {
        return waitUntil(
            [&] {
                auto shot = x->grab(window);
                if (shot && shows(*shot)) return true;
                clickAt(units);
                return false;
            },
            kBoundSeconds);
    };
    // Waits until the window's picture holds still (scene changes and page turns over).
    const auto settle = [&] {
        std::optional<Picture> prev;
        return waitUntil(
            [&] {
                auto s = x->grab(window);
                const bool still = s && prev && compare(*s, *prev, 8).offShare < 0.02;
                prev = s;
                return still;
            },
            kBoundSeconds);
    };
    std::optional<Picture> last;
    const auto changed = [&](const Picture& p) {
        const bool differs = last && compare(p, *last, 8).offShare > 0.2;
        if (!last) last = p;
        return differs;
    };
    last.reset();
    ASSERT_TRUE(waitUntil([&] { auto s = x->grab(window); return s && s->meanLevel() > 10; }, kBoundSeconds)) << "the landing shows";
    settle();
    last = x->grab(window);
    ASSERT_TRUE(clickUntil(places->play, changed)) << "a click on play brings the menu";
    settle();
    last = x->grab(window);
    ASSERT_TRUE(clickUntil(places->dot3, changed)) << "a click on the third dot turns to the third page";
    settle();
    ASSERT_TRUE(clickUntil(places->card, [&](const Picture& p) { return waterShare(p) > 0.45; }))
        << "a click on the river card enters the ride";

    auto shot = x->grab(window);
    ASSERT_TRUE(shot);
    savePng(*shot, (dir / "ride.png").string());
    // The scene slides in; the boat then keeps its place across the river until it is steered.
    std::optional<double> before;
    int still = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            auto s = x->grab(window);
            const auto at = s ? tubX(*s, places->scale) : std::nullopt;
            still = at && before && std::fabs(*at - *before) < 2 ? still + 1 : 0;
            before = at;
            return still >= 5;
        },
        kBoundSeconds))
        << "the boat shows and holds its place";
    EXPECT_NEAR(*before, kScreenW / 2.0, 30) << "in the middle of the river";
    pointAt(places->leftArrow);
    x->button(true);
    std::optional<double> now;
    const bool moved = waitUntil(
        [&] {
            auto s = x->grab(window);
            return s && (now = tubX(*s, places->scale)) && *now < *before - 40 * places->scale;
        },
        kBoundSeconds);
    x->button(false);
    if (auto s = x->grab(window)) savePng(*s, (dir / "steered.png").string());
    EXPECT_TRUE(moved) << "holding the left arrow pulls the boat left (from x " << *before << ")";

    x->close(window);
    const auto status = app->waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app->output();
}

}  // namespace
