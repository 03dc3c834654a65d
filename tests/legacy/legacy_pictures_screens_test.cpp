// Pictures of the older kit over a game background, drawn headless at two screens into
// build/screenshots/ for people to look at: the pause panel, the game-over panel with 0 to 3
// stars, the smiley mid-way and a balloon shower. What a broken picture would change is checked:
// the panels darken the corners and stay bright themselves, the smiley lights the screen's
// middle, and balloons show where they fall.
#include <gtest/gtest.h>

#include "Classes/Fx/BaloonEmitter.hpp"
#include "Classes/Fx/Smiley.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/_____OLD___Games/PanelPause.hpp"
#include "engine/Physics.hpp"
#include "kit/kit_picture_run.hpp"

namespace {

using kittest::Frame;
using kittest::PictureRun;
using Size = std::pair<int, int>;

// Used both in picture names and in test names, as in "540x960".
std::string sizeText(const Size& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }

class LegacyScreensFixture : public ::testing::TestWithParam<Size> {};

TEST_P(LegacyScreensFixture, PanelsOverAGame) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    run.drawGameBackground();
    const auto& area = run.rt.content();
    run.rt.advance(50);
    // The game alone, kept as the yardstick for the darkening checked below.
    const Frame bare = run.shoot("legacy-game-" + sizeText(size));
    // -1 stands for the pause panel, 0 to 3 for a game-over panel with that many stars.
    for (int stars = -1; stars <= 3; ++stars) {
        std::shared_ptr<Classes::old_games::PanelParts::Panel> panel;
        if (stars < 0)
            panel = Classes::old_games::PanelPause::construct();
        else
            panel = Classes::old_games::PanelGameOver::construct(stars);
        panel->show();
        // The game-over timeline is the longer one, so it gets the longer wait; the picture is
        // meant to show either panel at rest.
        run.rt.advance(stars < 0 ? 1200 : 3200);
        const std::string name = stars < 0 ? "legacy-pause" : "legacy-gameover-" + std::to_string(stars);
        const Frame shown = run.shoot(name + "-" + sizeText(size));
        for (const engine::Vec2 corner : {engine::Vec2{4, area.height - 4}, engine::Vec2{area.width - 4, 4}})
            EXPECT_LT(shown.brightnessAt(area, corner.x, corner.y), bare.brightnessAt(area, corner.x, corner.y) * 0.5)
                << name << ": the corners are darkened";
        const engine::Bounds p = panel->panel->contentBounds();
        // Sampled 85% of the way down: a panel from y 200 to 600 is read at 540.
        EXPECT_GT(shown.brightnessAt(area, (p.xMin + p.xMax) / 2, p.yMin + (p.yMax - p.yMin) * 0.85), 150)
            << name << ": the panel stays bright";
        EXPECT_EQ(shown.placeholderPixels(), 0) << name;
        // Taken away before the next panel is built, or its backdrop would darken that picture
        // too.
        panel->removeSelf();
    }
}

TEST_P(LegacyScreensFixture, SmileyAndBalloons) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    run.drawGameBackground();
    const auto& area = run.rt.content();
    run.rt.advance(50);
    const Frame bare = run.shoot("legacy-fx-game-" + sizeText(size));

    auto smiley = Classes::Fx::Smiley::construct();
    run.rt.advance(1100);
    const Frame mid = run.shoot("legacy-smiley-" + sizeText(size));
    // The middle fifth of the width and tenth of the height: in an area of 400 by 600, x 160 to
    // 240 and y 270 to 330.
    EXPECT_GT(mid.changedShare(bare, area, {area.width * 0.4, area.height * 0.45, area.width * 0.6, area.height * 0.55}), 0.8)
        << "the smiley fills the middle";
    EXPECT_EQ(mid.placeholderPixels(), 0);
    // Removed so that the smiley does not count as a change in the balloon picture, which is
    // compared with the same bare frame.
    smiley->removeSelf();

    engine::Physics& world = engine::physics(run.rt);
    world.start();
    auto group = engine::newGroup();
    auto balloons = Classes::Fx::BaloonEmitter::createEmitter(100, 4, 6000, 1, 0, std::nullopt, 0, 0, world);
    // Fourteen balloons 80 ms apart take 1120 ms, and the 600 that follow make 1720. That is well
    // inside the 6000 ms flight, so the first balloon has not yet ended its turn.
    for (int i = 0; i < 14; ++i) {
        balloons->emit(group.get(), 0, 0);
        run.rt.advance(80);
    }
    run.rt.advance(600);
    const Frame shower = run.shoot("legacy-balloons-" + sizeText(size));
    EXPECT_GT(shower.changedShare(bare, area, {0, 0, area.width, area.height * 0.6}), 0.05) << "balloons in the sky";
    EXPECT_EQ(shower.placeholderPixels(), 0);
}

// The suffix becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores; "Screen540x960" keeps to that.
INSTANTIATE_TEST_SUITE_P(Screens, LegacyScreensFixture, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return "Screen" + sizeText(info.param); });

}  // namespace
