// The medal kit drawn headless over a game background at two screens, into
// build/screenshots/medal-*.png for people to look at: the two clocks, the countdown at each
// digit, the results panel after 9 s, the pause panel, the smiley with confetti and then its balloons, and the
// mesh picture at rest (drawn as the plain picture would be) and bent.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/AcuTimer.hpp"
#include "Classes/Countdown.hpp"
#include "Classes/Timer.hpp"
#include "Classes/EndPanel.hpp"
#include "Classes/Graphics/Multimesh.hpp"
#include "Classes/PausePanel.hpp"
#include "common/comp_fx.hpp"
#include "engine/Image.hpp"
#include "kit/kit_picture_run.hpp"

namespace {

using kittest::Frame;
using kittest::PictureRun;
using Size = std::pair<int, int>;

// Gives for example 540x960. It ends both picture names and test names, so it has to stay within
// letters and digits, which googletest requires of a parameter's name.
std::string sizeText(const Size& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }

class MedalScreensFixture : public ::testing::TestWithParam<Size> {};

TEST_P(MedalScreensFixture, CountdownPanelsAndEffects) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    run.drawGameBackground();
    const auto& area = run.rt.content();
    // The middle fifth of the width by the middle tenth of the height. A small box makes
    // changedShare sensitive to what stands in the centre.
    const engine::Bounds middle{area.width * 0.4, area.height * 0.45, area.width * 0.6, area.height * 0.55};
    run.rt.advance(50);
    // The reference for the comparisons in this test, so it must be shot before any part of the
    // kit is on the screen.
    const Frame bare = run.shoot("medal-game-" + sizeText(size));

    auto down = Classes::Timer::construct(90000);
    auto up = Classes::AcuTimer::construct();
    down->x = up->x = 20;
    down->y = 20;
    up->y = 80;
    down->start();
    up->start();
    // Leaves 90000 - 65100 = 24900 ms on the falling clock, which reads 0:25: the part second is
    // not cut off. The rising clock has passed a minute by then.
    run.rt.advance(65100);
    const Frame clocks = run.shoot("medal-clocks-" + sizeText(size));
    EXPECT_EQ(down->digits->text->text(), "0:25");
    for (const auto& digits : {down->digits, up->digits})
        EXPECT_LE(digits->contentBounds().xMax, 20 + 85 + 1e-6) << "the digits stay on the plate";
    // The box runs from the clock's corner at 20, 20 to 105, 63, which is 85 by 43, the same 85 as
    // in the check of the digits above.
    EXPECT_GT(clocks.changedShare(bare, area, {20, 20, 105, 63}), 0.5) << "the plate and its digits";
    EXPECT_EQ(clocks.placeholderPixels(), 0);
    // The two clocks have different types, and a braced list needs a single one, hence the casts
    // to their common base.
    for (const auto& c : {std::static_pointer_cast<engine::DisplayObject>(down), std::static_pointer_cast<engine::DisplayObject>(up)})
        c->removeSelf();
    down->clean();
    up->clean();

    auto countdown = Classes::Countdown::construct();
    for (const char* digit : {"3", "2", "1"}) {
        // A digit gets 50 steps in this loop. Shooting after 25 catches it in the middle of its
        // turn, away from the change to the next.
        for (int i = 0; i < 25; ++i) run.rt.step();
        const Frame shot = run.shoot(std::string("medal-countdown-") + digit + "-" + sizeText(size));
        EXPECT_EQ(countdown->digit->text->text(), digit);
        EXPECT_GT(shot.changedShare(bare, area, middle), 0.1) << "the dial and the digit over the middle";
        EXPECT_EQ(shot.placeholderPixels(), 0);
        for (int i = 0; i < 25; ++i) run.rt.step();
    }
    countdown->clean();
    countdown->removeSelf();

    // Set before the panel is built, because the medal and the way the score is written depend on
    // the game. In "time" a score of 75 earns silver.
    ctx().legacy.current_game = "time";
    auto results = Classes::EndPanel::construct(75);
    // Past the 8200 ms at which the buttons rise, so the picture shows the finished panel.
    run.rt.advance(9000);
    const Frame panel = run.shoot("medal-results-" + sizeText(size));
    // Measured 4 units in from the lower left corner, where just the backdrop lies over the game.
    // It must drop below 60 % of the bare brightness.
    EXPECT_LT(panel.brightnessAt(area, 4, area.height - 4), bare.brightnessAt(area, 4, area.height - 4) * 0.6)
        << "the backdrop dims the corners";
    EXPECT_EQ(panel.placeholderPixels(), 0);
    results->clean();
    results->removeSelf();

    auto pause = Classes::PausePanel::construct();
    run.rt.advance(50);
    const Frame paused = run.shoot("medal-pause-" + sizeText(size));
    EXPECT_EQ(paused.placeholderPixels(), 0);
    pause->clean();
    pause->removeSelf();

    // The effects get the innermost of three nested groups; removing `scene` at the end takes down
    // whatever still hangs below it.
    auto scene = engine::newGroup(), holder = engine::newGroup(scene.get()), group = engine::newGroup(holder.get());
    common::comp_fx::show_smily(*group);
    common::comp_fx::play_confetti(*group);
    run.rt.advance(1000);
    const Frame smiley = run.shoot("medal-smiley-" + sizeText(size));
    EXPECT_GT(smiley.changedShare(bare, area, middle), 0.8) << "the smiley fills the middle";
    // Brings the effects to 4400 ms in all. The balloons are spread thinly, so the check takes the
    // whole screen and asks for little more than a change of 2 %.
    run.rt.advance(3400);
    const Frame balloons = run.shoot("medal-smiley-balloons-" + sizeText(size));
    EXPECT_GT(balloons.changedShare(bare, area, {0, 0, area.width, area.height}), 0.02) << "balloons and confetti";
    EXPECT_EQ(balloons.placeholderPixels(), 0);
    common::comp_fx::clean();
    scene->removeSelf();
}

TEST_P(MedalScreensFixture, TheMeshPictureAtRestAndBent) {
    const Size size = GetParam();
    PictureRun run(size.first, size.second);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    run.drawGameBackground();
    const auto& area = run.rt.content();
    const char* path = "Assets/Images/Fx/smiley.png";
    // Half of 338 and of 336, which centres a picture drawn at twice its natural 169 by 168. Both
    // x and y mean its top left corner.
    const double x = area.width / 2 - 169, y = area.height / 2 - 168;
    auto plain = engine::newImageRect(nullptr, path, 338, 336);
    plain->x = x;
    plain->y = y;
    run.rt.advance(50);
    const Frame reference = run.shoot("medal-mesh-reference-" + sizeText(size));
    // The reference must be gone before the mesh is drawn, or it would show through and hide a gap
    // between the quarters.
    plain->removeSelf();

    auto mesh = Classes::Graphics::Multimesh::construct(path);
    mesh->x = x;
    mesh->y = y;
    // Brings the mesh to the reference's 338 by 336, so that the two pictures can be compared over
    // one box.
    mesh->xScale = mesh->yScale = 2;
    run.rt.advance(50);
    const Frame rest = run.shoot("medal-mesh-rest-" + sizeText(size));
    const engine::Bounds box{x, y, x + 338, y + 336};
    EXPECT_LT(rest.changedShare(reference, area, box), 0.01) << "at rest the mesh draws the picture as it is";

    // Offsets are in the mesh's own units and the scale of 2 comes on top: 30 to the right is
    // drawn as 60.
    mesh->setVertex(6, 30, -25);
    mesh->setVertex(2, -20, -30);
    mesh->setVertex(10, 25, 20);
    mesh->setVertex(11, 30, 10);
    run.rt.advance(50);
    const Frame bent = run.shoot("medal-mesh-bent-" + sizeText(size));
    EXPECT_GT(bent.changedShare(reference, area, box), 0.05) << "bent";
    EXPECT_EQ(bent.placeholderPixels(), 0);
}

// Runs both tests at a tall and at a squarer screen. The second argument names them, for instance
// Screen540x960.
INSTANTIATE_TEST_SUITE_P(Screens, MedalScreensFixture, ::testing::Values(Size{540, 960}, Size{768, 1024}),
                         [](const auto& info) { return "Screen" + sizeText(info.param); });

}  // namespace
