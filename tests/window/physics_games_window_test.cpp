// The older physics games in a real window: each entered by the script's scene line after the
// menu, played a little by the script (a push on the bubble, a flick of the ball, the race on
// its own), and paused with the back key; the window then shows what the headless run of the
// same script shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "window_fixture.hpp"
#include "Scenes/Games/___OLD/BallThrow.hpp"
#include "Scenes/Games/___OLD/Bubbles.hpp"
#include "Scenes/Games/___OLD/Racing.hpp"
#include "frame/frame_fixture.hpp"

namespace {

using namespace windowtest;

struct Content {
    double W = 0, H = 0;
};

// The content area of the test's screen, from a start of the app in this process.
Content contentArea() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {540, 960});
    run.start();
    return {run.rt.content().width, run.rt.content().height};
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

struct Case {
    const char* scene;
    std::string play;  // script lines once the scene is in
};

TEST_F(RealWindowFixture, TheOlderPhysicsGamesPlayInAWindowAsHeadless) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const Content c = contentArea();
    const Case cases[] = {
        {Scenes::Games::old::Bubbles::kSceneName, "wait 800\ntap " + number(c.W / 2 + 25) + " " + number(c.H / 2 + 25) + "\nwait 1200\n"},
        {Scenes::Games::old::BallThrow::kSceneName, "wait 1500\ndrag " + number(c.W / 2) + " " + number(0.9 * c.H) + " " +
                                                        number(c.W / 2 + 20) + " " + number(0.9 * c.H - 200) + " 100\nwait 2500\n"},
        {Scenes::Games::old::Racing::kSceneName, "wait 4000\n"},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(game.scene);
        const std::string script = std::string("wait 500\nscene ") + game.scene + "\n" + game.play + "back\nwait 1500\n";
        const HeadlessFrames frames(dir, script + "screenshot paused.png\n");
        ASSERT_EQ(frames.error(), "");
        const fs::path file = dir / "window-script.txt";
        std::ofstream(file) << script;
        WindowedApp app(*x, dir, {"--script", file.string()});
        ASSERT_EQ(app.error(), "");
        EXPECT_TRUE(app.shows(frames["paused.png"], game.scene, kExact)) << "played and paused as headless";
        x->close(app.window());
        const auto status = app.process().waitExit(kBoundSeconds);
        ASSERT_TRUE(status);
        EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
    }
}

}  // namespace
