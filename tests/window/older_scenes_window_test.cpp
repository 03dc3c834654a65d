// The older information pages and the language chooser in a real window: entered by the
// script's scene line after the menu, each shows what the headless run of the same road shows;
// a click on a tab turns the page there, and Escape, the back key, leaves for the live menu.
#include <gtest/gtest.h>

#include <cmath>

#include "common/scene-info.hpp"
#include "common/scene-languages.hpp"
#include "window_fixture.hpp"

namespace {

using namespace windowtest;

const std::string kToMenu = "wait 500\ntap-object landing-play\nwait 1200\n";

TEST_F(RealWindowFixture, TheInformationPagesTurnByAClickAndEscapeLeavesForTheMenu) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const std::string enter = kToMenu + "scene " + common::scene_info::kSceneName + "\n";
    const HeadlessFrames frames(dir, enter + "wait 800\nscreenshot info.png\ntap-object info-tab-4\nwait 1000\n"
                                             "screenshot connect.png\nback\nwait 1200\nscreenshot menu.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter;
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["info.png"], "info", kExact)) << "the scene line enters the older pages";
    // The fourth tab, where the bar's numbers put it on this screen (486.4 units wide).
    const double scale = kScreenW / 486.4, W = 486.4, H = kScreenH / scale;
    const double tabX = (W - 130) / 2 + 105 + 12.5, tabY = H - 35 + 12.5;
    app.click(static_cast<int>(std::lround(tabX * scale)), static_cast<int>(std::lround(tabY * scale)));
    ASSERT_TRUE(app.shows(frames["connect.png"], "connect", kExact)) << "a click on the tab turns to page 4";
    x->key("Escape");
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact)) << "Escape leaves for the live menu";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

TEST_F(RealWindowFixture, TheLanguageChooserShowsAsHeadlessAndEscapeLeaves) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const std::string enter = kToMenu + "scene " + common::scene_languages::kSceneName + "\n";
    const HeadlessFrames frames(dir, enter + "wait 800\nscreenshot languages.png\nback\nwait 1200\nscreenshot menu.png\n");
    ASSERT_EQ(frames.error(), "");
    const fs::path script = dir / "window-script.txt";
    std::ofstream(script) << enter;
    WindowedApp app(*x, dir, {"--script", script.string()});
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["languages.png"], "languages", kExact)) << "the scene line enters the chooser";
    x->key("Escape");
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact)) << "the chooser's own key listener leaves";
    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

}  // namespace
