#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "engine/ScrollView.hpp"
#include "engine/Shapes.hpp"

namespace {

using namespace engine;

// A list of seven 100-unit rows with 5-unit gaps (730 high) in a 206 x 350 view; each row keeps
// its touch and hands it to the view once the finger is more than 10 units away, either way.
struct ScrollFixture : ::testing::Test {
    Runtime r{[] {
        RuntimeConfig cfg;
        cfg.pixelWidth = 480;
        cfg.pixelHeight = 800;
        return cfg;
    }()};
    std::shared_ptr<ScrollView> view;
    std::vector<std::string> rowHeard;  // "<phase> <row>"

    void SetUp() override {
        ScrollViewOptions o;
        o.left = 20, o.top = 75, o.width = 206, o.height = 350, o.scrollWidth = 231;
        view = newScrollView(nullptr, o);
        for (int i = 0; i < 7; ++i) {
            auto row = newRect(&view->content(), 0, 105 * i, 204.8, 100);
            row->anchorX = row->anchorY = 0;
            addTouchListener(*row, [this, i](TouchEvent& e) {
                rowHeard.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(i));
                if (e.phase == TouchPhase::Moved && (std::abs(e.x - e.xStart) > 10 || std::abs(e.y - e.yStart) > 10))
                    view->takeFocus(e);
                return true;
            });
        }
    }
    // Began, then a move that hands the touch over (when it began on a row), then the move.
    void drag(double x0, double y0, double x1, double y1, bool lift = true) {
        r.input().touch(TouchPhase::Began, x0, y0);
        r.input().touch(TouchPhase::Moved, x0, y0 + (y1 > y0 ? 11 : -11));
        r.input().touch(TouchPhase::Moved, x1, y1);
        if (lift) r.input().touch(TouchPhase::Ended, x1, y1);
    }
};

TEST_F(ScrollFixture, ARowHandsItsTouchOverBeyondTenUnitsEitherWay) {
    struct Case {
        double dx, dy;
        bool handedOver;
    };
    const Case cases[] = {{10, 0, false}, {11, 0, true}, {0, -10, false}, {0, -11, true}, {-11, 0, true}};
    for (const Case& c : cases) {
        rowHeard.clear();
        view->scrollTo(0, 0);
        r.input().touch(TouchPhase::Began, 100, 200);
        r.input().touch(TouchPhase::Moved, 100 + c.dx, 200 + c.dy);
        r.input().touch(TouchPhase::Ended, 100 + c.dx, 200 + c.dy);
        const bool cancelled = std::find(rowHeard.begin(), rowHeard.end(), "cancelled 1") != rowHeard.end();
        EXPECT_EQ(cancelled, c.handedOver) << c.dx << "," << c.dy;
        // Ended reaches the row only when it kept the touch.
        const bool ended = std::find(rowHeard.begin(), rowHeard.end(), "ended 1") != rowHeard.end();
        EXPECT_EQ(ended, !c.handedOver) << c.dx << "," << c.dy;
    }
}

TEST_F(ScrollFixture, AfterTheHandOverTheListFollowsTheFingerDownOnly) {
    r.input().touch(TouchPhase::Began, 100, 300);
    r.input().touch(TouchPhase::Moved, 100, 289);  // handed over at 11 up
    EXPECT_DOUBLE_EQ(view->contentOffset().y, 0) << "the drag starts where the hand-over was";
    r.input().touch(TouchPhase::Moved, 140, 189);  // across too: horizontal scrolling is off
    EXPECT_DOUBLE_EQ(view->contentOffset().y, -100);
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 0);
    r.input().touch(TouchPhase::Ended, 140, 189);
    EXPECT_DOUBLE_EQ(view->contentOffset().y, -100) << "no momentum";
    r.advance(500);
    EXPECT_DOUBLE_EQ(view->contentOffset().y, -100);
    EXPECT_EQ(std::count(rowHeard.begin(), rowHeard.end(), "moved 2"), 1) << "the row heard only its own move";
}

TEST_F(ScrollFixture, TheListStopsAtBothEnds) {
    drag(100, 420, 100, 0);  // far up: the end shows, 730 - 350 = 380 scrolled
    EXPECT_DOUBLE_EQ(view->contentOffset().y, -380);
    drag(100, 420, 100, 200);  // and no further
    EXPECT_DOUBLE_EQ(view->contentOffset().y, -380);
    drag(100, 90, 100, 600);  // beyond the top
    EXPECT_DOUBLE_EQ(view->contentOffset().y, 0);
}

TEST_F(ScrollFixture, ATouchBetweenRowsStillDragsAndOutsideTheBoxIsNotTheViews) {
    r.input().touch(TouchPhase::Began, 100, 75 + 102);  // in the gap under row 0
    r.input().touch(TouchPhase::Moved, 100, 75 + 52);
    r.input().touch(TouchPhase::Ended, 100, 75 + 52);
    EXPECT_DOUBLE_EQ(view->contentOffset().y, -50);
    EXPECT_TRUE(rowHeard.empty()) << rowHeard.front();
    r.input().touch(TouchPhase::Began, 100, 75 + 360);  // on row 3, where the box hides it
    r.input().touch(TouchPhase::Ended, 100, 75 + 360);
    EXPECT_TRUE(rowHeard.empty());
}

}  // namespace
