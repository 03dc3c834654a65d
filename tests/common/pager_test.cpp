// The full-screen pager: swipes, drags, jumps and the turns past either end.
#include <gtest/gtest.h>

#include "Classes/Util/objectSlider.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

using namespace Classes::Util::objectSlider;
using engine::TouchPhase;

// Runs the pager on plain full-screen pages, turning it by raw touches or by direct calls. After
// the clock has passed the slide time, the tests compare the places of the pages, the swipe sounds
// and the announced page numbers. At rest the current page lies at x = 0 and its neighbours one
// screen width to either side. Pages are numbered from 1.
struct PagerRun : ::testing::Test {
    kittest::KitRun run;
    kittest::KitSound sound{run.rt};
    std::vector<int> pagesAnnounced;
    std::shared_ptr<ObjectSlider> pager;

    void make(int pages) {
        std::vector<std::shared_ptr<engine::DisplayObject>> screens;
        for (int i = 0; i < pages; ++i) {
            auto page = engine::newGroup(nullptr);
            engine::newRect(page.get(), 0, 0, run.W(), run.H());
            screens.push_back(page);
        }
        pager = newObjectSlider(nullptr, screens, [this](int n) { pagesAnnounced.push_back(n); });
    }
    // The three phases come at the same clock time, and the turn is judged by the whole distance:
    // for dx = -61 the finger goes from 200 over 169.5 to 139.
    void swipe(double dx) {
        run.rt.input().touch(TouchPhase::Began, 200, 300);
        run.rt.input().touch(TouchPhase::Moved, 200 + dx / 2, 300);
        run.rt.input().touch(TouchPhase::Ended, 200 + dx, 300);
    }
    std::vector<double> places() const {
        std::vector<double> xs;
        for (int n = 1; n <= pager->count(); ++n) xs.push_back(pager->page(n).x);
        return xs;
    }
    // The current page and its neighbours: where they are, and where they rest.
    std::vector<double> placesAround(int current) const {
        // Looks at the neighbours only, because pages further away may wait elsewhere, such as
        // page 3 at two widths while page 1 shows.
        std::vector<double> xs;
        for (int n = current - 1; n <= current + 1; ++n)
            if (n >= 1 && n <= pager->count()) xs.push_back(pager->page(n).x);
        return xs;
    }
    // A neighbour past either end is left out: with three pages and current = 3 the result is -W
    // and 0.
    std::vector<double> restingAround(int current) const {
        std::vector<double> xs;
        for (int n = current - 1; n <= current + 1; ++n)
            if (n >= 1 && n <= pager->count()) xs.push_back(n < current ? -run.W() : n > current ? run.W() : 0);
        return xs;
    }
};

TEST_F(PagerRun, SwipesTurnOnlyBeyondSixtyUnitsAndOnlyTowardsAPage) {
    struct Case {
        int from;
        double dx;
        int to;
    };
    // Sixty units exactly is not enough in either direction. A negative dx goes forwards, and
    // beyond page 1 or page 3 even 61 units change nothing.
    const Case cases[] = {{1, -61, 2}, {1, -60, 1}, {1, 61, 1}, {2, -61, 3}, {2, 61, 1}, {2, 60, 2}, {3, -61, 3}, {3, 61, 2}};
    for (const Case& c : cases) {
        make(3);
        pager->jumpToImage(c.from);
        // The jump has just announced its page, which must not count as the swipe's announcement.
        pagesAnnounced.clear();
        // The sound record grows over all cases, so only the difference from here on belongs to
        // this swipe.
        const std::size_t swipes = sound.timesOf("swipe").size();
        swipe(c.dx);
        run.rt.advance(kSlideMs + 50);
        const bool turned = c.to != c.from;
        EXPECT_EQ(pager->screensNum(), c.to) << c.from << " " << c.dx;
        EXPECT_EQ(sound.timesOf("swipe").size() - swipes, turned ? 1u : 0u) << c.from << " " << c.dx;
        EXPECT_EQ(pagesAnnounced, turned ? std::vector<int>{c.to} : std::vector<int>{}) << c.from << " " << c.dx;
        EXPECT_EQ(placesAround(c.to), restingAround(c.to)) << "turned or sprung back: " << c.from << " " << c.dx;
        pager->removeSelf();
    }
}

TEST_F(PagerRun, ADragMovesTheCurrentPageAndItsNeighboursOneToOne) {
    make(3);
    run.rt.input().touch(TouchPhase::Began, 200, 300);
    run.rt.input().touch(TouchPhase::Moved, 230, 300);
    run.rt.input().touch(TouchPhase::Moved, 215, 300);
    const double W = run.W();
    // The offset is taken from where the finger went down, not added up: moving to 230 and then
    // 215 gives 15, not 45. Page 3 keeps its starting place at two widths.
    EXPECT_EQ(places(), (std::vector<double>{15, W + 15, 2 * W})) << "on page 1 only the right neighbour follows";
    run.rt.input().touch(TouchPhase::Ended, 215, 300);
    // The jump puts the pages in place at once, so the spring back begun by the release needs no
    // waiting.
    pager->jumpToImage(2);
    run.rt.input().touch(TouchPhase::Began, 200, 300);
    run.rt.input().touch(TouchPhase::Moved, 170, 300);
    EXPECT_EQ(places(), (std::vector<double>{-W - 30, -30, W - 30}));
}

TEST_F(PagerRun, JumpShowsThePageAtOnceAndAnnouncesItOnce) {
    make(5);
    pager->jumpToImage(3);
    const double W = run.W();
    // A jump lays out every page, the distant ones too: all before the current one at -W and all
    // after it at W.
    EXPECT_EQ(places(), (std::vector<double>{-W, -W, 0, W, W}));
    EXPECT_EQ(pagesAnnounced, std::vector<int>{3});
    EXPECT_EQ(pager->screensNum(), 3);
}

TEST_F(PagerRun, NextImageWithAnArgumentTurnsSilently) {
    make(3);
    pager->nextImage(true);
    run.rt.advance(kSlideMs + 50);
    EXPECT_EQ(pager->screensNum(), 2);
    EXPECT_TRUE(sound.timesOf("swipe").empty());
    pager->prevImage();
    run.rt.advance(kSlideMs + 50);
    EXPECT_EQ(sound.timesOf("swipe").size(), 1u) << "the previous page always sounds";
    // The argument silences only the sound; the page is announced all the same.
    EXPECT_EQ(pagesAnnounced, (std::vector<int>{2, 1}));
}

TEST_F(PagerRun, ADragDuringASlideStopsTheIncomingPageWhereItIs) {
    make(3);
    pager->nextImage();
    run.rt.advance(50);
    const double midway = pager->page(2).x;
    // Makes sure the page really is between its start and its rest, or the check of the stopped
    // slide would prove nothing.
    ASSERT_GT(midway, 0);
    ASSERT_LT(midway, run.W());
    run.rt.input().touch(TouchPhase::Began, 200, 300);
    run.rt.input().touch(TouchPhase::Moved, 190, 300);
    // With the 50 ms before, this is more than a full slide, enough for any slide still running to
    // end.
    run.rt.advance(kSlideMs);
    EXPECT_DOUBLE_EQ(pager->page(2).x, midway - 10) << "its slide stopped; the finger moves it";
    EXPECT_DOUBLE_EQ(pager->page(1).x, -run.W()) << "the outgoing page's slide ran on";
    run.rt.input().touch(TouchPhase::Ended, 190, 300);
    run.rt.advance(kSlideMs + 50);
    EXPECT_EQ(placesAround(2), restingAround(2)) << "a short swipe springs back around the page now current";
}

TEST_F(PagerRun, TurnsPastEitherEndDoNothingAndSayOneLine) {
    make(2);
    engine::LogCapture log;
    pager->prevImage();
    pager->nextImage();
    // Lets the one real turn finish. Of the three calls, the first and the last are past an end
    // and give the two log lines.
    run.rt.advance(kSlideMs + 50);
    pager->nextImage();
    EXPECT_EQ(pager->screensNum(), 2);
    EXPECT_EQ(pagesAnnounced, std::vector<int>{2});
    EXPECT_EQ(sound.timesOf("swipe").size(), 1u);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(placesAround(2), restingAround(2));
}

TEST_F(PagerRun, CleanUpStopsTheSwipes) {
    make(3);
    pager->cleanUp();
    // A hundred units would turn the page if the pager still listened.
    swipe(-100);
    run.rt.advance(kSlideMs + 50);
    EXPECT_EQ(pager->screensNum(), 1);
}

}  // namespace
