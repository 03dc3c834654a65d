// An older-kit scene in a real window: entered by the script's scene line, it shows what the
// headless run of the same road shows, and the Escape key opens its pause panel there too. No
// older game is built yet, so the scene holds the stand-in game the app gives such rows on
// request.
#include <gtest/gtest.h>

#include <cstdlib>

#include "window_fixture.hpp"
#include "Scenes/Games/___OLD/Counting.hpp"

namespace {

using namespace windowtest;

TEST_F(RealWindowFixture, AnOlderKitSceneShowsAsHeadlessAndEscapeOpensItsPausePanel) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    setenv("MINIGAMES_STAND_IN_GAMES", "1", 1);  // both runs below inherit it
    const std::string enter = std::string("wait 500\nscene ") + Scenes::Games::old::Counting::kSceneName + "\n";
    const HeadlessFrames frames(dir, enter + "wait 1500\nscreenshot legacy.png\nback\nwait 1500\nscreenshot paused.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter;
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["legacy.png"], "legacy", kExact)) << "the scene line enters the older scene";
    x->key("Escape");
    ASSERT_TRUE(app.shows(frames["paused.png"], "paused", kExact)) << "Escape opens the pause panel";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

}  // namespace
