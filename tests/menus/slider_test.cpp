// The paged slider on its own: its layout, drags with their thresholds and sounds, arrows,
// dots and their tween times, the quirks of drags during a page tween, peek mode, and the
// operations no live path calls.
#include <cmath>

#include "Classes/Graphics/Slider.hpp"
#include "engine/Driver.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

using Classes::Graphics::Slider::Options;
using Classes::Graphics::Slider::Slider;

// A kit run with the sound service on the virtual backend, and sliders of square pages.
class SliderFixture : public ::testing::Test {
protected:
    // A page of the menu's size: 358 square, scaled by 1.25.
    static std::shared_ptr<engine::Group> page() {
        auto g = std::make_shared<engine::Group>();
        engine::newRect(g.get(), 0, 0, 358, 358)->setFillColor(engine::Color::rgb255(200, 100, 50));
        g->xScale = g->yScale = 1.25;
        return g;
    }
    std::shared_ptr<Slider> make(int pages, bool peek = false) {
        Options o;
        for (int i = 0; i < pages; ++i) o.images.push_back(page());
        o.showNext = peek;
        auto s = Classes::Graphics::Slider::construct(std::move(o));
        rt.advance(600);
        return s;
    }
    int swipes() { return static_cast<int>(sound.timesOf("swipe").size()); }
    void clearSounds() { sound.audio().log.clear(); }
    // A finger from the middle of the screen, `dx` sideways in two moves.
    void drag(double dx, engine::TouchPhase end = engine::TouchPhase::Ended) {
        const double x = run.W() / 2, y = run.H() / 2;
        driver.press(x, y);
        driver.move(x + dx / 2, y);
        driver.move(x + dx, y);
        if (end == engine::TouchPhase::Ended)
            driver.release(x + dx, y);
        else
            driver.cancel(x + dx, y);
    }
    double restingX(int page) { return -run.W() * (page - 1); }

    kittest::KitRun run;
    engine::Runtime& rt = run.rt;
    kittest::KitSound sound{rt};
    engine::Driver driver{rt};
};

TEST_F(SliderFixture, LaysOutPagesDotsAndArrows) {
    auto s = make(3);
    const double W = run.W(), H = run.H();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Group& content = *s->content(i);
        EXPECT_EQ(content.parent()->x, W * (i - 1));
        EXPECT_NEAR(content.x, (W - 447.5) * 0.5, 1e-9);
        EXPECT_NEAR(content.y, (H - 447.5) * 0.5, 1e-9);
        EXPECT_EQ(content.data().value("ox", -1.0), content.x);
        EXPECT_EQ(content.data().value("oy", -1.0), content.y);
        EXPECT_EQ(content.data().value("os", -1.0), 1.25);
        EXPECT_NEAR(s->dot(i)->x, (i - 1) * (22 + 10), 1e-9) << "a dot is as wide as its larger picture";
    }
    const engine::Group& dots = *s->dotsRow();
    EXPECT_NEAR(dots.x, (W - 86) * 0.5, 1e-9);
    EXPECT_NEAR(dots.y, H - 2 * 22 - 15, 1e-9);
    EXPECT_NEAR(s->prevArrow()->x, -0.25 * W, 1e-9);
    EXPECT_NEAR(s->nextArrow()->x, 0.25 * W + 30, 1e-9);
    EXPECT_NEAR(s->prevArrow()->y, -8.5, 1e-9);
    EXPECT_EQ(s->prevArrow()->xScale, 1.5);

    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_TRUE(s->dot(1)->isActive());
    EXPECT_FALSE(s->dot(2)->isActive());
    EXPECT_FALSE(s->prevArrow()->isVisible);
    EXPECT_TRUE(s->nextArrow()->isVisible);
}

// A release beyond the sensitivity turns the page and sounds "swipe" twice (the page turn and
// the drag's own); within it the page snaps back silently. Beyond either end the page stays,
// with the sounds.
TEST_F(SliderFixture, DragsTurnPagesPastTheSensitivity) {
    struct Case { int from; double dx; int to; int swipes; };
    const Case cases[] = {
        {1, -41, 2, 2}, {1, -40, 1, 0}, {2, 41, 1, 2}, {2, 40, 2, 0},
        {3, -41, 3, 2},  // past the last page
        {1, 60, 1, 2},   // before the first
        {2, -10, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dx));
        auto s = make(3);
        s->jumpToSlide(c.from, 0);
        clearSounds();
        drag(c.dx);
        EXPECT_EQ(s->currentPage(), c.to);
        EXPECT_EQ(swipes(), c.swipes);
        rt.advance(600);
        EXPECT_DOUBLE_EQ(s->row()->x, restingX(c.to)) << "the row comes to rest on the page";
        s->removeSelf();
    }
}

TEST_F(SliderFixture, ACancelledDragSnapsBack) {
    auto s = make(3);
    clearSounds();
    drag(-20, engine::TouchPhase::Cancelled);
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_EQ(swipes(), 0);
    rt.advance(600);
    EXPECT_DOUBLE_EQ(s->row()->x, 0);
}

// The row finishes a drag at the end of the touch that began on it, wherever the finger is
// lifted: over an arrow, a dot or off the screen. What lies under the finger there does nothing,
// even a dot or arrow that was tapped before.
TEST_F(SliderFixture, ADragFinishesWhereverTheFingerIsLifted) {
    using engine::TouchPhase;
    struct Case { const char* over; int from; TouchPhase end; };
    const Case cases[] = {
        {"slider-next", 1, TouchPhase::Ended},    {"slider-prev", 2, TouchPhase::Ended},
        {"slider-dot-3", 1, TouchPhase::Ended},   {"slider-dot-1", 2, TouchPhase::Ended},
        {"slider-dot-2", 1, TouchPhase::Cancelled}, {nullptr, 1, TouchPhase::Ended},  // off the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over ? c.over : "off the screen");
        auto s = make(3);
        if (c.over) {
            ASSERT_TRUE(driver.tapObject(c.over));
        }
        s->jumpToSlide(c.from, 0);
        rt.advance(600);
        clearSounds();
        const engine::Vec2 end = c.over ? *driver.centreOf(c.over) : engine::Vec2{-30, run.H() / 2};
        const engine::Vec2 start{end.x + 80, run.H() / 2};  // a drag of 80 to the left
        driver.press(start.x, start.y);
        driver.move(start.x - 40, (start.y + end.y) / 2);
        driver.move(end.x, end.y);
        if (c.end == TouchPhase::Ended)
            driver.release(end.x, end.y);
        else
            driver.cancel(end.x, end.y);
        EXPECT_EQ(s->currentPage(), c.from + 1);
        EXPECT_EQ(swipes(), 2);
        rt.advance(600);
        EXPECT_FALSE(s->isTurning());
        EXPECT_DOUBLE_EQ(s->row()->x, restingX(c.from + 1)) << "not left between two pages";
        s->removeSelf();
    }
}

TEST_F(SliderFixture, ArrowsTurnOnePageAndHideAtTheEnds) {
    auto s = make(3);
    ASSERT_TRUE(driver.tapObject("slider-next"));
    EXPECT_EQ(s->currentPage(), 2);
    EXPECT_EQ(swipes(), 1);
    EXPECT_TRUE(s->prevArrow()->isVisible);
    EXPECT_TRUE(s->nextArrow()->isVisible);
    rt.advance(600);
    ASSERT_TRUE(driver.tapObject("slider-next"));
    EXPECT_EQ(s->currentPage(), 3);
    EXPECT_TRUE(s->prevArrow()->isVisible);
    EXPECT_FALSE(s->nextArrow()->isVisible);
    rt.advance(600);
    ASSERT_TRUE(driver.tapObject("slider-prev"));
    EXPECT_EQ(s->currentPage(), 2);
    EXPECT_EQ(swipes(), 3);
    EXPECT_TRUE(s->dot(2)->isActive());
    EXPECT_FALSE(s->dot(3)->isActive());
}

TEST_F(SliderFixture, ASinglePageKeepsItsNextArrowWhichSnapsBack) {
    auto s = make(1);
    EXPECT_FALSE(s->prevArrow()->isVisible);
    EXPECT_TRUE(s->nextArrow()->isVisible);
    ASSERT_TRUE(driver.tapObject("slider-next"));
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_EQ(swipes(), 1);
    EXPECT_TRUE(s->nextArrow()->isVisible);
}

// The tween of a dot tap lasts half the slide time a page, at most the whole slide time.
TEST_F(SliderFixture, DotTapsTweenByTheDistance) {
    struct Case { int from; int to; double ms; };
    const Case cases[] = {{1, 3, 500}, {2, 3, 250}, {3, 1, 500}, {1, 2, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        auto s = make(3);
        s->jumpToSlide(c.from, 0);
        clearSounds();
        ASSERT_TRUE(driver.tapObject("slider-dot-" + std::to_string(c.to)));  // one frame
        EXPECT_EQ(s->currentPage(), c.to);
        EXPECT_EQ(swipes(), 1);
        EXPECT_TRUE(s->dot(c.to)->isActive());
        driver.advance(c.ms - 34);
        EXPECT_NE(s->row()->x, restingX(c.to)) << "still on its way";
        driver.advance(34);
        EXPECT_DOUBLE_EQ(s->row()->x, restingX(c.to)) << "arrived";
        s->removeSelf();
    }
}

// A drag stops a page tween only when it goes more than the sensitivity to the left.
TEST_F(SliderFixture, OnlyALeftDragStopsARunningPageTween) {
    struct Case { double dx; bool stops; };
    const Case cases[] = {{30, false}, {-30, false}, {-50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        auto s = make(3);
        s->jumpToSlide(3);  // 500 ms
        rt.advance(100);
        const double x = run.W() / 2, y = run.H() / 2;
        driver.press(x, y);
        driver.move(x + c.dx, y);
        rt.advance(600);  // finger held still
        EXPECT_EQ(s->row()->x == restingX(3), !c.stops);
        driver.release(x + c.dx, y);
        s->removeSelf();
    }
}

// A scene that leaves by cancelling every tween of the app (the fruit games' hide comes after
// the menu has shown) must not leave the row between two pages; the row's own changes of mind
// (a new jump, a left drag) are not such a cancel.
TEST_F(SliderFixture, APageTweenCancelledFromOutsideLeavesTheRowOnItsPage) {
    auto s = make(3);
    s->jumpToSlide(3);
    rt.advance(100);
    rt.tweens().cancelAll();
    EXPECT_EQ(s->row()->x, restingX(3));
    s->jumpToSlide(1);
    rt.advance(100);
    const double between = s->row()->x;
    s->jumpToSlide(2);  // replaces the tween: it goes on from where the row is
    EXPECT_EQ(s->row()->x, between);
    rt.advance(600);
    EXPECT_EQ(s->row()->x, restingX(2));
}

TEST_F(SliderFixture, PeekModeShrinksTheNeighbours) {
    auto s = make(3, true);
    const double W = run.W();
    s->jumpToSlide(2, 500);
    rt.advance(600);
    const engine::Group& prev = *s->content(1);
    const engine::Group& next = *s->content(3);
    const engine::Group& here = *s->content(2);
    const double ox = prev.data()["ox"].get<double>(), oy = prev.data()["oy"].get<double>();
    EXPECT_NEAR(next.x, ox - 0.25 * W, 1e-9);
    EXPECT_NEAR(next.y, oy + 0.25 * 358, 1e-9);
    EXPECT_NEAR(next.xScale, 0.8, 1e-9);
    EXPECT_NEAR(prev.x, ox + 0.45 * W, 1e-9);
    EXPECT_NEAR(prev.yScale, 0.8, 1e-9);
    EXPECT_NEAR(here.x, ox, 1e-9);
    EXPECT_NEAR(here.xScale, 1.25, 1e-9);
    EXPECT_EQ(s->row()->indexOf(here.parent()), s->row()->numChildren()) << "its page in front";
    EXPECT_NEAR(s->prevArrow()->x, -s->prevArrow()->width(), 1e-9);
    EXPECT_NEAR(s->nextArrow()->x, 34 * 3, 1e-9);
    EXPECT_NEAR(s->nextArrow()->y, 0.25 * 34, 1e-9);
    EXPECT_NEAR(s->dotsRow()->x, (W - 86) * 0.5 + 20, 1e-9);
}

// Pages keep inside a room: shrunk when too tall for it, moved in when they cross a line,
// untouched when clear of both; peek mode's resting place follows.
TEST_F(SliderFixture, PagesFitBetweenTwoLines) {
    struct Case { const char* what; double top, bottomFromEnd; double scale, y; };
    const double H = run.H(), centred = (H - 447.5) / 2;
    const Case cases[] = {
        {"room to spare", centred - 10, centred - 10, 1.25, centred},
        {"crossing the top line", centred + 30, 0, 1.25, centred + 30},
        {"crossing the bottom line", 0, centred + 30, 1.25, centred - 30},
        {"too tall", 200, 200, 1.25 * (H - 400) / 447.5, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = make(3);
        s->fitPagesBetween(c.top, H - c.bottomFromEnd);
        for (int i = 1; i <= 3; ++i) {
            const engine::Group& content = *s->content(i);
            EXPECT_NEAR(content.xScale, c.scale, 1e-9);
            EXPECT_NEAR(content.yScale, c.scale, 1e-9);
            EXPECT_NEAR(content.y, c.y, 1e-9);
            EXPECT_NEAR(content.x, (run.W() - 358 * c.scale) / 2, 1e-9);
            EXPECT_EQ(content.data().value("oy", -1.0), content.y);
            EXPECT_EQ(content.data().value("os", -1.0), content.xScale);
        }
        s->removeSelf();
    }
}

TEST_F(SliderFixture, CleanUpLeavesOnlyTheDrag) {
    auto s = make(3);
    s->cleanUp();
    s->cleanUp();  // twice is harmless
    ASSERT_TRUE(driver.tapObject("slider-next"));
    ASSERT_TRUE(driver.tapObject("slider-dot-3"));
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_EQ(swipes(), 0);
    drag(-60);
    EXPECT_EQ(s->currentPage(), 2);
}

TEST_F(SliderFixture, HeightsAreThoseOfTheFirstPage) {
    auto s = make(2);
    const double top = (run.H() - 447.5) * 0.5;
    EXPECT_NEAR(s->getMinHeight(), top, 1e-9);
    EXPECT_NEAR(s->getMaxHeight(), top + 447.5, 1e-9);
}

TEST_F(SliderFixture, WithoutOptionsOrPagesThereIsNoSlider) {
    engine::LogCapture log;
    EXPECT_EQ(Classes::Graphics::Slider::construct(std::nullopt), nullptr);
    EXPECT_EQ(Classes::Graphics::Slider::construct(Options{}), nullptr);
    Options withHole;
    withHole.images = {page(), nullptr};
    EXPECT_EQ(Classes::Graphics::Slider::construct(withHole), nullptr);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "invalid slider config"), 3);
}

TEST_F(SliderFixture, AJumpOutOfTheRowStaysInIt) {
    auto s = make(3);
    engine::LogCapture log;
    s->jumpToSlide(7, 0);
    EXPECT_EQ(s->currentPage(), 3);
    s->jumpToSlide(0, 0);
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
