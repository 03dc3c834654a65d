// Sheet buttons: build order, scaling, the image swapping on touches, the caller's handler,
// disabled images and clean.
#include <gtest/gtest.h>

#include "Assets/Images/UI/UI.hpp"
#include "Classes/Graphics/Button.hpp"
#include "engine/Log.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace Button = Classes::Graphics::Button;
using engine::TouchPhase;

// Starts from default options and lets the caller's lambda set just the fields a test is about, so
// every field it leaves alone keeps its default and that default is exercised too.
template <class Fill>
Button::Options with(Fill fill) {
    Button::Options o;
    fill(o);
    return o;
}

class ButtonFixture : public kittest::KitFixture {
protected:
    std::shared_ptr<engine::Group> parent = engine::newGroup();

    // Fills in the same frame for both images when none is named, which is why make({}) gives a
    // working button. The parent is overwritten whatever the caller set, with a raw pointer to a
    // group the fixture keeps alive. The position is set after construction, so the default button
    // covers 100 to 145 on both axes.
    std::shared_ptr<Button::SheetButton> make(Button::Options o) {
        if (o.on.empty()) o.on = "btn-pause";
        if (o.off.empty()) o.off = "btn-pause";
        o.parent = parent.get();
        auto b = Button::constructFromSheet(o);
        b->x = 100;
        b->y = 100;
        return b;
    }
    // The default point lies 10 units inside the top left corner that make() gives a button, so a
    // bare touch(phase) lands on it.
    void touch(TouchPhase phase, double x = 110, double y = 110) { rt.input().touch(phase, x, y); }
    void tapAt(double x, double y) {
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
    }
    // Both flags are checked in both helpers, so a button showing both images, or neither, is
    // neither pressed nor at rest and fails whichever is expected.
    static bool pressed(const Button::SheetButton& b) { return b.on->isVisible && !b.off->isVisible; }
    static bool atRest(const Button::SheetButton& b) { return !b.on->isVisible && b.off->isVisible; }
};

TEST_F(ButtonFixture, OffThenOnInsideTheGroupAnchoredTopLeftWithOnHidden) {
    // Two different frames are used here, unlike the default of make(), so that the frame checks
    // below would catch the on and off images being exchanged.
    auto b = make(with([](auto& o) { o.on = "big-play"; o.off = "big-home"; }));
    ASSERT_EQ(b->numChildren(), 2);
    // Children count from 1. The on image comes second and so is drawn over the off image when
    // both are visible.
    EXPECT_EQ(b->child(1), b->off);
    EXPECT_EQ(b->child(2), b->on);
    EXPECT_EQ(b->parent(), parent.get());
    EXPECT_TRUE(atRest(*b));
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->canDisable());
    for (const auto& image : {b->off, b->on}) {
        EXPECT_EQ(image->anchorX, 0);
        EXPECT_EQ(image->anchorY, 0);
    }
    const auto& ui = Assets::Images::UI::UI();
    EXPECT_EQ(std::static_pointer_cast<engine::SheetImage>(b->off)->frameIndex(), ui.getFrameIndex("big-home"));
    EXPECT_EQ(std::static_pointer_cast<engine::SheetImage>(b->on)->frameIndex(), ui.getFrameIndex("big-play"));
}

TEST_F(ButtonFixture, OnlyAScaleOfExactlyOneScalesByTheGlobalScale) {
    // Each pair is the scale asked for and the expected side. The frame is 45 wide and the global
    // scale 1.25, so 1.0 gives 45 * 1.25 = 56.25. Every other value leaves the frame at 45: even
    // 2.0 does not double it, and 0.3 does not shrink it.
    const std::pair<std::optional<double>, double> cases[] = {{1.0, 56.25}, {0.99, 45}, {0.3, 45}, {std::nullopt, 45}, {2.0, 45}};
    for (const auto& [sc, side] : cases) {
        auto b = make(with([sc = sc](auto& o) { o.sc = sc; }));
        // In a failure message -1 stands for the case in which no scale was given.
        EXPECT_DOUBLE_EQ(b->width(), side) << (sc ? *sc : -1);
        EXPECT_DOUBLE_EQ(b->height(), side);
    }
}

TEST_F(ButtonFixture, AnchorsApplyToEveryImageWhenAxIsGiven) {
    // A disabled frame is named as well, so that the loop proves the third image gets the same
    // anchors and the same 1.25 scale as the other two.
    auto b = make(with([](auto& o) { o.sc = 1.0; o.ax = 0.5; o.ay = 1.0; o.disabled = "btn-back"; }));
    for (const auto& image : {b->off, b->on, b->disabled}) {
        EXPECT_EQ(image->anchorX, 0.5);
        EXPECT_EQ(image->anchorY, 1.0);
        EXPECT_EQ(image->xScale, 1.25);
    }
}

TEST_F(ButtonFixture, APressShowsOnUntilTheTouchEndsOrIsCancelled) {
    auto b = make({});
    touch(TouchPhase::Began);
    EXPECT_TRUE(pressed(*b));
    // A move within the button must not bring the off image back; only the end or the cancelling
    // of the touch does.
    touch(TouchPhase::Moved);
    EXPECT_TRUE(pressed(*b));
    touch(TouchPhase::Ended);
    EXPECT_TRUE(atRest(*b));

    touch(TouchPhase::Began);
    touch(TouchPhase::Cancelled);
    EXPECT_TRUE(atRest(*b));
}

TEST_F(ButtonFixture, AFingerLiftedElsewhereLeavesItPressedUntilATouchEndsOnIt) {
    auto b = make({});
    touch(TouchPhase::Began);
    // Touches go to what lies under them at that moment and the button does not hold on to the one
    // that began on it. It therefore never learns of this end, 300 units away, and stays pressed.
    touch(TouchPhase::Ended, 400, 400);
    EXPECT_TRUE(pressed(*b));
    touch(TouchPhase::Began, 400, 400);
    touch(TouchPhase::Ended);  // began elsewhere, ends on it
    EXPECT_TRUE(atRest(*b));
}

TEST_F(ButtonFixture, TheCallersHandlerSeesEveryPhaseAndCleanDetachesItOnly) {
    auto b = make({});
    std::vector<TouchPhase> seen;
    // The handler is added beside the listener that swaps the images, not in its place, which is
    // what lets clean() take away one and leave the other.
    b->setTouch([&seen](engine::TouchEvent& e) {
        seen.push_back(e.phase);
        return true;
    });
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));

    b->clean();
    touch(TouchPhase::Began);
    EXPECT_TRUE(pressed(*b));  // the swapping stays
    touch(TouchPhase::Ended);
    // Still the three phases from before clean(): the second press and release swapped the images
    // without reaching the handler.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(atRest(*b));
}

TEST_F(ButtonFixture, TheButtonConsumesNothingSoWhatLiesBeneathSeesTheTouch) {
    auto beneath = engine::newRect(parent.get(), 0, 0, 300, 300);
    // Index 1 is the bottom of the group. The button is made afterwards and lands above the
    // rectangle, so the tap has to pass through the button to be counted.
    parent->insert(1, beneath);
    int below = 0;
    engine::addTouchListener(*beneath, [&below](engine::TouchEvent&) { return ++below, true; });
    make({});
    tapAt(110, 110);
    // One for the beginning of the tap and one for its end; a button that consumed either phase
    // would leave a lower count.
    EXPECT_EQ(below, 2);
}

TEST_F(ButtonFixture, ClickedOverShowsOnAfterACompletedTouchAndKeepsIt) {
    // With this option the swap is one way: the on image appears when a touch is over and nothing
    // in the touch handling brings the off image back.
    auto b = make(with([](auto& o) { o.onClickedOver = true; }));
    touch(TouchPhase::Began);
    EXPECT_TRUE(atRest(*b));  // nothing on the way down
    touch(TouchPhase::Ended);
    EXPECT_TRUE(pressed(*b));
    tapAt(110, 110);
    EXPECT_TRUE(pressed(*b));  // and it stays

    auto other = make(with([](auto& o) { o.onClickedOver = true; }));
    // The first button covers x 100 to 145 and this one 200 to 245, so the touches at 210 reach
    // this one alone.
    other->x = 200;
    touch(TouchPhase::Began, 400, 400);
    touch(TouchPhase::Ended, 210, 110);  // only ends on it
    // An end counts only if the same button also saw the touch begin, in contrast to the ordinary
    // button, which any end on it puts at rest.
    EXPECT_TRUE(atRest(*other));
    touch(TouchPhase::Began, 210, 110);
    touch(TouchPhase::Cancelled, 210, 110);
    // A cancelled touch completes the press just as an ended one does.
    EXPECT_TRUE(pressed(*other));
}

TEST_F(ButtonFixture, DisableShowsTheDisabledImageAboveAndTouchesStillSwapBeneath) {
    auto b = make(with([](auto& o) { o.disabled = "btn-back"; }));
    ASSERT_TRUE(b->canDisable());
    // Third and last child, so the disabled image covers both others whenever it is visible.
    EXPECT_EQ(b->child(3), b->disabled);
    EXPECT_FALSE(b->disabled->isVisible);

    b->disable();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->disabled->isVisible);
    // Disabling hides the off image as well as showing the disabled one, but it does not stop the
    // touch listener, as the next touches show.
    EXPECT_FALSE(b->off->isVisible);
    touch(TouchPhase::Began);
    EXPECT_TRUE(b->on->isVisible);
    touch(TouchPhase::Ended);
    EXPECT_TRUE(b->off->isVisible);  // beneath the disabled image
    EXPECT_TRUE(b->disabled->isVisible);

    b->enable();
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->disabled->isVisible);
    // enable() has to leave the off image showing and the on image hidden, whatever touches did in
    // between.
    EXPECT_TRUE(atRest(*b));
}

TEST_F(ButtonFixture, DisableOfAButtonWithoutADisabledFrameIsNamedAndChangesNothing) {
    auto b = make({});
    engine::LogCapture log;
    b->disable();
    b->enable();
    // One line from each call: enable() complains about the missing frame just as disable() does.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(atRest(*b));
}

TEST_F(ButtonFixture, AnUnknownFrameIsNamedInOneLineAndGivesAPlaceholder) {
    engine::LogCapture log;
    auto b = make(with([](auto& o) { o.on = "no-such"; }));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("\"no-such\""));
    // The placeholder is 16 wide, not the 45 of a real frame, and it still takes part in the
    // swapping, so a wrong name costs the picture but not the button.
    EXPECT_DOUBLE_EQ(b->on->width(), 16);
    touch(TouchPhase::Began);
    EXPECT_TRUE(pressed(*b));
}

TEST_F(ButtonFixture, GetImageIsAnUnscaledTopLeftFrameInNoGroup) {
    auto card = Button::getImage("card-candy");
    // The parent is the stage itself, so a caller who wants the image in a group must insert it
    // there.
    EXPECT_EQ(card->parent(), &rt.stage());
    EXPECT_DOUBLE_EQ(card->width(), 174);
    EXPECT_DOUBLE_EQ(card->height(), 174);
    EXPECT_EQ(card->anchorX, 0);
    EXPECT_EQ(card->anchorY, 0);
    EXPECT_EQ(card->xScale, 1);
}

TEST_F(ButtonFixture, HomeSmallIsAnUnscaledHomeButtonLeftOnTheStage) {
    auto home = Button::getHomeSmall();
    EXPECT_EQ(home->parent(), &rt.stage());
    EXPECT_DOUBLE_EQ(home->width(), 77);
    EXPECT_DOUBLE_EQ(home->height(), 77);
}

TEST_F(ButtonFixture, FileButtonsHoldTheirPictureAtTheSizeAsked) {
    auto plain = Button::construct({.file_on = "Assets/Images/loading.png", .w = 30, .h = 20, .parent = parent.get()});
    EXPECT_EQ(plain->parent(), parent.get());
    EXPECT_DOUBLE_EQ(plain->width(), 30);
    EXPECT_DOUBLE_EQ(plain->height(), 20);

    auto labelled = Button::constructWithLabel({.on = "Assets/Images/loading.png", .w = 100, .h = 40, .parent = parent.get(), .label = "Go"});
    ASSERT_EQ(labelled->numChildren(), 2);
    const auto label = labelled->child(2);
    EXPECT_DOUBLE_EQ(label->x, 50);
    // The label's y lies half its own height below the middle of the button: with a button 40 high
    // and a label 20 high that is (40 + 20) * 0.5 = 30.
    EXPECT_DOUBLE_EQ(label->y, (40 + label->height()) * 0.5);

    engine::LogCapture log;
    // The capture is made after the two buttons above, so the one line counted comes from this
    // call, which passes null where they pass a parent.
    Button::construct({"Assets/Images/loading.png", 30, 20, nullptr});
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
