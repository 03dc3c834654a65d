// The app in a real window on an X server of the test's own: what the window shows, read back
// from the server, against the headless frames of the same seed and script; real pointer and
// key input; a window resized to any shape and a display too short for the screen; Ctrl-C and
// SIGTERM in headless and windowed runs.
//
// A real process and a real window take real time: every wait polls for what the window shows
// (or for the process's end) under a generous overall bound, and no assertion is about time.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "picture.hpp"
#include "process.hpp"
#include "virtual_display.hpp"
#include "window_fixture.hpp"
#include "engine/Driver.hpp"
#include "engine/Render.hpp"
#include "frame/frame_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace windowtest;

// Where things are on the screen, in pixels, found by name as a script's tap-object finds them.
struct Places {
    Rect play;       // the landing's play button
    Rect info;       // the menu header's Info button
    double scale;    // pixels per content unit
    double dragY;    // a row of cards, in content units
    double dragFromX, dragToX;
};

Places findPlaces() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    Places p{};
    p.scale = run.rt.content().scale;
    if (auto* play = driver.findObject("landing-play")) p.play = pixelBox(*play, p.scale);
    driver.tapObject("landing-play");
    driver.advance(2000);
    if (auto* info = driver.findObject("header-Info")) p.info = pixelBox(*info, p.scale);
    const double w = run.rt.content().width, h = run.rt.content().height;
    p.dragY = h * 0.5, p.dragFromX = w * 0.8, p.dragToX = w * 0.2;  // a first run opens on page 1
    return p;
}

std::string drag(const Places& p) {
    return "drag " + std::to_string(p.dragFromX) + " " + std::to_string(p.dragY) + " " + std::to_string(p.dragToX) +
           " " + std::to_string(p.dragY) + " 400\n";
}

TEST_F(RealWindowFixture, ShowsTheHeadlessFramesAndAnswersTheMouseAndTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const Places places = findPlaces();
    ASSERT_GT(places.play.width, 0) << "no landing-play on the landing";
    ASSERT_GT(places.info.width, 0) << "no header-Info on the menu";
    const HeadlessFrames frames(dir, "wait 500\nscreenshot landing.png\ntap-object landing-play\nwait 2000\n"
                                     "screenshot menu.png\n" + drag(places) + "wait 2000\nscreenshot menu-turned.png\n"
                                     "tap-object header-Info\nwait 1500\nscreenshot parents.png\n"
                                     "back\nwait 1500\nscreenshot menu-back.png\n"
                                     "tap-object header-Info\nwait 1500\nback\nwait 1500\nscreenshot menu-third.png\n");
    ASSERT_EQ(frames.error(), "");
    ASSERT_GT(compare(frames["menu.png"], frames["menu-turned.png"], 4).offShare, 0.05)
        << "the drag should turn a page of the menu (headless)";

    WindowedApp app(*x, dir);
    ASSERT_EQ(app.error(), "");
    const Rect g = app.geometry();
    ASSERT_EQ(g.width, kScreenW) << "a screen that fits the display gets a window of its own size";
    ASSERT_EQ(g.height, kScreenH);

    EXPECT_TRUE(app.shows(frames["landing.png"], "landing", kExact, pulseArea(places.play)));
    app.click(centreX(places.play), centreY(places.play));
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact)) << "a click on play brings the menu";
    const auto px = [&](double units) { return static_cast<int>(std::lround(units * places.scale)); };
    app.drag(px(places.dragFromX), px(places.dragY), px(places.dragToX), px(places.dragY));
    ASSERT_TRUE(app.shows(frames["menu-turned.png"], "menu-turned", kExact)) << "a drag turns the page";
    app.click(centreX(places.info), centreY(places.info));
    ASSERT_TRUE(app.shows(frames["parents.png"], "parents", kExact));
    x->key("Escape");
    ASSERT_TRUE(app.shows(frames["menu-back.png"], "menu-back", kExact)) << "Escape is the back key";

    // Any size: the whole screen scaled uniformly, centred, and the mouse mapped back.
    x->resize(app.window(), 720, 640);
    ASSERT_TRUE(app.shows(letterboxed(frames["menu-back.png"], 720, 640), "menu-letterboxed", kScaled));
    const engine::Letterbox box = engine::fitInside(720, 640, kScreenW, kScreenH);
    app.click(static_cast<int>(box.x + centreX(places.info) * box.scale), static_cast<int>(box.y + centreY(places.info) * box.scale));
    ASSERT_TRUE(app.shows(letterboxed(frames["parents.png"], 720, 640), "parents-letterboxed", kScaled))
        << "a click through the scale reaches the Info button";
    x->key("Escape");
    // The menu's third build opens on the page of the card tapped last, not where it was.
    ASSERT_TRUE(app.shows(letterboxed(frames["menu-third.png"], 720, 640), "menu-third-letterboxed", kScaled));

    const auto closed = std::chrono::steady_clock::now();
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status) << "the app did not quit when its window was closed";
    // Reported for people (bench figures are measured by hand), never asserted.
    std::printf("the app quit %.0f ms after its window was closed\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - closed).count());
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

// Where the grown-ups' buttons are, in pixels, found in a run of the app's own.
struct GrownUpsPlaces {
    Rect info, rateTab, privacyLabel, parentsBack, play, moreApps, nextBanner;
};

GrownUpsPlaces findGrownUpsPlaces() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    const double scale = run.rt.content().scale;
    GrownUpsPlaces p{};
    const auto place = [&](const char* name, Rect& into) {
        if (auto* o = driver.findObject(name)) into = pixelBox(*o, scale);
    };
    place("header-Info", p.info);
    place("landing-play", p.play);
    driver.tapObject("header-Info");
    driver.advance(1500);
    place("tab-heart", p.rateTab);
    place("parents-privacy", p.privacyLabel);
    place("parents-back", p.parentsBack);
    driver.tapObject("parents-back");
    driver.advance(1500);
    driver.tapObject("landing-play");
    driver.advance(2000);
    place("header-MoreApps", p.moreApps);
    driver.tapObject("header-MoreApps");
    driver.advance(1500);
    place("slide-next", p.nextBanner);
    return p;
}

// The parents' area, the privacy page and the more-apps page in a real window, by real clicks
// and the Escape key, against the headless frames. What the window showed at each step is left
// in the test's folder (window-*.png) for people to look at.
TEST_F(RealWindowFixture, TheGrownUpsPagesAnswerRealClicksAndTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const GrownUpsPlaces places = findGrownUpsPlaces();
    for (const Rect* r : {&places.info, &places.rateTab, &places.privacyLabel, &places.parentsBack, &places.moreApps,
                          &places.nextBanner})
        ASSERT_GT(r->width, 0) << "a button of the grown-ups' pages was not found";
    const HeadlessFrames frames(dir, "wait 500\nscreenshot landing.png\n"
                                     "tap-object header-Info\nwait 1500\nscreenshot about.png\n"
                                     "tap-object tab-heart\nwait 500\nscreenshot rate.png\n"
                                     "tap-object parents-privacy\nwait 500\nscreenshot privacy.png\n"
                                     "back\nwait 500\nscreenshot rate-again.png\n"
                                     "tap-object parents-back\nwait 1500\nscreenshot landing-again.png\n"
                                     "tap-object landing-play\nwait 2000\nscreenshot menu.png\n"
                                     "tap-object header-MoreApps\nwait 1500\nscreenshot more-apps.png\n"
                                     "tap-object slide-next\nwait 1500\nscreenshot more-apps-2.png\n"
                                     "back\nwait 1500\nscreenshot menu-again.png\n");
    ASSERT_EQ(frames.error(), "");
    WindowedApp app(*x, dir);
    ASSERT_EQ(app.error(), "");
    // Each step waits until the window shows the headless frame, then keeps what it showed.
    const auto reached = [&](const char* name, std::optional<Rect> ignore = std::nullopt) {
        const bool ok = app.shows(frames[std::string(name) + ".png"], name, kExact, ignore);
        if (auto shot = x->grab(app.window())) savePng(*shot, (dir / (std::string("window-") + name + ".png")).string());
        return ok;
    };
    const auto clickOn = [&](const Rect& r) { app.click(centreX(r), centreY(r)); };
    ASSERT_TRUE(reached("landing", pulseArea(places.play)));
    clickOn(places.info);
    ASSERT_TRUE(reached("about"));
    clickOn(places.rateTab);
    ASSERT_TRUE(reached("rate")) << "a click on a tab shows its page";
    clickOn(places.privacyLabel);
    ASSERT_TRUE(reached("privacy")) << "a click on the label opens the policy";
    x->key("Escape");
    ASSERT_TRUE(reached("rate-again")) << "Escape closes the policy";
    clickOn(places.parentsBack);
    ASSERT_TRUE(reached("landing-again", pulseArea(places.play))) << "the back button leaves";
    clickOn(places.play);
    ASSERT_TRUE(reached("menu"));
    clickOn(places.moreApps);
    ASSERT_TRUE(reached("more-apps"));
    clickOn(places.nextBanner);
    ASSERT_TRUE(reached("more-apps-2")) << "a click on the arrow turns to the next banner";
    x->key("Escape");
    ASSERT_TRUE(reached("menu-again")) << "Escape leaves the more-apps page";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

TEST_F(RealWindowFixture, AScreenTallerThanTheDisplayGetsAWindowScaledDownToFit) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 800));
    const Places places = findPlaces();
    const HeadlessFrames frames(dir, "wait 500\nscreenshot landing.png\n");
    ASSERT_EQ(frames.error(), "");
    WindowedApp app(*x, dir);
    ASSERT_EQ(app.error(), "");
    const Rect g = app.geometry();
    EXPECT_LE(g.y + g.height, 800) << "the window fits the display";
    EXPECT_LT(g.height, kScreenH);
    EXPECT_NEAR(static_cast<double>(g.width) / g.height, static_cast<double>(kScreenW) / kScreenH, 0.01)
        << "scaled uniformly";
    const engine::Letterbox box = engine::fitInside(g.width, g.height, kScreenW, kScreenH);
    const Rect pulse = pulseArea(places.play);
    const Rect scaledPulse{static_cast<int>(box.x + pulse.x * box.scale), static_cast<int>(box.y + pulse.y * box.scale),
                           static_cast<int>(pulse.width * box.scale) + 2, static_cast<int>(pulse.height * box.scale) + 2};
    EXPECT_TRUE(app.shows(letterboxed(frames["landing.png"], g.width, g.height), "landing-fitted", kScaled, scaledPulse));
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

// Ctrl-C and SIGTERM end a run as its time limit would: a clean quit, the picture written.
TEST_F(RealWindowFixture, SigintAndSigtermQuitHeadlessAndWindowedRunsCleanly) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    struct Case {
        const char* what;
        bool headless;
        int sig;
    };
    const Case cases[] = {
        {"headless-sigint", true, SIGINT},
        {"headless-sigterm", true, SIGTERM},
        {"windowed-sigint", false, SIGINT},
        {"windowed-sigterm", false, SIGTERM},
    };
    for (const Case& c : cases) {
        const fs::path run = dir / c.what;
        fs::create_directories(run);
        std::ofstream(run / "script.txt") << "wait 600000\n";  // far longer than any test
        std::vector<std::string> extra = {"--script", (run / "script.txt").string(), "--screenshot",
                                          (run / "last.png").string()};
        if (c.headless) extra.push_back("--headless");
        std::string why;
        auto app = Process::start(appCommand(run / "data", extra), c.headless ? kQuietAudio : windowedEnvironment(*x),
                                  (run / "log.txt").string(), why);
        ASSERT_TRUE(app) << why;
        // Once it handles the signal, and (windowed) has its window up.
        ASSERT_TRUE(waitUntil([&] { return app->catches(c.sig) && (c.headless || x->findWindow(kTitle)); }, kBoundSeconds))
            << c.what << ": never ready; it said:\n" << app->output();
        app->signal(c.sig);
        const auto status = app->waitExit(kBoundSeconds);
        ASSERT_TRUE(status) << c.what << ": the signal did not stop it";
        EXPECT_EQ(describeStatus(*status), "exit code 0") << c.what << ":\n" << app->output();
        const auto shot = loadPng((run / "last.png").string());
        ASSERT_TRUE(shot) << c.what << ": no picture written on the way out";
        EXPECT_GT(shot->meanLevel(), 20) << c.what << ": the picture is black";
    }
}

}  // namespace
