// The content area, its globals and the banner slot for the screens the app meets.
#include <gtest/gtest.h>

#include <cmath>

#include "config.hpp"
#include "engine/Log.hpp"
#include "frame_fixture.hpp"

namespace {

using frametest::AppRun;
using frametest::TempFolder;

// Checks the arithmetic that turns a screen's pixel size into a declared content area, first as
// plain results and then as the values a runtime and the context end up with. The table gives a
// size and the expected results; its ratio, height over width cut down to whole tenths, picks the
// formula, the aspect name and the banner slot. Later tests pin down exact ratio comparison,
// letter-boxing, the fallback for impossible sizes and the banner rows.
struct ScreenCase {
    int w, h;
    // Rounded down, never to the nearest: 960 / 540 = 1.78 gives 17, and 768 / 1024 = 0.75 gives
    // 7.
    int tenths;
    // In the rows up to 1.4 this is 1.85 * ratio / 1.3, so 1.85 at 1.3 itself; from 1.5 on it is
    // 0.95.
    double v;
    // The heights are 384 * v up to 1.4. From 1.5 on they match 486.4 * ratio rounded up: 486.4 *
    // 1.7 = 826.88 gives 827.
    double declaredW, declaredH;
    const char* aspect;
    // 70 units up to ratio 1.6 and 115 from 1.7 on.
    double slot;
};

// Declared areas as the formulas give them; ratio 1.5 takes the second formula on both sides.
// Below 1.5 every screen has the 4:3 tablet's width, 547, and a height that grows with the ratio.
const ScreenCase kScreens[] = {
    {1000, 1000, 10, 1.85 * 1.0 / 1.3, 547, 384 * 1.85 * 1.0 / 1.3, "sq", 70},   // 546.46
    {1000, 1100, 11, 1.85 * 1.1 / 1.3, 547, 384 * 1.85 * 1.1 / 1.3, "sq", 70},   // 601.11
    {1000, 1200, 12, 1.85 * 1.2 / 1.3, 547, 384 * 1.85 * 1.2 / 1.3, "sq", 70},   // 655.75
    {768, 1024, 13, 1.85, 547, 710.4, "sq", 70},
    {1536, 2048, 13, 1.85, 547, 710.4, "sq", 70},
    {417, 597, 14, 1.85 * 1.4 / 1.3, 547, 384 * 1.85 * 1.4 / 1.3, "sq", 70},     // 1.43 floors to 1.4
    {1668, 2388, 14, 1.85 * 1.4 / 1.3, 547, 384 * 1.85 * 1.4 / 1.3, "sq", 70},   // 765.05
    {640, 960, 15, 0.95, 244, 730, "sq", 70},
    {600, 960, 16, 0.95, 486.4, 779, "wi", 70},
    {540, 960, 17, 0.95, 486.4, 827, "wi", 115},
    {1080, 1920, 17, 0.95, 486.4, 827, "wi", 115},
    {500, 1000, 20, 0.95, 486.4, 973, "wi", 115},
    {360, 780, 21, 0.95, 486.4, 1022, "wi", 115},
    {1024, 768, 7, 1.85 * 0.7 / 1.3, 547, 384 * 1.85 * 0.7 / 1.3, "sq", 70},  // held sideways
};

TEST(ContentArea, FormulasForEveryRatio) {
    for (const auto& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const ScreenConfig c = computeScreenConfig(s.w, s.h);
        EXPECT_EQ(c.ratioTenths, s.tenths);
        // Compared exactly on purpose: the ratio has to be the same double as tenths / 10.0, since
        // layouts compare it with literals.
        EXPECT_EQ(c.aspectRatio, s.tenths / 10.0);
        EXPECT_DOUBLE_EQ(c.v, s.v);
        EXPECT_DOUBLE_EQ(c.declaredWidth, s.declaredW);
        EXPECT_DOUBLE_EQ(c.declaredHeight, s.declaredH);
        EXPECT_EQ(c.aspect, s.aspect);
        EXPECT_EQ(c.bannerSlotHeight, s.slot);
        EXPECT_EQ(c.globalScale, 1.25);
        // Has to agree both ways: true for every 547-wide area and false for the others, including
        // the 244-wide one at ratio 1.5.
        EXPECT_EQ(isTabletWidth(c.aspectRatio), c.declaredWidth == 547) << "the layouts' one test of the width";
    }
    EXPECT_EQ(computeScreenConfig(768, 1024).declaredHeight, 710.4) << "1.3 exactly as before";
}

TEST(ContentArea, RatiosCompareExactlyWithDecimalLiterals) {
    // Layouts test aspectRatio == 1.3 and >= 1.7; a ratio computed as h / w would miss them.
    EXPECT_TRUE(computeScreenConfig(768, 1024).aspectRatio == 1.3);
    EXPECT_TRUE(computeScreenConfig(540, 960).aspectRatio >= 1.7);
    // A division landing a hair below 1.7 and then rounded down would give 1.6 here; 1019 / 600 =
    // 1.698 really is 1.6.
    EXPECT_TRUE(computeScreenConfig(600, 1020).aspectRatio == 1.7);  // exactly 1.7
    EXPECT_FALSE(computeScreenConfig(600, 1019).aspectRatio >= 1.7);
}

TEST(ContentArea, RuntimeGetsLetterBoxedAreaAndGlobals) {
    struct Case { int w, h; double W, H, scale; bool hd; };
    // Letter-box: the factor is the smaller of the two fits; W and H are the screen in units.
    const Case cases[] = {
        {768, 1024, 547, 1024 / (768 / 547.0), 768 / 547.0, true},
        {1668, 2388, 547, 2388 / (1668 / 547.0), 1668 / 547.0, true},
        {600, 600, 547, 547, 600 / 547.0, false},  // 1.097 pixels a unit: below the "-hd" threshold
        {640, 960, 640 / (960 / 730.0), 730, 960 / 730.0, true},
        {540, 960, 486.4, 960 / (540 / 486.4), 540 / 486.4, true},
        {360, 780, 486.4, 780 / (360 / 486.4), 360 / 486.4, false},
    };
    TempFolder data;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        AppRun run(data.path(), data.path(), {c.w, c.h, "simulator"});
        // runConfiguration also writes to the context, so each row starts with a fresh one for its
        // own runtime.
        resetCtx(run.rt);
        const ScreenConfig sc = runConfiguration(run.rt);
        const auto& area = run.rt.content();
        EXPECT_DOUBLE_EQ(area.declaredWidth, sc.declaredWidth);
        EXPECT_DOUBLE_EQ(area.declaredHeight, sc.declaredHeight);
        EXPECT_NEAR(area.scale, c.scale, 1e-9);
        EXPECT_NEAR(area.width, c.W, 1e-6);
        EXPECT_NEAR(area.height, c.H, 1e-6);
        EXPECT_EQ(run.rt.hdThreshold, 1.1);
        EXPECT_EQ(run.rt.useHdPictures(), c.hd);
        EXPECT_EQ(ctx().aspectRatio, sc.aspectRatio);
        EXPECT_EQ(ctx().aspect, sc.aspect);
        EXPECT_EQ(ctx().globalScale, 1.25);
    }
}

TEST(ContentArea, NonsenseScreenSizeFallsBackWithOneLine) {
    engine::LogCapture log;
    const ScreenConfig c = computeScreenConfig(0, -5);
    // A zero width cannot give a ratio, so the result is that of a 1.7 screen, and the single log
    // line quotes the size as it was passed.
    EXPECT_EQ(c.ratioTenths, 17);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("0x-5"), std::string::npos);
}

TEST(AppBanners, ElevenRowsOfPicturesAndPackages) {
    const auto& rows = appBannerRows();
    ASSERT_EQ(rows.size(), 11u);
    for (const auto& r : rows) {
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(r.image.rfind("common/Images/scene-info/appdata/", 0), 0u) << r.image;
        EXPECT_GT(r.image.size(), std::string("common/Images/scene-info/appdata/").size());
        EXPECT_FALSE(r.apk.empty());
        // The count includes the row itself, so 1 means that no other row has the same package.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const AppBanner& o) { return o.apk == r.apk; }), 1);
    }
}

}  // namespace
