// The two tap games in a real window: entered by the script's scene line after the menu, each
// shows what the headless run of the same seed and script shows once the Escape key has paused
// it there, and a click of the mouse on the pause panel's Resume lets the game run on.
//
// The fly's second wings flutter through a pause, so the paused window never stays the same: it
// is compared within the loose tolerance without waiting for it to settle.
#include <gtest/gtest.h>

#include <string>

#include "window_fixture.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/_____OLD___Games/PanelParts.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "Scenes/Games/___OLD/TapDino.hpp"
#include "Scenes/Games/___OLD/TapFly.hpp"
#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"

namespace {

using namespace windowtest;

struct Game {
    const char* name;
    const char* scene;
    double playMs;  // before the pause: something is out
};
const Game kGames[] = {{"tap-dino", Scenes::Games::old::TapDino::kSceneName, 4400},
                       {"tap-fly", Scenes::Games::old::TapFly::kSceneName, 5000}};

std::string entry(const Game& g) { return "wait 500\ntap-object landing-play\nwait 800\nscene " + std::string(g.scene) + "\n"; }

// The pause panel's Resume button in window pixels, from a headless run of the same road.
std::optional<Rect> resumeButton(const Game& g) {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    std::string error;
    const auto script = engine::parseScript(entry(g) + "wait " + std::to_string(g.playMs) + "\nback\nwait 1500\n", "road", error);
    if (!script || !driver.run(*script, error)) return std::nullopt;
    auto* scene = dynamic_cast<Scenes::Games::old::LegacyScene*>(run.rt.scenes().currentScene());
    if (!scene || !scene->pausePanel() || !scene->pausePanel()->button("Resume")) return std::nullopt;
    return pixelBox(*scene->pausePanel()->button("Resume"), run.rt.content().scale);
}

// Polls the window until it is within the tolerance of `expected`, settled or not.
::testing::AssertionResult looksLike(const VirtualDisplay& x, const WindowedApp& app, const Picture& expected, bool within,
                                     const std::string& what) {
    if (expected.empty()) return ::testing::AssertionFailure() << "no headless frame for " << what;
    Difference d;
    const bool ok = waitUntil(
        [&] {
            auto shot = x.grab(app.window());
            if (!shot) return false;
            d = compare(*shot, expected, kScaled.level);
            const bool close = d.offShare <= kScaled.offShare && d.meanLevels <= kScaled.meanLevels;
            return close == within;
        },
        kBoundSeconds);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " (" << d.text() << ")";
}

TEST_F(RealWindowFixture, TheTapGamesPauseAsHeadlessAndResumeByTheMouse) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        const std::string play = entry(g) + "wait " + std::to_string(g.playMs) + "\n";
        const HeadlessFrames frames(dir / g.name, play + "back\nwait 1500\nscreenshot paused.png\n");
        ASSERT_EQ(frames.error(), "");
        const auto resume = resumeButton(g);
        ASSERT_TRUE(resume) << "no Resume button on the headless road";
        const fs::path script = dir / (std::string(g.name) + "-window-script.txt");
        std::ofstream(script) << play;
        WindowedApp app(*x, dir / g.name, {"--script", script.string()});
        ASSERT_EQ(app.error(), "");
        ASSERT_TRUE(looksLike(*x, app, frames["paused.png"], false, "the game runs before the pause"));
        // The script has played by the time the game shows; then the key, as a hand would.
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(g.playMs) + 2000));
        x->key("Escape");
        ASSERT_TRUE(looksLike(*x, app, frames["paused.png"], true, "Escape opens the pause panel over the game"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the buttons rise
        app.click(centreX(*resume), centreY(*resume));
        ASSERT_TRUE(looksLike(*x, app, frames["paused.png"], false, "Resume by the mouse takes the panel away"));
        x->close(app.window());
        const auto status = app.process().waitExit(kBoundSeconds);
        ASSERT_TRUE(status);
        EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
    }
}

}  // namespace
