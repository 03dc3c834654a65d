// The grown-ups' press: where a release counts as a tap, where the tint stays while the finger
// moves, and what a cancelled touch, a banner and a second finger do.
#include <gtest/gtest.h>

#include "common/comp_grownups_press.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace {

namespace press = common::comp_grownups_press;

// A 100 x 50 button at (100, 100) over a backing that counts what reaches it.
class PressTest : public ::testing::Test {
protected:
    // The anchor is set before the shapes are made, so their positions are top left corners and
    // the button covers x 100 to 200 and y 100 to 150. The backing is made first and so lies
    // beneath the button.
    PressTest() {
        engine::setDefaultAnchor(0, 0);
        auto backing = engine::newRect(&rt.stage(), 0, 0, 400, 400);
        engine::addTouchListener(*backing, [this](engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Ended) ++behind;
            return true;
        });
        button = engine::newRect(&rt.stage(), 100, 100, 100, 50);
    }
    // The default anchor is shared by the whole process; left at 0, 0 it would shift the shapes of
    // tests that run later.
    ~PressTest() override { engine::setDefaultAnchor(0.5, 0.5); }

    // Makes the current button pressable, with both callbacks replaced by ones that record. A test
    // that swaps the button must call it again, since the handlers belong to the object they were
    // put on.
    void make(press::PressOptions o = {}) {
        o.onRelease = [this](bool tapped) { releases.push_back(tapped); };
        o.onTap = [this] { ++taps; };
        press::makePressable(*button, o);
    }

    // The runtime comes before the driver built on it and the button on its stage, so it is made
    // first and destroyed last.
    engine::Runtime rt;
    engine::Driver driver{rt};
    std::shared_ptr<engine::Rect> button;
    std::vector<bool> releases;
    int taps = 0, behind = 0;
};

TEST_F(PressTest, AReleaseLessThanTheReachAsideIsATap) {
    struct Case {
        double reach, dx, dy;
        bool tapped;
    };
    const Case cases[] = {
        {15, 14, 0, true}, {15, -14, 0, true}, {15, 15, 0, false}, {15, -15, 0, false},
        {15, 0, 200, true},  // only the horizontal distance counts, and the focus brings the release
        {10, 9, 0, true},  {10, 10, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("reach " + std::to_string(c.reach) + ", released " + std::to_string(c.dx) + " aside");
        releases.clear();
        taps = behind = 0;
        // Every case gets a fresh button, because the reach is handed over when it is made
        // pressable; it is removed at the end of the case so that it cannot take the next one's
        // touches.
        button = engine::newRect(&rt.stage(), 100, 100, 100, 50);
        press::PressOptions o;
        o.reach = c.reach;
        make(o);
        // From x = 120 a move of 15 either way ends at 105 or 135, still on the button, so it is
        // the distance and not leaving the button that spoils the tap.
        driver.press(120, 120);
        driver.move(120 + c.dx, 120 + c.dy);
        driver.release(120 + c.dx, 120 + c.dy);
        EXPECT_EQ(releases, std::vector<bool>{c.tapped});
        EXPECT_EQ(taps, c.tapped ? 1 : 0);
        EXPECT_EQ(behind, 0) << "swallowed";
        button->removeSelf();
    }
}

TEST_F(PressTest, TheTintStaysWhereTheButtonSaysAndGoesAtTheRelease) {
    make();
    const engine::Color white = engine::Color::white();
    driver.press(150, 125);
    EXPECT_EQ(button->fillColor(), press::kPressTint);
    struct Move {
        double x, y;
        bool tinted;
    };
    // By default the tint stops a little inside the edge: 199 keeps it and 199.5 loses it, though
    // the button reaches 200. The last move shows that it returns when the finger comes back
    // during the same press.
    const Move moves[] = {{199, 125, true}, {199.5, 125, false}, {101, 149, true}, {100.5, 125, false}, {300, 300, false},
                          {150, 125, true}};
    for (const auto& m : moves) {
        driver.move(m.x, m.y);
        EXPECT_EQ(button->fillColor() == press::kPressTint, m.tinted) << m.x << ", " << m.y;
    }
    driver.release(150, 125);
    EXPECT_EQ(button->fillColor(), white);

    // A back button's area: 5 in at the left, right and bottom, 2 at the top.
    button->removeSelf();
    button = engine::newRect(&rt.stage(), 100, 100, 100, 50);
    press::PressOptions o;
    // Leaves the area from 105 to 195 across and 102 to 145 down, edges included: 105 and 102 keep
    // the tint, 104 and 101.5 lose it. It is worked out from the new button, so it must follow the
    // replacement above.
    o.keepsTint = press::insideShrunk(*button, 5, 2, 5, 5);
    make(o);
    driver.press(150, 125);
    for (const Move& m : {Move{104, 125, false}, Move{105, 125, true}, Move{150, 101.5, false}, Move{150, 102, true},
                          Move{150, 146, false}, Move{195, 145, true}}) {
        driver.move(m.x, m.y);
        EXPECT_EQ(button->fillColor() == press::kPressTint, m.tinted) << m.x << ", " << m.y;
    }
    driver.release(150, 125);
}

TEST_F(PressTest, ACancelledTouchTapsNothingAndALaterReleaseOfItNeither) {
    make();
    driver.press(150, 125);
    driver.cancel(150, 125);
    EXPECT_EQ(button->fillColor(), engine::Color::white());
    driver.release(150, 125);  // an end that belongs to no press
    EXPECT_TRUE(releases.empty());
    EXPECT_EQ(taps, 0);
    // A fresh press after the cancelled one must work as usual, which shows that no state of the
    // old touch is left over.
    driver.press(150, 125);
    driver.release(150, 125);
    EXPECT_EQ(taps, 1);
}

TEST_F(PressTest, ABannerLetsTheTouchThroughAndTakesNoFocus) {
    press::PressOptions o;
    o.reach = press::kBannerTapReach;
    // The tint is optional, and resetting it means no colour change at all, so the fill must stay
    // white during the press.
    o.tint.reset();
    o.takeFocus = false;
    o.swallow = false;
    make(o);
    driver.press(150, 125);
    EXPECT_EQ(button->fillColor(), engine::Color::white()) << "no tint";
    // 5 aside is within the banner's reach, so it taps; as the touch is not swallowed, the backing
    // hears the same release.
    driver.release(155, 125);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behind, 1) << "the touch went on to what lies behind";
    driver.press(150, 125);
    // Without the focus a release goes to whatever lies under it, so the banner's counts stay as
    // they were. The focused button above still heard a release 200 below its press.
    driver.move(300, 300);
    driver.release(300, 300);  // off the banner: it never hears the end
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(releases.size(), 1u);
}

}  // namespace
