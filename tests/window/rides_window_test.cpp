// The two rides in a real window: a mouse click on a ride's card on the menu's third page enters
// the ride (the window fills with the river, or with space), and holding the left arrow with the
// mouse pulls the boat, or the rocket, to the left. Places are found by name in a run of the app in the test's own process;
// every wait polls what the window shows under a generous bound, as in window_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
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

// What tells a ride in a window's picture: its background's share, and where its player is.
struct Ride {
    const char* card;
    std::function<double(const Picture&)> backgroundShare;
    std::function<std::optional<double>(const Picture&, double scale)> playerX;
};

std::optional<RidePlaces> findRidePlaces(const char* cardName) {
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
    auto* card = driver.findObject(cardName);
    if (!card) return std::nullopt;
    p.card = centreOf(*card);
    driver.tapObject(cardName);
    driver.advance(1500);
    auto* arrow = driver.findObject("arrow-left");
    if (!arrow) return std::nullopt;
    p.leftArrow = centreOf(*arrow);
    return p;
}

// The share of the window's pixels that pass `is`.
double shareOf(const Picture& p, const std::function<bool(const std::uint8_t*)>& is) {
    int n = 0;
    for (int y = 0; y < p.height; y += 2)
        for (int x = 0; x < p.width; x += 2) n += is(p.at(x, y));
    return static_cast<double>(n) / ((p.height / 2) * (p.width / 2));
}

// The mean x of the pixels that pass `is` between two heights (content units); nothing when
// too few are seen.
std::optional<double> meanX(const Picture& p, double scale, double fromY, double toY, const std::function<bool(const std::uint8_t*)>& is) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(fromY * scale); y < static_cast<int>(toY * scale) && y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (is(p.at(x, y))) sum += x, ++n;
    if (n < 30) return std::nullopt;
    return sum / n;
}

bool isWater(const std::uint8_t* c) { return std::abs(c[0] - 63) < 24 && std::abs(c[1] - 183) < 24 && std::abs(c[2] - 232) < 24; }
bool isWood(const std::uint8_t* c) { return c[0] > 150 && c[0] < 230 && c[1] > 90 && c[1] < 160 && c[2] > 40 && c[2] < 110 && c[0] - c[2] > 70; }
bool isNight(const std::uint8_t* c) { return c[2] > c[0] + 20 && c[2] > c[1] + 20 && c[0] + c[1] + c[2] < 330; }
bool isFin(const std::uint8_t* c) { return c[0] > 190 && c[1] < 110 && c[2] < 110; }

const Ride kRides[] = {
    {"card-river", [](const Picture& p) { return shareOf(p, isWater); },
     [](const Picture& p, double scale) { return meanX(p, scale, 200, 320, isWood); }},
    {"card-space", [](const Picture& p) { return shareOf(p, isNight); },
     [](const Picture& p, double scale) { return meanX(p, scale, 600, 780, isFin); }},
};

TEST(RidesWindow, AClickOnARidesCardEntersItAndHoldingAnArrowSteers) {
  for (const Ride& ride : kRides) {
    SCOPED_TRACE(ride.card);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(WINDOW_TEST_OUT) / (std::string(info->test_suite_name()) + "." + info->name()) / ride.card;
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string why;
    auto x = VirtualDisplay::start(1280, 1100, (dir / "xvfb-log.txt").string(), why);
    ASSERT_TRUE(x) << why;
    const auto places = findRidePlaces(ride.card);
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
    ASSERT_TRUE(clickUntil(places->card, [&](const Picture& p) { return ride.backgroundShare(p) > 0.45; }))
        << "a click on the card enters the ride";

    auto shot = x->grab(window);
    ASSERT_TRUE(shot);
    savePng(*shot, (dir / "ride.png").string());
    // The scene slides in; the player then keeps its place across the screen until it is steered.
    std::optional<double> before;
    int still = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            auto s = x->grab(window);
            const auto at = s ? ride.playerX(*s, places->scale) : std::nullopt;
            still = at && before && std::fabs(*at - *before) < 2 ? still + 1 : 0;
            before = at;
            return still >= 5;
        },
        kBoundSeconds))
        << "the player shows and holds its place";
    EXPECT_NEAR(*before, kScreenW / 2.0, 30) << "in the middle of the river";
    pointAt(places->leftArrow);
    x->button(true);
    std::optional<double> now;
    const bool moved = waitUntil(
        [&] {
            auto s = x->grab(window);
            return s && (now = ride.playerX(*s, places->scale)) && *now < *before - 40 * places->scale;
        },
        kBoundSeconds);
    x->button(false);
    if (auto s = x->grab(window)) savePng(*s, (dir / "steered.png").string());
    EXPECT_TRUE(moved) << "holding the left arrow pulls the player left (from x " << *before << ")";

    x->close(window);
    const auto status = app->waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app->output();
  }
}

}  // namespace
