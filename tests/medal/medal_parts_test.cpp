// The medal kit's small parts: labels (empty then updated, shadowed or not, numbers), the image
// button's phases, its two-state switch and a listener beneath it, and the drop boxes.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/Graphics/Holder.hpp"
#include "Classes/TextUtils.hpp"
#include "Classes/UIButton.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Texture.hpp"

#include <set>
#include "kit/kit_fixture.hpp"

namespace {

namespace tu = Classes::TextUtils;
using engine::TouchPhase;

class MedalPartsFixture : public kittest::KitFixture {};

// Whether `obj` is a picture of `path` (textures are shared by path).
bool shows(const engine::DisplayObject& obj, const std::string& path) {
    // The cast gives null for anything that is not an image. Comparing textures is enough because
    // a path shares one texture, and the placeholder check rejects a path whose picture did not
    // load.
    const auto* image = dynamic_cast<const engine::Image*>(&obj);
    return image && image->texture() == engine::loadTexture(path) && !image->texture()->isPlaceholder();
}

TEST_F(MedalPartsFixture, LabelsShowTextOrNumbersAndKeepTheirShadowDark) {
    // A label without text still gets its main text and both shadow copies, so a later update has
    // all three to fill.
    auto empty = tu::create_label({}, 20);
    EXPECT_EQ(empty->text->text(), "");
    EXPECT_EQ(empty->text->fillColor(), engine::Color::white());
    empty->update("later");
    EXPECT_EQ(empty->text->text(), "later");
    EXPECT_EQ(empty->s1->text(), "later");
    EXPECT_EQ(empty->s2->text(), "later");
    // Children count from 1 and the last is drawn in front, so child(numChildren()) is the topmost
    // one. A shadow copy in that place would cover the text.
    EXPECT_EQ(empty->child(empty->numChildren()), empty->text) << "the main text in front";
    // The parts of this colour run from 0 to 1, so {1, 0, 0} equals 255, 0, 0. Just the main text
    // takes it.
    empty->updateColor({1, 0, 0});
    EXPECT_EQ(empty->text->fillColor(), engine::Color::rgb255(255, 0, 0));
    EXPECT_EQ(empty->s1->fillColor(), engine::Color::rgb255(28, 52, 107)) << "the shadow stays dark blue";
    EXPECT_EQ(empty->s2->fillColor(), engine::Color::rgb255(28, 52, 107));

    auto plain = tu::create_label("a", 20, std::nullopt, true, "Roboto-Regular.ttf");
    EXPECT_FALSE(plain->s1);
    EXPECT_FALSE(plain->s2);
    // Without a shadow the main text is the sole child, and update must cope with s1 and s2 being
    // null.
    EXPECT_EQ(plain->numChildren(), 1);
    plain->update("b");
    EXPECT_EQ(plain->text->text(), "b");
    EXPECT_EQ(plain->text->options().font, "Roboto-Regular.ttf");
    EXPECT_EQ(plain->text->options().align, engine::TextAlign::Right);

    // Whole numbers appear without a decimal point, 120 and not 120.0, while 12.5 keeps its
    // fraction. Zero counts as a value and does not read as empty.
    const struct { tu::LabelText in; const char* text; } numbers[] = {{120, "120"}, {12.5, "12.5"}, {0, "0"}, {-3, "-3"}};
    for (const auto& n : numbers) {
        EXPECT_EQ(tu::create_label(n.in, 20)->text->text(), n.text);
        // Sends the same value through update as well, so that building a label and changing it
        // are held to one number format.
        plain->update(n.in);
        EXPECT_EQ(plain->text->text(), n.text);
    }
    // This one returns the text object itself and not a group around it, hence text() directly on
    // the result.
    auto bare = tu::create_plain_label(7, 30, tu::Colour{0, 0, 1});
    EXPECT_EQ(bare->text(), "7");
    EXPECT_EQ(bare->fillColor(), engine::Color::rgb255(0, 0, 255));
    EXPECT_EQ(bare->anchorX, 0);
}

TEST_F(MedalPartsFixture, AButtonDimsOrSwapsWhilePressedAndNeverClaimsTheTouch) {
    int beneath = 0, own = 0;
    auto under = engine::newRect(nullptr, 0, 0, run.W(), run.H());
    under->anchorX = under->anchorY = 0;
    engine::addTouchListener(*under, [&](engine::TouchEvent&) { return ++beneath, true; });
    auto one = Classes::UIButton::construct(Classes::UIButton::Options::picture("Menu", 43, 43));
    one->x = 100;
    one->y = 100;
    // Returning false hands the touch on to the rectangle beneath, and `beneath` counts it there.
    // Both counters must rise for the button to leave the touch unclaimed.
    one->setTouch([&](engine::TouchEvent&) { return ++own, false; });
    const auto touch = [&](TouchPhase ph, double x, double y) { rt.input().touch(ph, x, y); };

    // The button's origin is 100, 100, so 120 lies on it and 300 beside it. Dimming needs a touch
    // that begins on the button: in the last case alpha is 1 from start to finish.
    const struct { const char* what; TouchPhase first; double x0; TouchPhase last; double alphaMid; } cases[] = {
        {"began then ended", TouchPhase::Began, 120, TouchPhase::Ended, 0.6},
        {"began then cancelled", TouchPhase::Began, 120, TouchPhase::Cancelled, 0.6},
        {"begun outside, ended on it", TouchPhase::Began, 300, TouchPhase::Ended, 1},
    };
    for (const auto& c : cases) {
        touch(c.first, c.x0, 120);
        EXPECT_NEAR(one->picture->alpha(), c.alphaMid, 1e-9) << c.what;
        touch(TouchPhase::Moved, 120, 120);
        touch(c.last, 120, 120);
        EXPECT_NEAR(one->picture->alpha(), 1, 1e-9) << c.what;
        // The flag must be down after a cancel and after an end without a beginning too, or the
        // next touch would start from a stale press.
        EXPECT_FALSE(one->hasBegan) << c.what;
    }
    EXPECT_GT(own, 0) << "the caller's listener gets the touch";
    EXPECT_GT(beneath, 0) << "and so does the listener beneath";
    const int ownBefore = own;
    // Takes off the caller's listener while the button's own stays. That is why the picture dims
    // to 0.6 below but `own` keeps its value.
    one->clean();
    touch(TouchPhase::Began, 120, 120);
    EXPECT_NEAR(one->picture->alpha(), 0.6, 1e-9) << "clean keeps the press feedback";
    touch(TouchPhase::Ended, 120, 120);
    EXPECT_EQ(own, ownBefore) << "the caller's listener is gone";

    auto options = Classes::UIButton::Options::picture("Menu", 43, 43);
    // A second picture turns the button from dimming to swapping: `on` shows while pressed, `off`
    // at rest.
    options.over = "Replay";
    options.ax = 0.5;
    auto two = Classes::UIButton::construct(options);
    two->x = 300;
    two->y = 300;
    // Kept aside because toggleStates exchanges the two fields. The checks that follow are about
    // the picture objects themselves, whatever field they are in by then.
    const auto off = two->off, on = two->on;
    // Half of the 43-wide picture: -43 * 0.5 = -21.5. The y offset is the same although only ax
    // was set.
    EXPECT_NEAR(off->x, -21.5, 1e-9) << "both anchors from ax";
    EXPECT_NEAR(off->y, -21.5, 1e-9);
    touch(TouchPhase::Began, 300, 300);
    EXPECT_TRUE(on->isVisible);
    EXPECT_FALSE(off->isVisible);
    touch(TouchPhase::Ended, 300, 300);
    EXPECT_FALSE(on->isVisible);
    two->toggleStates();
    EXPECT_TRUE(on->isVisible) << "the pressed picture is now the resting one";
    touch(TouchPhase::Began, 300, 300);
    EXPECT_TRUE(off->isVisible) << "pressing shows the former resting picture";
    touch(TouchPhase::Ended, 300, 300);
    two->setOff();
    two->setOn();
    // The field `off` holds the resting picture, and after the toggle that is the object first
    // known as `on`.
    EXPECT_TRUE(two->off->isVisible);
    EXPECT_EQ(two->off, on) << "setOn shows what toggleStates made the resting picture";
    EXPECT_TRUE(two->isEnabled());
}

TEST_F(MedalPartsFixture, DropBoxesFollowTheShuffledColoursAndAddUp) {
    auto holder = Classes::Graphics::Holder::construct();
    // An unknown shape yields null and adds no child, so the counts further down start from zero.
    EXPECT_FALSE(holder->addMainHolder("triangle"));
    EXPECT_EQ(holder->numChildren(), 0);
    auto main = holder->addMainHolder("circle");
    ASSERT_TRUE(main);
    EXPECT_NEAR(main->x, 0.77 * run.W(), 1e-9);
    EXPECT_NEAR(main->xScale, 0.45, 1e-9);
    EXPECT_TRUE(shows(*main, "Assets/Images/UI/sound-placeholder.png"));

    std::set<std::vector<std::string>> orders;
    // Three colours have six orders. At equal odds, six calls would all give the same one once in
    // 6 to the power of 5, or 7776, so more than one order is a fair demand.
    for (int call = 0; call < 6; ++call) {
        const auto row = holder->addHolders("colors");
        ASSERT_EQ(row.size(), 3u);
        orders.insert(holder->colors);
        const double places[] = {0.2, 0.5, 0.8};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(row[i]->x, places[i] * run.W(), 1e-9);
            EXPECT_NEAR(row[i]->y, 0.85 * run.H(), 1e-9);
            // addHolders shuffles the list in place, so the expected names are read from it after
            // the call and before the next one.
            EXPECT_TRUE(shows(*row[i], "Assets/Images/UI/" + holder->colors[i] + ".png"))
                << "left to right in the list's new order";
        }
    }
    EXPECT_GT(orders.size(), 1u) << "each call shuffles the same list again";
    // One main holder and six rows of three make 19. A new row does not clear the previous one;
    // that is left to the caller.
    EXPECT_EQ(holder->numChildren(), 1 + 6 * 3) << "earlier boxes stay";
    const auto grey = holder->addHolders("plain");
    for (const auto& b : grey) EXPECT_TRUE(shows(*b, "Assets/Images/UI/box-grey.png"));
}

}  // namespace
