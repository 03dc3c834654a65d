// Styled text: the defaults written into the caller's options, the shadow, anchors, measured
// sizes, setText/setTextColor, the sheen; and the full-screen background.
#include <gtest/gtest.h>

#include "Classes/Graphics/Background.hpp"
#include "Classes/Graphics/Text.hpp"
#include "engine/Image.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace Text = Classes::Graphics::Text;
using Rgba = std::array<double, 4>;

class TextFixture : public kittest::KitFixture {};

// Style's colour can hold a hex string or four components from 0 to 1; this helper gives the
// string form, which renderWithStyle replaces with components.
Text::Style colour(const char* hex) {
    Text::Style s;
    s.color = std::string(hex);
    return s;
}

TEST_F(TextFixture, TheCallWritesItsDefaultsIntoTheCallersOptions) {
    // Because the call changes its options, the tests give each text a Style of its own unless
    // reuse is the point, as it is further down here.
    Text::Style o = colour("ff5175");
    Text::renderWithStyle("0", 30, o);
    EXPECT_EQ(o.font, "Roboto-Bold.ttf");
    EXPECT_EQ(o.ax, 0);
    EXPECT_EQ(o.ay, 0);
    EXPECT_EQ(o.shadow, true);
    EXPECT_EQ(o.shadowX, 1);
    EXPECT_EQ(o.shadowY, 1);
    EXPECT_EQ(o.gradient, false);
    ASSERT_TRUE(std::holds_alternative<Rgba>(o.color));
    // The hex pairs are ff = 255, 51 = 81 and 75 = 117, each divided by 255; alpha is filled in as
    // 1.
    EXPECT_EQ(std::get<Rgba>(o.color), (Rgba{1, 81 / 255.0, 117 / 255.0, 1}));
    // Alignment and width get no default: they stay unset unless the caller gives them.
    EXPECT_FALSE(o.align.has_value());
    EXPECT_FALSE(o.width.has_value());

    // The same options again: the colour is components now, and still serves.
    auto again = Text::renderWithStyle("1", 30, o);
    // The components must turn back into exactly 255, 81, 117, so reusing a Style does not shift
    // the colour.
    EXPECT_EQ(again->mainText()->fillColor(), engine::Color::rgb255(255, 81, 117));
}

TEST_F(TextFixture, AWhiteZeroWithABlackCopyBelowAtOneOneAndAlphaPointEight) {
    Text::Style o = colour("ffffff");
    auto t = Text::renderWithStyle("0", 30, o);
    ASSERT_EQ(t->numChildren(), 2);
    engine::Text* shadow = t->shadowText();
    engine::Text* main = t->mainText();
    // The shadow has to be the first child, since children draw in order and it would otherwise
    // cover the main text.
    EXPECT_EQ(t->child(1).get(), shadow);
    EXPECT_EQ(t->child(2).get(), main);
    EXPECT_EQ(main->text(), "0");
    EXPECT_EQ(main->fillColor(), engine::Color::white());
    EXPECT_EQ(main->x, 0);
    EXPECT_EQ(main->y, 0);
    EXPECT_EQ(main->anchorX, 0);
    EXPECT_EQ(main->anchorY, 0);
    EXPECT_EQ(main->options().fontSize, 30);
    EXPECT_EQ(shadow->text(), "0");
    EXPECT_EQ(shadow->fillColor(), engine::Color::black());
    EXPECT_EQ(shadow->x, 1);
    EXPECT_EQ(shadow->y, 1);
    EXPECT_DOUBLE_EQ(shadow->alpha(), 0.8);
    EXPECT_EQ(t->sheen(), nullptr);
    EXPECT_EQ(t->parent(), &rt.stage());
}

TEST_F(TextFixture, AnchorsAreFilledInAsAPair) {
    struct Case {
        std::optional<double> ax, ay;
        double wantX, wantY;
    };
    // ax decides for the pair: without it both become 0, even if ay was given. With ax present
    // only a missing ay is filled, so {1, none} gives {1, 0}.
    const Case cases[] = {
        {std::nullopt, 0.5, 0, 0},  // ay alone is replaced as well
        {std::nullopt, std::nullopt, 0, 0},
        {0.5, 0.5, 0.5, 0.5},
        {1, std::nullopt, 1, 0},
    };
    for (const Case& c : cases) {
        Text::Style o = colour("ffffff");
        o.ax = c.ax;
        o.ay = c.ay;
        auto t = Text::renderWithStyle("12", 20, o);
        EXPECT_EQ(o.ax, c.wantX);
        EXPECT_EQ(o.ay, c.wantY);
        // Main text and shadow must share the same anchors, or the shadow would drift away from
        // the text as its size changes.
        for (engine::Text* part : {t->mainText(), t->shadowText()}) {
            EXPECT_EQ(part->anchorX, c.wantX);
            EXPECT_EQ(part->anchorY, c.wantY);
        }
    }
}

TEST_F(TextFixture, ShadowOffsetsAndNoShadow) {
    Text::Style o = colour("000000");
    o.shadowX = -2;
    o.shadowY = 3;
    auto t = Text::renderWithStyle("7", 20, o);
    EXPECT_EQ(t->shadowText()->x, -2);
    EXPECT_EQ(t->shadowText()->y, 3);

    Text::Style plain = colour("ffffff");
    // With the shadow off the group holds one child and shadowText is null, so the setText below
    // must work without a second text to update.
    plain.shadow = false;
    auto only = Text::renderWithStyle("7", 20, plain);
    ASSERT_EQ(only->numChildren(), 1);
    EXPECT_EQ(only->shadowText(), nullptr);
    only->setText("8");
    EXPECT_EQ(only->mainText()->text(), "8");
}

// Numbers are accepted as well as strings and appear without padding: 5 gives "5" and 2.5 gives
// "2.5", with no trailing zeros.
TEST_F(TextFixture, SetTextChangesBothTextsAndSetTextColorOnlyTheMainOne) {
    Text::Style o = colour("ffffff");
    auto t = Text::renderWithStyle(5, 24, o);
    EXPECT_EQ(t->mainText()->text(), "5");
    t->setText("01:20");
    EXPECT_EQ(t->mainText()->text(), "01:20");
    EXPECT_EQ(t->shadowText()->text(), "01:20");
    t->setText(2.5);
    EXPECT_EQ(t->mainText()->text(), "2.5");
    t->setTextColor("3399ff");
    EXPECT_EQ(t->mainText()->fillColor(), engine::Color::rgb255(0x33, 0x99, 0xff));
    // The shadow keeps its black after a colour change; recolouring it too would take away the
    // contrast it is there for.
    EXPECT_EQ(t->shadowText()->fillColor(), engine::Color::black());
}

TEST_F(TextFixture, MeasuredWidthsGrowWithTheTextAndTheGroupHoldsTheShadow) {
    Text::Style a = colour("ffffff"), b = colour("ffffff"), c = colour("ffffff");
    auto one = Text::renderWithStyle("0", 30, a);
    auto four = Text::renderWithStyle("0000", 30, b);
    auto big = Text::renderWithStyle("0", 60, c);
    const double w1 = one->mainText()->width(), w4 = four->mainText()->width();
    EXPECT_GT(w1, 0);
    // Four digits should measure about four times one digit; asking only for more than three
    // leaves room for side spacing and rounding in the font's metrics.
    EXPECT_GT(w4, 3 * w1);
    EXPECT_GT(big->mainText()->height(), 1.5 * one->mainText()->height());
    // The group's bounds take in the shadow, so the default offset of 1 makes the group one unit
    // wider and taller than its main text. Layouts that use the group's size include that unit.
    EXPECT_NEAR(one->width(), w1 + 1, 1e-9);  // the shadow one unit to the right
    EXPECT_NEAR(one->height(), one->mainText()->height() + 1, 1e-9);
}

TEST_F(TextFixture, WidthAndAlignReachTheTextBox) {
    Text::Style o = colour("ffffff");
    o.width = 200;
    o.align = engine::TextAlign::Center;
    auto t = Text::renderWithStyle("hi", 20, o);
    EXPECT_EQ(t->mainText()->options().width, 200);
    EXPECT_EQ(t->mainText()->options().align, engine::TextAlign::Center);
    // The shadow needs the same box width as the main text, or the two could wrap or align
    // differently.
    EXPECT_EQ(t->shadowText()->options().width, 200);
}

TEST_F(TextFixture, WithoutAColourTheTextIsWhite) {
    Text::Style o;
    auto t = Text::renderWithStyle("x", 20, o);
    EXPECT_EQ(t->mainText()->fillColor(), engine::Color::white());
    // The default white is also written back into the options, as components, just like a colour
    // that was given.
    EXPECT_EQ(std::get<Rgba>(o.color), (Rgba{1, 1, 1, 1}));
}

TEST_F(TextFixture, TheSheenIsAnAddedSnapshotOverASecondTextWhoseBottomCentreIsTheOrigin) {
    Text::Style o = colour("ffcc00");
    o.gradient = true;
    auto t = Text::renderWithStyle("Score", 40, o);
    // The sheen makes a third child on top, so code that walks the children cannot count on just
    // two.
    ASSERT_EQ(t->numChildren(), 3);
    engine::Snapshot* sheen = t->sheen();
    ASSERT_NE(sheen, nullptr);
    EXPECT_EQ(t->child(1).get(), t->shadowText());
    EXPECT_EQ(t->child(2).get(), t->mainText());
    EXPECT_EQ(t->child(3).get(), sheen);

    engine::Text* main = t->mainText();
    EXPECT_EQ(main->anchorX, 0);
    EXPECT_EQ(main->anchorY, 0);
    // With anchors at 0, x and y place the top left corner. A text 100 wide and 40 high sits at
    // (-50, -40), which puts its bottom centre at (0, 0).
    EXPECT_DOUBLE_EQ(main->x, -main->width() / 2);
    EXPECT_DOUBLE_EQ(main->y, -main->height());
    // The shadow keeps its offset of 1 relative to the moved main text, not to the group's origin.
    EXPECT_DOUBLE_EQ(t->shadowText()->x, main->x + 1);
    EXPECT_DOUBLE_EQ(t->shadowText()->y, main->y + 1);

    EXPECT_DOUBLE_EQ(sheen->width(), main->width());
    EXPECT_DOUBLE_EQ(sheen->height(), main->height());
    // Anchored at its own bottom centre, the sheen lines up with the text's origin and then shifts
    // by a quarter unit to the left and up.
    EXPECT_EQ(sheen->anchorX, 0.5);
    EXPECT_EQ(sheen->anchorY, 1);
    EXPECT_EQ(sheen->x, -0.25);
    EXPECT_EQ(sheen->y, -0.25);
    EXPECT_EQ(sheen->blendMode, engine::BlendMode::Add);
    EXPECT_DOUBLE_EQ(sheen->alpha(), 0.5);
    EXPECT_TRUE(sheen->discardCanvas);

    // The canvas: the first text, then the overlay painted only where the text is.
    engine::Group& canvas = sheen->canvas();
    ASSERT_EQ(canvas.numChildren(), 2);
    EXPECT_EQ(canvas.child(1)->x, 0);
    const auto overlay = canvas.child(2);
    EXPECT_EQ(overlay->blendMode, engine::BlendMode::SourceIn);
    EXPECT_DOUBLE_EQ(overlay->width(), 320);
    // The overlay's position is tested as a whole number between -190 and -130, not as one fixed
    // value.
    EXPECT_GE(overlay->x, -190);
    EXPECT_LE(overlay->x, -130);
    EXPECT_EQ(overlay->x, std::round(overlay->x));

    // setText leaves the sheen in the shape of the first text.
    const double sheenWidth = sheen->width();
    t->setText("Score 100");
    EXPECT_EQ(t->shadowText()->text(), "Score 100");
    EXPECT_DOUBLE_EQ(sheen->width(), sheenWidth);
}

class BackgroundFixture : public kittest::KitFixture {};

TEST_F(BackgroundFixture, FillsTheHeightAtThreeToFourCentred) {
    auto bg = Classes::Graphics::Background::construct("Assets/Images/Landing/background.png");
    ASSERT_EQ(bg->numChildren(), 1);
    const auto picture = bg->child(1);
    // The height leads: 827 x 0.75 = 620.25, wider than the 486.4 of the screen. Centred at 243.2,
    // the left edge falls at 243.2 - 310.125 = -66.925.
    EXPECT_NEAR(picture->width(), 620.25, 1e-6);
    EXPECT_NEAR(picture->height(), 827, 1e-6);
    EXPECT_EQ(picture->anchorX, 0.5);
    EXPECT_EQ(picture->anchorY, 0);
    EXPECT_NEAR(picture->x, 243.2, 1e-6);
    const engine::Bounds b = picture->contentBounds();
    EXPECT_NEAR(b.xMin, -66.925, 1e-6);  // about 67 units cut off at each side
    EXPECT_NEAR(b.xMax, 486.4 + 66.925, 1e-6);
}

TEST(BackgroundWide, LeavesStripsWhereTheScreenIsWiderThanThreeToFour) {
    // At this height the picture is 710.4 x 0.75 = 532.8 wide. The screen is 547, so a strip of
    // 7.1 units stays free at each side.
    kittest::KitRun run({547, 710.4, 10});
    auto bg = Classes::Graphics::Background::construct("Assets/Images/MainMenu/background.png");
    const engine::Bounds b = bg->child(1)->contentBounds();
    EXPECT_NEAR(b.width(), 532.8, 1e-6);
    EXPECT_NEAR(b.xMin, (run.W() - 532.8) / 2, 1e-6);
    // Confirms that the run really has the width asked for, since the strip check above is
    // computed from run.W().
    EXPECT_NEAR(run.W(), 547, 1e-6);
}

// A screen squarer than the tablet would show strips a fifth of its width: the picture covers the
// width instead and stands on the bottom edge.
TEST(BackgroundWide, CoversTheWidthOnScreensSquarerThanTheTablet) {
    kittest::KitRun run({547, 547, 10});
    // The ratio is set by hand before construct lays out the picture, to match the square screen
    // of this run.
    ctx().aspectRatio = 1.0;
    auto bg = Classes::Graphics::Background::construct("Assets/Images/MainMenu/background.png");
    const engine::Bounds b = bg->child(1)->contentBounds();
    EXPECT_NEAR(b.xMin, 0, 1e-6);
    EXPECT_NEAR(b.xMax, 547, 1e-6);
    // Covering a width of 547 takes a height of about 729.3. With the bottom edge at 547 the top
    // lies near -182.3, so the whole overflow is cut off at the top.
    EXPECT_NEAR(b.yMax, 547, 1e-6);
    EXPECT_NEAR(b.height(), 547 / 0.75, 1e-6) << "still 3:4";
}

}  // namespace
