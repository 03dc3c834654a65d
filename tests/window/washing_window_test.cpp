// The older washing game in a real window: the scene line of a script enters it, it shows what
// the headless run of the same script shows, the mouse picks the sponge up and holds it where
// the headless run's finger holds it, and rubbing it over a stain raises foam there.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "window_fixture.hpp"
#include "Scenes/Games/___OLD/Washing.hpp"
#include "frame/frame_fixture.hpp"

namespace {

using namespace windowtest;

// The screen in content units, measured by a headless start on the same screen.
struct Units {
    double W = 0, H = 0, scale = 1;
};

Units measure() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    return {run.rt.content().width, run.rt.content().height, run.rt.content().scale};
}

std::string at(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }

TEST_F(RealWindowFixture, TheWashingSceneShowsAsHeadlessAndTheMouseScrubsWithTheSponge) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const Units u = measure();
    const double spongeX = 0.85 * u.W, spongeY = 0.9 * u.H;  // where the sponge starts
    const double skyX = 0.5 * u.W, skyY = 0.15 * u.H;        // far from every stain
    const double stainX = u.W / 2 - 130, stainY = 0.6 * u.H - 20;
    const std::string enter = std::string("wait 500\nscene ") + Scenes::Games::old::Washing::kSceneName + "\nwait 1500\n";
    const HeadlessFrames frames(dir, enter + "screenshot game.png\npress " + at(spongeX, spongeY) + "\nmove " + at(skyX, skyY) +
                                         "\nwait 1000\nscreenshot held.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter;
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["game.png"], "game", kExact)) << "the scene line enters the washing game";

    const Rect g = app.geometry();
    const auto px = [&](double units) { return static_cast<int>(std::lround(units * u.scale)); };
    x->pointerTo(g.x + px(spongeX), g.y + px(spongeY));
    x->button(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x->pointerTo(g.x + px(skyX), g.y + px(skyY));
    ASSERT_TRUE(app.shows(frames["held.png"], "held", kExact)) << "the sponge follows the mouse";

    // Rubbed to and fro over the first stain: foam and bubbles come up around it.
    const Picture before = *x->grab(app.window());
    for (int i = 0; i < 60; ++i) {
        x->pointerTo(g.x + px(stainX + (i % 2 ? 6 : -6)), g.y + px(stainY + 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    x->pointerTo(g.x + px(skyX), g.y + px(skyY));  // still held, away from the stain
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const Picture rubbed = *x->grab(app.window());
    x->button(false);
    const Rect around{px(stainX - 60), px(stainY - 60), px(120), px(120)};
    EXPECT_GT(compare(before.crop(around), rubbed.crop(around), 24).offShare, 0.1) << "foam around the stain";

    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

}  // namespace
