// The older pages' tour (tests/scripts/older-pages-WxH.txt), played headless and seeded from the
// landing at two screens: what it opened, where it ended, and its pictures in build/screenshots/
// for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/links.hpp"
#include "common/scene-info.hpp"
#include "common/scene-languages.hpp"
#include "menus/menus_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// Creates the folder when needed, so it can be called before the first picture is written and
// again when the pictures are checked. The ".." is resolved, which gives the script a plain path.
std::string screenshotFolder() {
    const fs::path f = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
    fs::create_directories(f);
    return fs::weakly_canonical(f).string();
}

// The script with each picture named for its screen and put in the screenshots' folder.
std::string placedScript(const std::string& file, const std::string& size) {
    // The text is rewritten in memory and the script file stays as it is, so one picture name can
    // serve both screens without one overwriting the other.
    std::ifstream in(file);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        // The prefix "screenshot " is 11 characters long, so substr(11) is the bare name: at
        // 768x1024, "screenshot older-languages" becomes the folder's path followed by
        // "/older-languages-768x1024.png". Other lines pass through unchanged.
        if (line.rfind("screenshot ", 0) == 0) line = "screenshot " + screenshotFolder() + "/" + line.substr(11) + "-" + size + ".png";
        out << line << "\n";
    }
    return out.str();
}

class OlderPagesTour : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OlderPagesTour, ThroughTheInformationPagesAndTheChooser) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    menustest::TempFolder data;
    menustest::AppStart app(data.path(), {width, height});
    // Attached before the script runs, since its screenshot steps need something to draw with.
    ASSERT_TRUE(app.driver.attachRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    const std::string file = std::string(SYSTEM_TEST_DIR) + "/scripts/older-pages-" + size + ".txt";
    std::string error;
    const auto script = engine::parseScript(placedScript(file, size), file, error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(app.driver.run(*script, error)) << error;

    const auto& calls = app.rt().system().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "openURL " + common::links::storePageLink("org.tinyplay.abc")), calls.end())
        << "the row tapped after the scroll";
    const auto& log = app.scenes().log;
    // The steps are std::string, so both the count and the choice of expected number compare text
    // and not pointers. The information page is entered once and the chooser twice.
    for (const std::string step : {"goto common.scene-info", "goto common.scene-languages"})
        EXPECT_EQ(std::count(log.begin(), log.end(), step), step == "goto common.scene-info" ? 1 : 2) << step;
    EXPECT_EQ(ctx().language, "de");
    // A missing preference turns into null, which fails the comparison instead of reading an empty
    // value.
    EXPECT_EQ(app.rt().preferences().get("language").value_or(nullptr), "de");
    EXPECT_EQ(app.current(), menustest::kMenu) << "out by the back key, to the live menu";
    for (const char* picture : {"older-info-list", "older-info-connect", "older-languages"})
        EXPECT_GT(fs::file_size(screenshotFolder() + "/" + picture + "-" + size + ".png"), 1000u) << picture;
}

// The size picks the script's file name, so a screen added here needs its own older-pages-WxH.txt.
INSTANTIATE_TEST_SUITE_P(Screens, OlderPagesTour, ::testing::Values(std::make_pair(768, 1024), std::make_pair(360, 780)));

}  // namespace
