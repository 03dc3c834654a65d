// Pictures of the parental gate (asking, and a wrong answer marked) and of the alert box over
// the menu's backdrop, drawn headless at two screens into build/screenshots/ for people to look
// at. What a broken picture would change is checked: the dim layer darkens the corners, the
// panel and the alert's panel are bright where they stand, and no picture is the placeholder.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/comp_parental-gate.hpp"
#include "common_fixture.hpp"
#include "config.hpp"
#include "engine/Alert.hpp"
#include "engine/Image.hpp"
#include "engine/Render.hpp"

namespace {

namespace fs = std::filesystem;
namespace gate = common::comp_parental_gate;
using Size = std::pair<int, int>;

// A picture read back from the renderer: four bytes a pixel, row after row from the top, so its
// size must be that of the screen it was taken from.
struct Shot {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // Mean of red, green and blue at a point in content units, or -1 off the screen.
    double brightness(const engine::ContentArea& area, double x, double y) const {
        // Content units times the scale give pixels. At width 540, pixel (10, 2) begins at byte (2
        // * 540 + 10) * 4 = 4360.
        const int px = static_cast<int>(x * area.scale), py = static_cast<int>(y * area.scale);
        if (px < 0 || py < 0 || px >= width || py >= height) return -1;
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4];
        return (p[0] + p[1] + p[2]) / 3.0;
    }
    // Pixels of the missing-picture checker (magenta).
    int placeholderPixels() const {
        int n = 0;
        // The limits leave a little room around pure magenta, so slight rounding in drawing does
        // not hide a placeholder.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i] > 240 && rgba[i + 1] < 16 && rgba[i + 2] > 240;
        return n;
    }
};

class GatePictures : public ::testing::TestWithParam<Size> {
protected:
    // The run and the renderer get the same pixel size, so content coordinates and picture pixels
    // agree.
    GatePictures() : run("", GetParam().first, GetParam().second) {
        runConfiguration(run.rt);
        // With the anchor at the top left, the backdrop placed at 0, 0 covers the whole screen.
        engine::setDefaultAnchor(0, 0);
        ctx().backbutton = std::make_shared<Classes::Util::Backbutton>(run.rt);
        engine::RendererOptions o;
        o.pixelWidth = GetParam().first;
        o.pixelHeight = GetParam().second;
        o.headless = true;
        // This may give nothing, for instance without a usable graphics context, so each test
        // asserts the renderer before its first shot.
        renderer = engine::Renderer::create(run.rt, o);
        const auto& area = run.rt.content();
        // Put on the stage before anything else, so the gate and the alert are drawn over it.
        auto backdrop = engine::newImageRect(&run.rt.stage(), "Assets/Images/MainMenu/background.png", area.width, area.height);
        backdrop->x = backdrop->y = 0;
    }
    ~GatePictures() override {
        if (renderer) renderer->shutdown();
        // The default anchor is shared beyond this fixture, so the value found at the start is put
        // back for later tests.
        engine::setDefaultAnchor(anchor.x, anchor.y);
    }
    Shot shoot(const std::string& name) {
        const fs::path folder = fs::path(SYSTEM_TEST_DIR) / ".." / "build" / "screenshots";
        fs::create_directories(folder);
        // The screen size is part of the file name, so the two screens do not overwrite each
        // other's pictures.
        const std::string path = (folder / (name + "-" + std::to_string(GetParam().first) + "x" +
                                            std::to_string(GetParam().second) + ".png")).string();
        EXPECT_TRUE(renderer->renderOnce() && renderer->screenshot(path)) << path;
        return {renderer->readPixels(), GetParam().first, GetParam().second};
    }
    // The object must already be on the stage, since the result of the search is used directly.
    engine::Vec2 centreOf(const char* name) {
        const engine::Bounds b = run.driver.findObject(name)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }

    // Initialised before the constructor's body runs, so it holds the anchor from before the
    // change to 0, 0.
    engine::Vec2 anchor = engine::defaultAnchor();
    commontest::BareRun run;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(GatePictures, TheGateAskingAndMarkingAWrongAnswer) {
    ASSERT_TRUE(renderer) << "no headless GL ES 3 context";
    const auto& area = run.rt.content();
    // Taken before the gate exists, as the measure for the dimming: a corner of brightness 200
    // here must fall below 80 with the gate open.
    const Shot bare = shoot("gate-backdrop");
    auto g = gate::construct(nullptr);
    run.rt.advance(20);
    const Shot asking = shoot("gate");
    EXPECT_EQ(asking.placeholderPixels(), 0);
    const double corner = asking.brightness(area, area.width - 4, area.height - 4);
    EXPECT_LT(corner, bare.brightness(area, area.width - 4, area.height - 4) * 0.4) << "dimmed";
    const engine::Vec2 panel = centreOf("gate-panel");
    EXPECT_GT(asking.brightness(area, panel.x, panel.y - 60), 180) << "the cream panel";

    // Looks for the first wrong answer. Indexes count from 0 and button names from 1, so if the
    // right answer is at index 0 the tap goes to gate-answer-2.
    for (std::size_t i = 0; i < 4; ++i)
        if (g->question().answers[i] != g->question().right()) {
            ASSERT_TRUE(run.driver.tapObject("gate-answer-" + std::to_string(i + 1)));
            break;
        }
    run.rt.advance(250);
    const Shot marked = shoot("gate-wrong");
    EXPECT_EQ(marked.placeholderPixels(), 0);
}

TEST_P(GatePictures, TheAlertOverEverything) {
    ASSERT_TRUE(renderer) << "no headless GL ES 3 context";
    const auto& area = run.rt.content();
    // The same corner is measured with and without the alert. Its dimming is only required to be a
    // fifth: from 200 to below 160.
    const Shot bare = shoot("alert-backdrop");
    engine::showAlert(run.rt, "Error",
                      "You need to be connected to the Internet to download this language's pronunciation. Very small "
                      "file and will take 3-5 seconds only.",
                      {"OK"});
    run.rt.advance(20);
    const Shot shown = shoot("alert");
    EXPECT_LT(shown.brightness(area, 4, 4), bare.brightness(area, 4, 4) * 0.8) << "dimmed";
    EXPECT_GT(shown.brightness(area, area.width / 2, area.height / 2), 230) << "the light panel in the middle";
    const engine::Vec2 ok = centreOf(engine::alertButtonName("OK").c_str());
    // y grows downwards, so a larger value means lower on the screen.
    EXPECT_GT(ok.y, area.height / 2) << "the button row under the message";
}

// Two shapes of screen, 9 to 16 and 3 to 4. The generated names, such as 540x960, use only letters
// and digits because gtest accepts no dashes or spaces there.
INSTANTIATE_TEST_SUITE_P(Screens, GatePictures, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
