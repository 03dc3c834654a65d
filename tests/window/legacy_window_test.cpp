// The older games in a real window, each entered by the script's scene line from the menu: the window shows
// what the headless run of the same script shows, played a little (an egg opened, a hop made)
// and then paused, by the Escape key or the script's back line.
#include <gtest/gtest.h>

#include <optional>

#include "window_fixture.hpp"
#include "Scenes/Games/___OLD/Counting.hpp"
#include "Scenes/Games/___OLD/Jumping.hpp"
#include "Scenes/Games/___OLD/Memory.hpp"

namespace {

using namespace windowtest;

// From the landing to the menu, then the scene line (the landing's hide cancels every tween, so
// a scene entered straight from it would lose what its create started).
std::string entering(const char* scene) {
    return std::string("wait 500\ntap-object landing-play\nwait 800\nscene ") + scene + "\n";
}

TEST_F(RealWindowFixture, TheCountingGameShowsAsHeadlessAndEscapeOpensItsPausePanel) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const std::string enter = entering(Scenes::Games::old::Counting::kSceneName);
    const HeadlessFrames frames(dir, enter + "wait 1500\nscreenshot counting.png\nback\nwait 1500\nscreenshot paused.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter;
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["counting.png"], "counting", kExact)) << "the dinosaurs of the first group";
    x->key("Escape");
    ASSERT_TRUE(app.shows(frames["paused.png"], "paused", kExact)) << "Escape opens the pause panel";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

// The memory game and the stepping stones, played by the same script in both runs; the
// stepping stones' swimmer stops where the pause finds it, a little apart in real time.
TEST_F(RealWindowFixture, TheMemoryGameAndTheSteppingStonesShowAsHeadlessWhenPlayed) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    struct Case {
        const char* scene;
        std::string play;  // after the entry
        const char* picture;
        std::optional<Rect> ignore;
    };
    const Case cases[] = {
        {Scenes::Games::old::Memory::kSceneName, "wait 3000\ntap-object egg-1\n", "eggs", {}},
        {Scenes::Games::old::Jumping::kSceneName, "wait 1000\ntap-object two_jumps\nwait 1500\nback\n", "stones",
         Rect{0, static_cast<int>(0.85 * kScreenH) + 20, kScreenW, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const fs::path caseDir = dir / c.picture;
        fs::create_directories(caseDir);
        const std::string script = entering(c.scene) + c.play;
        const HeadlessFrames frames(caseDir, script + "wait 1500\nscreenshot " + c.picture + ".png\n");
        ASSERT_EQ(frames.error(), "");
        const fs::path file = caseDir / "window-script.txt";
        std::ofstream(file) << script;
        WindowedApp app(*x, caseDir, {"--script", file.string()});
        ASSERT_EQ(app.error(), "");
        EXPECT_TRUE(app.shows(frames[std::string(c.picture) + ".png"], c.picture, kExact, c.ignore));
        x->close(app.window());
        const auto status = app.process().waitExit(kBoundSeconds);
        ASSERT_TRUE(status);
        EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
    }
}

}  // namespace
