// The two fruit games in a real window on an X server of the test's own: a mouse click on the
// game's card (page 1 for the fruit pipe, page 2 for the fruit slicing) enters the game, whose
// window then shows the game's headless frame of the same seed and script. The games move by
// themselves (fruits fall and fly), so the comparison is loose: the game's backdrop and scenery
// against the menu's cards.
//
// A real process and a real window take real time: every wait polls for what the window shows
// under a generous overall bound, and no assertion is about time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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
constexpr int kLevel = 48;            // a pixel is off when a channel differs by more
constexpr double kSameScene = 0.15;   // at most this share off: the same scene, things moving
constexpr double kOtherScene = 0.4;   // at least this share off: another scene

struct GameCase {
    const char* card;
    int page;
};
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.card; }

// Pixels of the centre of a named object after the landing, on the card's page.
struct Places {
    int playX, playY, dotX, dotY, cardX, cardY;
    int monsterX[6], monsterY[6];  // the fruit pipe's, once in the game
};

Places findPlaces(const GameCase& c) {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    const double s = run.rt.content().scale;
    const auto centre = [&](const char* name, int& x, int& y) {
        const auto at = driver.centreOf(name);
        x = at ? static_cast<int>(at->x * s) : -1;
        y = at ? static_cast<int>(at->y * s) : -1;
    };
    Places p{};
    centre("landing-play", p.playX, p.playY);
    driver.tapObject("landing-play");
    driver.advance(2000);
    centre(("slider-dot-" + std::to_string(c.page)).c_str(), p.dotX, p.dotY);
    driver.tapObject("slider-dot-" + std::to_string(c.page));
    driver.advance(1500);
    centre(c.card, p.cardX, p.cardY);
    driver.tapObject(c.card);
    driver.advance(1500);
    for (int k = 0; k < 6; ++k) centre(("monster-" + std::to_string(k + 1)).c_str(), p.monsterX[k], p.monsterY[k]);
    return p;
}

class FruitGamesWindowFixture : public ::testing::TestWithParam<GameCase> {
protected:
    void SetUp() override {
        dir = fs::path(WINDOW_TEST_OUT) / (std::string("FruitGamesWindow.") + GetParam().card);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string why;
        x = VirtualDisplay::start(1280, 1100, (dir / "xvfb-log.txt").string(), why);
        ASSERT_TRUE(x) << why;
    }
    std::vector<std::string> command(const fs::path& data, std::vector<std::string> extra) const {
        std::vector<std::string> argv = {MINIGAMES_APP, "--size", "540x960", "--seed", "4", "--data-dir", data.string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return argv;
    }
    // The headless frames of the menu on the card's page and of the game soon after the tap.
    void headlessFrames() {
        const std::string page = "slider-dot-" + std::to_string(GetParam().page);
        std::ofstream(dir / "script.txt") << "wait 500\nscreenshot landing.png\ntap-object landing-play\nwait 2000\n"
                                          << "screenshot menu1.png\ntap-object " << page
                                          << "\nwait 1500\nscreenshot menu.png\ntap-object " << GetParam().card
                                          << "\nwait 2500\nscreenshot game.png\n";
        std::string why;
        auto run = Process::start(command(dir / "headless-data", {"--headless", "--script", (dir / "script.txt").string()}),
                                  {"SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"}, (dir / "headless-log.txt").string(),
                                  why, -1, dir.string());
        ASSERT_TRUE(run) << why;
        const auto status = run->waitExit(kBoundSeconds * 4);
        ASSERT_TRUE(status && *status == 0) << run->output();
        landing = loadPng((dir / "landing.png").string()).value_or(Picture{});
        firstPage = loadPng((dir / "menu1.png").string()).value_or(Picture{});
        menu = loadPng((dir / "menu.png").string()).value_or(Picture{});
        game = loadPng((dir / "game.png").string()).value_or(Picture{});
        ASSERT_FALSE(landing.empty() || firstPage.empty() || menu.empty() || game.empty());
        ASSERT_GT(compare(menu, game, kLevel).offShare, kOtherScene) << "the card should lead away from the menu";
    }
    // Polls the window until `near` holds for what it shows; the last picture is kept.
    bool showsUntil(unsigned long window, const std::function<bool(const Picture&)>& near, const std::string& what) {
        Picture last;
        const bool ok = waitUntil(
            [&] {
                auto shot = x->grab(window);
                if (!shot) return false;
                last = std::move(*shot);
                return near(last);
            },
            kBoundSeconds);
        if (!ok) savePng(last, (dir / (what + "-window.png")).string());
        return ok;
    }
    // The app in a window, from the landing to the game by mouse clicks.
    void enterByMouse() {
        at = findPlaces(GetParam());
        ASSERT_GT(at.cardX, 0) << "no " << GetParam().card << " on page " << GetParam().page;
        ASSERT_NO_FATAL_FAILURE(headlessFrames());
        std::string why;
        app = Process::start(command(dir / "window-data", {}),
                             {"SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null", "DISPLAY=" + x->name(), "SDL_VIDEODRIVER=x11"},
                             (dir / "window-log.txt").string(), why);
        ASSERT_TRUE(app) << why;
        ASSERT_TRUE(waitUntil([&] { return !app->running() || (window = x->findWindow("Mini-games")) != 0; }, kBoundSeconds));
        ASSERT_NE(window, 0u) << app->output();
        const auto near = [](const Picture& expected, double share) {
            return [&expected, share](const Picture& p) { return compare(p, expected, kLevel).offShare <= share; };
        };
        ASSERT_TRUE(showsUntil(window, near(landing, 0.05), "landing"));
        click(window, at.playX, at.playY);
        ASSERT_TRUE(showsUntil(window, near(firstPage, 0.02), "menu1"));
        click(window, at.dotX, at.dotY);
        ASSERT_TRUE(showsUntil(window, near(menu, 0.02), "menu")) << "the menu on page " << GetParam().page;
        click(window, at.cardX, at.cardY);
        ASSERT_TRUE(showsUntil(window, near(game, kSameScene), "game"))
            << "a click on " << GetParam().card << " should enter its game";
    }
    void click(unsigned long window, int px, int py) const {
        const Rect g = x->geometry(window).value_or(Rect{});
        x->pointerTo(g.x + px, g.y + py);
        x->button(true);
        x->button(false);
    }

    fs::path dir;
    std::unique_ptr<VirtualDisplay> x;
    Picture landing, firstPage, menu, game;
    Places at{};
    std::unique_ptr<Process> app;
    unsigned long window = 0;
};

TEST_P(FruitGamesWindowFixture, AClickOnTheCardEntersTheGame) {
    ASSERT_NO_FATAL_FAILURE(enterByMouse());
    x->close(window);
    const auto status = app->waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app->output();
}

// Played by the mouse to the end, for people to look at (run by hand with
// --gtest_also_run_disabled_tests): the fruit pipe by clicking the six monsters in turn, each
// waiting fruit meeting its own within a round, the fruit slicing by strokes across the screen
// at changing heights. The window's pictures along the way go to the test's folder.
TEST_P(FruitGamesWindowFixture, DISABLED_PlayedByTheMouseToTheDialog) {
    ASSERT_NO_FATAL_FAILURE(enterByMouse());
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const Rect g = x->geometry(window).value_or(Rect{});
    int next = 0, shot = 0;
    while (seconds() < (GetParam().page == 1 ? 150 : 95)) {
        if (GetParam().page == 1) {
            const int k = next++ % 6;
            click(window, at.monsterX[k], at.monsterY[k]);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        } else {
            const int y = static_cast<int>(kScreenH * (0.3 + 0.1 * (next++ % 5)));
            x->pointerTo(g.x + 20, g.y + y);
            x->button(true);
            for (int i = 1; i <= 10; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                x->pointerTo(g.x + 20 + (kScreenW - 40) * i / 10, g.y + y - 20 * i / 10);
            }
            x->button(false);
        }
        if (seconds() > 10 * (shot + 1))
            if (auto p = x->grab(window)) savePng(*p, (dir / ("played-" + std::to_string(++shot) + ".png")).string());
    }
    std::this_thread::sleep_for(std::chrono::seconds(8));
    auto last = x->grab(window);
    ASSERT_TRUE(last);
    savePng(*last, (dir / "played-end.png").string());
    x->close(window);
    app->waitExit(kBoundSeconds);
}

INSTANTIATE_TEST_SUITE_P(Games, FruitGamesWindowFixture,
                         ::testing::Values(GameCase{"card-feeding", 1}, GameCase{"card-ninja", 2}),
                         [](const auto& info) { return std::string(info.param.page == 1 ? "FruitPipe" : "FruitSlicing"); });

}  // namespace
