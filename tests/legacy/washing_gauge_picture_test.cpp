// The washing game's gauge drawn headless: its bar runs from the lighter colour at the top to
// the darker at the bottom, a width set at run time shortens it from its right end, and the
// shower gauge shows the blue bar at its full length.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/Washing/ProgressBar.hpp"
#include "kit/kit_picture_run.hpp"

namespace {

using Classes::old_games::Washing::ProgressBar;

TEST(WashingGaugePicture, TheBarIsAVerticalGradientThatShrinksTowardItsLeftEnd) {
    kittest::PictureRun run(540, 960);
    ASSERT_TRUE(run.openRenderer()) << "no headless GL ES 3 context (Mesa llvmpipe is expected here)";
    const auto& area = run.rt.content();
    auto gauge = ProgressBar::construct();
    gauge->show();
    const engine::Rect& bar = gauge->getBar();
    const double left = bar.x, top = bar.y, mid = bar.x + ProgressBar::kMaxWidth / 2;
    auto at = [&](const kittest::Frame& f, double x, double y) { return f.brightnessAt(area, x, y); };

    const kittest::Frame full = run.shoot("washing-gauge-soap-full");
    EXPECT_GT(at(full, left + 30, top + 3), at(full, left + 30, top + ProgressBar::kBarHeight - 3) + 25) << "lighter at the top";
    EXPECT_GT(at(full, mid + 30, top + 15), 100) << "the bar shows through the window";

    gauge->setWidth(ProgressBar::kMaxWidth / 2);
    const kittest::Frame half = run.shoot("washing-gauge-soap-half");
    EXPECT_NEAR(at(half, left + 30, top + 15), at(full, left + 30, top + 15), 12) << "the left end stays";
    EXPECT_LT(at(half, mid + 30, top + 15), 40) << "nothing behind the window past the bar's end";
    EXPECT_DOUBLE_EQ(gauge->getWidth(), ProgressBar::kMaxWidth / 2);

    gauge->switchToShower();
    EXPECT_DOUBLE_EQ(gauge->getWidth(), ProgressBar::kMaxWidth);
    const kittest::Frame shower = run.shoot("washing-gauge-shower");
    EXPECT_GT(at(shower, mid + 30, gauge->getBar().y + 15), 100) << "the blue bar, full again";
}

}  // namespace
