// The slide view: drags either side of the 40-unit line on each slide, the arrows and dots, a
// single slide, the quick jump and its busy flag, and a view removed while it settles.
#include "common/comp_slideView_info.hpp"
#include "engine/Shapes.hpp"
#include "menus/menus_fixture.hpp"

namespace {

using namespace menustest;
namespace slideview = common::comp_slideView_info;

// Each test builds a fresh view through make(), drives it with simulated touches or direct jumps,
// advances the app's clock past the settle, then compares slide positions, the current index, the
// swipe sound count and the indices collected from onSlide. The current index, busy flag and parts
// are read through free functions of the namespace rather than through a view, so they describe
// the module's state, which is why several tests replace or remove a view and look at them again.
// Slide numbers are one-based throughout.
class SlideViewTest : public ::testing::Test {
protected:
    // A view of `count` slides, each a W x H page with a mark in it, with arrows and dots.
    void make(int count, slideview::Options options = {true, true}) {
        std::vector<std::shared_ptr<engine::DisplayObject>> slides;
        for (int i = 0; i < count; ++i) {
            auto page = engine::newGroup(nullptr);
            auto backing = engine::newRect(page.get(), 0, 0, app.W(), app.H());
            // Invisible, but it spans the whole page; the mark alone covers only 80 x 80.
            backing->setAlpha(0);
            engine::newRect(page.get(), 100, 200, 80, 80);
            slides.push_back(page);
        }
        view = slideview::newSlideView(slides, options, "", 0, 70);
        app.rt().stage().insert(view);
        // Every view made by a test appends to the same list, and make() does not empty it, so a
        // test that builds several views has to clear it itself.
        view->addEventListener("onSlide", [this](engine::Event& e) {
            announced.push_back(e["index"].get<int>());
            return true;
        });
        app.clearSoundLog();
    }

    double xOf(int n) const { return view->child(n + 1)->x; }  // child 1 is the background
    // Positions are relative to the view, so the centre is 0 and the parks are a screen width plus
    // a 20-unit gap to either side: with W = 480, at 500 and -500.
    double centre() { return app.W() / 2 - app.W() / 2; }
    double rightPark() { return 1.5 * app.W() + 20 - app.W() / 2; }
    double leftPark() { return -(app.W() / 2 + 20 + app.W() / 2); }

    // A drag across the middle of the view, one move a frame, then the settle.
    void drag(double dx) {
        app.driver.drag({app.W() / 2, 300}, {app.W() / 2 + dx, 300}, 10, 200);
        // Longer than the 400 ms settle, so positions are read at rest.
        app.driver.advance(450);
    }

    // Must stay declared before app, whose initialiser takes this folder's path.
    TempFolder folder;
    AppStart app{folder.path()};
    std::shared_ptr<slideview::SlideView> view;
    std::vector<int> announced;
};

TEST_F(SlideViewTest, DragsBeyondFortyUnitsTurnWhenThereIsANeighbour) {
    struct Case {
        int from;
        double dx;
        int to;
    };
    // Each row is start slide, drag distance and expected slide. A negative distance pulls the
    // next slide in. Exactly 40 does not turn, 41 does, and at either end the outward drag stays
    // put: {1, 41, 1} and {3, -41, 3}.
    const Case cases[] = {
        {1, -41, 2}, {1, -40, 1}, {1, 40, 1}, {1, 41, 1},   // the first slide
        {2, -41, 3}, {2, -40, 2}, {2, 40, 2}, {2, 41, 1},   // the middle one
        {3, -41, 3}, {3, -40, 3}, {3, 40, 3}, {3, 41, 2},   // the last one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dx));
        make(3);
        if (c.from > 1) view->jumpToImage(c.from);
        app.clearSoundLog();
        // The jump above announces its own slide, so the list is emptied to leave only what the
        // drag causes.
        announced.clear();
        drag(c.dx);
        EXPECT_EQ(slideview::currentIndex(), c.to);
        const bool turned = c.to != c.from;
        EXPECT_EQ(app.plays(kSwipeSound), turned ? 1 : 0) << "a swipe only for a turn";
        EXPECT_EQ(announced, turned ? std::vector<int>{c.to} : std::vector<int>{});
        EXPECT_NEAR(xOf(c.to), centre(), 1e-6) << "settled in the centre";
        if (c.to > 1) {
            EXPECT_NEAR(xOf(c.to - 1), leftPark(), 1e-6);
        }
        if (c.to < 3) {
            EXPECT_NEAR(xOf(c.to + 1), rightPark(), 1e-6);
        }
        view->removeSelf();
    }
}

TEST_F(SlideViewTest, ArrowsAndDotsFollowTheCurrentSlide) {
    make(3);
    const auto parts = slideview::parts();
    auto activeDot = [&] {
        // 0 means no dot is lit. A second lit dot gives -1, which is non-zero and therefore
        // sticks: dots 1, 2 and 3 lit give 1, -1, -1.
        int active = 0;
        for (std::size_t i = 0; i < parts.activeDots.size(); ++i)
            if (parts.activeDots[i]->alpha() == 1) active = active ? -1 : static_cast<int>(i) + 1;
        return active;  // -1: more than one
    };
    EXPECT_FALSE(parts.previous->isVisible);
    EXPECT_TRUE(parts.next->isVisible);
    EXPECT_EQ(activeDot(), 1);

    struct Step {
        const char* arrow;
        double releaseDx;
        int index;
        bool previousShown, nextShown;
        int swipes;
    };
    // The steps run on one view and depend on their order: the slide goes 1, 2, 3, 3, 2, 1. A
    // release 14 units aside still counts as a tap, 15 does not.
    const Step steps[] = {
        {"slide-next", 0, 2, true, true, 1},
        {"slide-next", 14, 3, true, false, 1},
        {"slide-previous", 15, 3, true, false, 0},  // too far to the side: no tap
        {"slide-previous", -14, 2, true, true, 1},
        {"slide-previous", 0, 1, false, true, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " released " + std::to_string(s.releaseDx) + " aside");
        app.clearSoundLog();
        const auto at = app.driver.centreOf(s.arrow);
        ASSERT_TRUE(at);
        app.driver.press(at->x, at->y);
        app.driver.advance(20);
        EXPECT_NE(app.driver.findObject(s.arrow)->fillColor(), engine::Color::white()) << "tinted while pressed";
        app.driver.release(at->x + s.releaseDx, at->y);
        // Holds for the rejected release too: the tint goes even when no turn follows.
        EXPECT_EQ(app.driver.findObject(s.arrow)->fillColor(), engine::Color::white());
        app.driver.advance(450);
        EXPECT_EQ(slideview::currentIndex(), s.index);
        EXPECT_EQ(parts.previous->isVisible, s.previousShown);
        EXPECT_EQ(parts.next->isVisible, s.nextShown);
        EXPECT_EQ(activeDot(), s.index);
        EXPECT_EQ(app.plays(kSwipeSound), s.swipes);
    }
}

TEST_F(SlideViewTest, ASingleSlideShowsTheNextArrowWhichOnlySwipes) {
    make(1);
    EXPECT_TRUE(slideview::parts().next->isVisible);
    ASSERT_TRUE(app.driver.tapObject("slide-next"));
    app.driver.advance(450);
    EXPECT_EQ(app.plays(kSwipeSound), 1);
    EXPECT_EQ(slideview::currentIndex(), 1);
    // The swipe sounds although the index never changes, so no onSlide is sent.
    EXPECT_TRUE(announced.empty());
    EXPECT_NEAR(xOf(1), centre(), 1e-6);
}

TEST_F(SlideViewTest, AQuickJumpSettlesFor400MsAndRefusesAnotherMeanwhile) {
    make(3);
    EXPECT_TRUE(view->quickJumpTo(3));
    // The index is announced at once, before the slide has settled.
    EXPECT_EQ(announced, std::vector<int>{3});
    EXPECT_TRUE(slideview::isBusy());
    EXPECT_EQ(slideview::parts().activeDots[0]->alpha(), 1) << "a quick jump leaves the dots as they were";
    EXPECT_EQ(slideview::parts().activeDots[2]->alpha(), 0);
    app.driver.advance(200);
    EXPECT_FALSE(view->quickJumpTo(1)) << "still settling";
    EXPECT_EQ(slideview::currentIndex(), 3);
    EXPECT_EQ(announced, std::vector<int>{3});
    // 200 + 250 = 450 ms since the jump, past the 400 ms settle.
    app.driver.advance(250);
    EXPECT_NEAR(xOf(3), centre(), 1e-6) << "glided the last 20 units";
    EXPECT_FALSE(slideview::isBusy());
    EXPECT_TRUE(view->quickJumpTo(1));
}

TEST_F(SlideViewTest, AJumpWaitsTwentyUnitsLeftUntilSomethingMovesIt) {
    make(3);
    view->jumpToImage(2);
    EXPECT_EQ(announced, std::vector<int>{2});
    app.driver.advance(1000);
    // This comes to -20: unlike a quick jump, no glide starts by itself, however long the clock
    // runs.
    EXPECT_NEAR(xOf(2), app.W() / 2 - 20 - app.W() / 2, 1e-6);
    EXPECT_NEAR(xOf(1), leftPark(), 1e-6);
    EXPECT_NEAR(xOf(3), rightPark(), 1e-6);
    drag(5);  // a short drag snaps back
    EXPECT_NEAR(xOf(2), centre(), 1e-6);
}

TEST_F(SlideViewTest, AViewRemovedWhileSettlingDoesNotLeaveTheFlagSet) {
    make(3);
    ASSERT_TRUE(view->quickJumpTo(2));
    // Only 100 of the 400 ms have passed, so the view is removed mid-settle.
    app.driver.advance(100);
    view->removeSelf();
    EXPECT_FALSE(slideview::isBusy());
    make(2);
    EXPECT_TRUE(view->quickJumpTo(2)) << "the next view may jump";
}

TEST_F(SlideViewTest, AReleaseOffTheViewLeavesTheSlidesUntilTheNextTouch) {
    make(3);
    const double y = 300;
    app.driver.press(200, y);
    app.driver.move(150, y);
    app.driver.move(100, 900);  // below the view: over nothing of it
    app.driver.release(100, 900);
    app.driver.advance(450);
    // Only the move from 200 to 150 reached the view, hence 50 and not 100. That is beyond the
    // 40-unit line, yet without a release on the view nothing turns.
    EXPECT_NEAR(xOf(1), centre() - 50, 1e-6) << "left where the finger left it";
    app.driver.tap(200, y);  // a tap on the view snaps it into place
    app.driver.advance(450);
    EXPECT_NEAR(xOf(1), centre(), 1e-6);
    EXPECT_EQ(slideview::currentIndex(), 1);
}

TEST_F(SlideViewTest, AnOlderViewDoesNothingOnceANewerOneIsMade) {
    make(3);
    // Keeps the first view alive when make() overwrites the member.
    auto older = view;
    make(2);
    engine::LogCapture log;
    older->jumpToImage(3);
    EXPECT_FALSE(older->quickJumpTo(2));
    EXPECT_EQ(slideview::currentIndex(), 1);
    // One line for each of the two refused calls; the capture starts after both views are built.
    EXPECT_EQ(log.lines.size(), 2u);
    view->cleanUp();
    // 100 units would be enough to turn to slide 2 if the view still listened.
    drag(-100);
    EXPECT_EQ(slideview::currentIndex(), 1) << "cleaned up: no drag";
}

}  // namespace
