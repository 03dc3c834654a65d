// The HUD widgets: hearts lost one at a time, the countdown with pauses, both progress bars and
// the marker's one pulse, the star bar and the score plate.
#include <gtest/gtest.h>

#include "Classes/Common/Lives.hpp"
#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Common/ProgressIndicatorVertical.hpp"
#include "Classes/Common/Scoretable.hpp"
#include "Classes/Common/Stars.hpp"
#include "Classes/Common/Timer.hpp"
#include "engine/Log.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace Lives = Classes::Common::Lives;
namespace Timer = Classes::Common::Timer;
namespace Bar = Classes::Common::ProgressIndicator;
namespace Vertical = Classes::Common::ProgressIndicatorVertical;
namespace Stars = Classes::Common::Stars;
namespace Scoretable = Classes::Common::Scoretable;

// Plays each HUD widget through stepped time and reads scales, alphas, sizes and texts at chosen
// moments of its animation. Several checks come in pairs, one frame before a step is due and at
// the moment it is due, which pins the length of the step and not just its result. What a widget
// reports is caught by EventLog together with the clock time. The two progress bars share
// templated checks for the marker, which take a function that makes a bar.
constexpr double kFrame = engine::Clock::kFrameMs;

// Counts the events of one name dispatched on an object, with the clock time of each.
struct EventLog {
    // The listener keeps a pointer to this log and a reference to the runtime, so the log must
    // stay where it is, uncopied and unmoved, for as long as the target can dispatch.
    EventLog(engine::EventTarget& target, const std::string& name, engine::Runtime& rt) {
        target.addEventListener(name, [this, &rt](engine::Event&) {
            times.push_back(rt.now());
            return false;
        });
    }
    std::vector<double> times;
};

// --- Lives -------------------------------------------------------------------------------------

class LivesFixture : public kittest::KitFixture {};

TEST_F(LivesFixture, ThreeHeartsSitCentredAt33Apart) {
    auto row = Lives::construct(3);
    ASSERT_EQ(row->numChildren(), 6);
    for (int i = 1; i <= 3; ++i) {
        for (const auto& heart : {row->emptyHeart(i), row->fullHeart(i)}) {
            EXPECT_DOUBLE_EQ(heart->x, 33.0 * i);
            EXPECT_DOUBLE_EQ(heart->y, 0);
            EXPECT_DOUBLE_EQ(heart->anchorX, 0.5);
            EXPECT_DOUBLE_EQ(heart->anchorY, 0.5);
        }
        EXPECT_EQ(row->indexOf(row->fullHeart(i).get()), row->indexOf(row->emptyHeart(i).get()) + 1)
            << "each full heart lies over its empty heart";
    }
    EXPECT_EQ(row->getCurrentLives(), 3);
}

TEST_F(LivesFixture, OneHeartOrNoneDrawsNothingAndDecreaseDoesNothing) {
    for (int n : {1, 0, -2}) {
        auto row = Lives::construct(n);
        EventLog lost(*row, "onLivesLost", rt);
        EXPECT_EQ(row->numChildren(), 0) << n;
        row->decrease();
        rt.advance(1000);
        EXPECT_TRUE(lost.times.empty()) << n;
        // The expected value is n itself: the call leaves the count as it was given, even at 0 or
        // -2.
        EXPECT_EQ(row->getCurrentLives(), n - 1 + 1) << n;
    }
}

TEST_F(LivesFixture, EachHeartGrowsShrinksAndGoesAndTheLastIsReportedOnce500MsAfterTheThirdCall) {
    auto row = Lives::construct(3);
    EventLog lost(*row, "onLivesLost", rt);
    std::vector<int> readings{row->getCurrentLives()};
    // One step lasts 500 ms: the heart grows to 1.5 in the first 250, then shrinks to 0.1 and
    // fades in the second 250. Each round takes 600 ms in all, so no two steps overlap.
    for (int call = 1; call <= 3; ++call) {
        const double at = rt.now();
        row->decrease();
        auto heart = row->fullHeart(call);
        rt.advance(250);
        EXPECT_NEAR(heart->xScale, 1.5, 1e-9);
        EXPECT_NEAR(heart->alpha(), 1, 1e-9);
        rt.advance(250 - kFrame);
        EXPECT_TRUE(heart->isVisible) << "still going at 500 ms less a frame";
        EXPECT_EQ(row->getCurrentLives(), 3 - call + 1) << "the count drops only when the call has finished";
        if (call == 3) {
            EXPECT_TRUE(lost.times.empty());
        }
        rt.advance(kFrame);
        EXPECT_FALSE(heart->isVisible);
        EXPECT_NEAR(heart->xScale, 0.1, 1e-9);
        EXPECT_NEAR(heart->alpha(), 0, 1e-9);
        readings.push_back(row->getCurrentLives());
        if (call == 3) {
            ASSERT_EQ(lost.times.size(), 1u);
            EXPECT_NEAR(lost.times[0] - at, 500, 1e-6);
        }
        rt.advance(100);  // the calls are spaced 600 ms apart
    }
    // The third call repeats the 1: the last heart goes and onLivesLost is sent, but the count
    // does not reach 0.
    EXPECT_EQ(readings, (std::vector<int>{3, 2, 1, 1}));
    rt.advance(2000);
    EXPECT_EQ(lost.times.size(), 1u);
}

TEST_F(LivesFixture, ASecondCallWithinAStepAnimatesTheSameHeartYetTwoHeartsAreLost) {
    // Each gap is below 500 ms, so the second call comes while the first step still runs: 240
    // falls in the growing half, 300 and 480 in the shrinking half.
    for (double gap : {kFrame * 3, 240.0, 300.0, 480.0}) {
        auto row = Lives::construct(3);
        row->decrease();
        rt.advance(gap);
        // The count is still 3 here, so this call works on heart 1 again; yet the end of each call
        // takes one off, 3 to 2 to 1.
        row->decrease();
        EXPECT_TRUE(row->fullHeart(2)->isVisible) << gap;
        EXPECT_DOUBLE_EQ(row->fullHeart(2)->xScale, 1) << "the second heart is not animated; gap " << gap;
        rt.advance(1000);
        EXPECT_FALSE(row->fullHeart(1)->isVisible) << gap;
        EXPECT_FALSE(row->fullHeart(2)->isVisible) << "hidden at once when the second call ends; gap " << gap;
        EXPECT_TRUE(row->fullHeart(3)->isVisible) << gap;
        EXPECT_EQ(row->getCurrentLives(), 1) << gap;
    }
}

TEST_F(LivesFixture, EveryCallAfterTheLastHeartReportsAgainAndTheCountStaysOne) {
    // With two hearts the first call takes the count from 2 to 1; the other three find it at 1 and
    // each sends the event, which makes 3 events from 4 calls.
    auto row = Lives::construct(2);
    EventLog lost(*row, "onLivesLost", rt);
    for (int i = 0; i < 4; ++i) {
        row->decrease();
        rt.advance(600);
    }
    EXPECT_EQ(lost.times.size(), 3u);
    EXPECT_EQ(row->getCurrentLives(), 1);
}

TEST_F(LivesFixture, RemovingTheRowMidStepEndsItQuietly) {
    auto row = Lives::construct(3);
    EventLog lost(*row, "onLivesLost", rt);
    row->decrease();
    rt.advance(300);
    // At 300 ms the step is 200 ms from its end, and both the count and the event hang on that
    // end, so neither changes.
    row->removeSelf();
    rt.advance(1000);
    EXPECT_TRUE(lost.times.empty());
    EXPECT_EQ(row->getCurrentLives(), 3);
}

// --- Timer of Common ----------------------------------------------------------------------------

TEST(TimerFormat, MinutesAfterAZeroAndSecondsInTwoDigits) {
    // The minutes get a fixed 0 in front instead of being padded to two digits, so 600 seconds
    // read 010:00; 125 is 2 minutes and 5 seconds.
    const std::pair<double, const char*> cases[] = {
        {80, "01:20"}, {60, "01:00"}, {59, "00:59"}, {5, "00:05"}, {9, "00:09"}, {10, "00:10"},
        {0, "00:00"},  {125, "02:05"}, {119, "01:59"}, {600, "010:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Timer::Countdown::adjustFormat(seconds), text) << seconds;
}

class TimerFixture : public kittest::KitFixture {
protected:
    static std::string shown(const Timer::Countdown& c) { return c.clockText()->mainText()->text(); }
};

TEST_F(TimerFixture, EightySecondsWithAPauseReachZeroLaterByThePause) {
    auto clock = Timer::construct(80);
    EventLog done(*clock, "onTimerComplete", rt);
    EXPECT_EQ(shown(*clock), "01:20");
    clock->initialize();
    EXPECT_EQ(shown(*clock), "01:20") << "the full time until the first tick";
    rt.advance(1000);
    EXPECT_EQ(shown(*clock), "01:19");
    // 30.5 s have passed after this, so 30 ticks have come and the next is half a second away.
    rt.advance(29500);
    EXPECT_EQ(shown(*clock), "00:50");
    clock->pause();
    rt.advance(7250);
    EXPECT_EQ(shown(*clock), "00:50") << "nothing ticks while paused";
    clock->resume();
    rt.advance(500);
    EXPECT_EQ(shown(*clock), "00:49") << "the tick that was due keeps its remaining half second";
    const double due = 80000 + 7250;
    rt.advance(due - kFrame - rt.now());
    EXPECT_EQ(shown(*clock), "00:01");
    EXPECT_TRUE(done.times.empty());
    rt.advance(kFrame);
    EXPECT_EQ(shown(*clock), "00:00");
    ASSERT_EQ(done.times.size(), 1u);
    EXPECT_NEAR(done.times[0], due, 1e-6);
    EXPECT_FALSE(clock->tick()->isActive());
    rt.advance(5000);
    EXPECT_EQ(shown(*clock), "00:00");
    EXPECT_EQ(done.times.size(), 1u);
}

TEST_F(TimerFixture, PauseResumeAndCleanBeforeInitializeAreHarmless) {
    auto clock = Timer::construct(60);
    clock->pause();
    clock->resume();
    clock->clean();
    rt.advance(3000);
    EXPECT_EQ(shown(*clock), "01:00");
    clock->initialize();
    rt.advance(1000);
    EXPECT_EQ(shown(*clock), "00:59");
    clock->clean();
    rt.advance(3000);
    EXPECT_EQ(shown(*clock), "00:59");
}

TEST_F(TimerFixture, RemovingTheClockStopsItsTick) {
    auto clock = Timer::construct(3);
    EventLog done(*clock, "onTimerComplete", rt);
    clock->initialize();
    rt.advance(1000);
    clock->removeSelf();
    rt.advance(5000);
    // One tick came before the removal; a clock still ticking would have reached 3 and completed.
    EXPECT_EQ(clock->elapsed(), 1);
    EXPECT_TRUE(done.times.empty());
}

TEST_F(TimerFixture, LayoutOfPlateAndText) {
    auto clock = Timer::construct(80);
    EXPECT_DOUBLE_EQ(clock->plate()->xScale, 1.25);
    auto* text = clock->clockText();
    EXPECT_DOUBLE_EQ(text->y, 11);
    EXPECT_NEAR(text->x, text->width() * 0.5 + 10, 1e-9);
    EXPECT_DOUBLE_EQ(text->mainText()->anchorX, 0.5);
    EXPECT_DOUBLE_EQ(text->mainText()->anchorY, 0);
    EXPECT_DOUBLE_EQ(text->mainText()->options().fontSize, 15 * 1.25);
    EXPECT_EQ(text->shadowText(), nullptr);
}

TEST_F(TimerFixture, SetProgressScalesTheProgressPictureWhenThereIsOne) {
    auto clock = Timer::construct(10);
    {
        // Without a picture the call writes one line to the log instead; the block ends the
        // capture before the picture is set.
        engine::LogCapture log;
        clock->setProgress(0.5);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    auto picture = engine::newRect(nullptr, 0, 0, 10, 100);
    Timer::progress = picture;
    clock->setProgress(0.25);
    EXPECT_DOUBLE_EQ(picture->yScale, 0.25);
    // This pointer belongs to the namespace and not to the clock, so a picture left here would
    // reach later tests and outlive its run.
    Timer::progress.reset();
}

// --- progress bars -------------------------------------------------------------------------------

class ProgressFixture : public kittest::KitFixture {};

TEST_F(ProgressFixture, VerticalIsFullUntilSetAndAtOneHalfShowsItsLower140AndAHalf) {
    auto bar = Vertical::construct();
    EXPECT_DOUBLE_EQ(bar->frame()->height(), 281);
    EXPECT_DOUBLE_EQ(bar->clip()->height(), bar->fill()->height());
    EXPECT_DOUBLE_EQ(bar->marker()->y, 0);
    bar->setPC(0.5);
    rt.advance(100);
    // Half of the frame's 281 units. The marker's y is measured from the top, so it goes from 0 at
    // a full bar to 140.5.
    EXPECT_NEAR(bar->clip()->height(), 140.5, 1e-9);
    EXPECT_NEAR(bar->marker()->y, 140.5, 1e-9);
    // What shows: the clip box in the bar's frame, over the fill that stays put.
    const engine::Bounds clip = bar->clip()->contentBounds();
    const engine::Bounds fill = bar->fill()->contentBounds();
    const double top = bar->contentBounds().yMin;
    EXPECT_NEAR(clip.yMax - top, 281, 1e-9);
    EXPECT_NEAR(clip.yMin - top, 140.5, 1e-9);
    EXPECT_NEAR(fill.yMax, clip.yMax, 1e-9) << "the fill's bottom on the clip's bottom";
    // The overlap of the two boxes is the part of the fill that can be seen: the upper of the two
    // bottoms less the lower of the two tops.
    EXPECT_NEAR(std::min(fill.yMax, clip.yMax) - std::max(fill.yMin, clip.yMin), 140.5, 1e-9);
}

TEST_F(ProgressFixture, HorizontalMarkerRidesTheFillEnd) {
    auto bar = Bar::construct();
    EXPECT_DOUBLE_EQ(bar->clip()->width(), 100);
    EXPECT_DOUBLE_EQ(bar->clip()->x, 1.5);
    EXPECT_DOUBLE_EQ(bar->target()->x, bar->base()->width());
    bar->setIcon("bar-rain");
    ASSERT_NE(bar->marker(), nullptr);
    // Before any setPC the marker sits 7 short of the clip's end; after one it sits right on the
    // end, as checked below.
    EXPECT_DOUBLE_EQ(bar->marker()->x, 100 - 7);
    EXPECT_DOUBLE_EQ(bar->marker()->y, 14 * 0.25 + 1);
    EXPECT_DOUBLE_EQ(bar->marker()->strokeWidth, 2);
    bar->setPC(0.5);
    // Half of the 100 ms step, so the width must lie between the start and the goal. This needs
    // half the base to be wider than 100.
    rt.advance(50);
    const double half = bar->base()->width() * 0.5;
    EXPECT_GT(bar->clip()->width(), 100);
    EXPECT_LT(bar->clip()->width(), half);
    rt.advance(50);
    EXPECT_NEAR(bar->clip()->width(), half, 1e-9);
    EXPECT_NEAR(bar->marker()->x, half, 1e-9);
}

// The marker's pulse at a full bar, on both bars.
template <class Make>
void checkPulseOnce(engine::Runtime& rt, Make make) {
    auto bar = make();
    auto marker = [&bar] { return bar->marker(); };
    bar->setPC(1);
    rt.advance(200);
    EXPECT_NEAR(marker()->xScale, 1, 1e-9) << "the pulse waits 200 ms";
    // The pulse goes up to 2 from 200 to 600 ms and is back at 1 by 1000 ms.
    rt.advance(400);
    EXPECT_NEAR(marker()->xScale, 2, 1e-9);
    EXPECT_NEAR(marker()->yScale, 2, 1e-9);
    rt.advance(200);
    EXPECT_GT(marker()->xScale, 1);
    // At half time an exponential ease-out has covered about 97 percent of the way, so the scale
    // is near 1.03.
    EXPECT_LT(marker()->xScale, 1.2) << "exponential ease-out: most of the way back at half time";
    rt.advance(200);
    EXPECT_NEAR(marker()->xScale, 1, 1e-9);

    bar->setPC(1);
    rt.advance(1000);
    EXPECT_NEAR(marker()->xScale, 1, 1e-9) << "a second full bar does not pulse";

    bar->setIcon("bar-position");
    bar->setPC(1);
    rt.advance(600);
    EXPECT_NEAR(marker()->xScale, 2, 1e-9) << "a new icon pulses again";
    rt.advance(400);

    // Setting the icon arms the pulse again, so the marker's rest at 0.999 is due to the value and
    // not to a pulse already spent.
    bar->setIcon("bar-position");
    bar->setPC(0.999);
    rt.advance(1000);
    EXPECT_NEAR(marker()->xScale, 1, 1e-9) << "0.999 is not full";
}

// Runs a check of the marker on the horizontal bar (given its icon) and on the vertical one.
template <class Check>
void onBothBars(Check check) {
    // Passes a maker and not a bar, because checkCutPulse builds a fresh bar for each cut.
    check([] {
        auto bar = Bar::construct();
        bar->setIcon();
        return bar;
    });
    check([] { return Vertical::construct(); });
}

TEST_F(ProgressFixture, TheMarkerPulsesOnceAtAFullBarUntilTheNextIcon) {
    onBothBars([this](auto make) { checkPulseOnce(rt, make); });
}

// A later step cancels a pulse still running, on the way up or on the way back, and the marker
// is back at its own size at once: it never stays enlarged.
template <class Make>
void checkCutPulse(engine::Runtime& rt, Make make) {
    // One cut in the 200 ms wait, one on the way up and one on the way back. At 700 the ease-out
    // is a quarter through and the scale is still about 1.18, above the 1.1 asked for.
    for (const double cutAtMs : {100.0, 400.0, 700.0}) {
        SCOPED_TRACE(cutAtMs);
        auto bar = make();
        bar->setPC(1);
        rt.advance(cutAtMs);
        if (cutAtMs > 200) {
            EXPECT_GT(bar->marker()->xScale, 1.1) << "the pulse was under way";
        }
        bar->setPC(0.5);
        // Read with no time passed, so the reset must come from setPC itself and not from a
        // transition.
        EXPECT_DOUBLE_EQ(bar->marker()->xScale, 1);
        EXPECT_DOUBLE_EQ(bar->marker()->yScale, 1);
        rt.advance(1000);
        EXPECT_DOUBLE_EQ(bar->marker()->xScale, 1);
        bar->removeSelf();
    }
}

TEST_F(ProgressFixture, ALaterSetCancelsAPulseAndTheMarkerIsBackAtItsSize) {
    onBothBars([this](auto make) { checkCutPulse(rt, make); });
}

TEST_F(ProgressFixture, HideFadesTheBarIn600Ms) {
    auto bar = Vertical::construct();
    bar->hide();
    rt.advance(300);
    EXPECT_NEAR(bar->alpha(), 0.5, 1e-9);
    rt.advance(300);
    EXPECT_NEAR(bar->alpha(), 0, 1e-9);
}

// --- Stars and Scoretable -----------------------------------------------------------------------

class StarsFixture : public kittest::KitFixture {
protected:
    // Built from the fixture's rt, which the base class has ready by then, and destroyed before
    // the run it was given.
    kittest::KitSound sound{rt};
};

TEST_F(StarsFixture, MadeWithFiveTheCounterReadsFiveTheStarsAreHiddenAndStarSoundedOnce) {
    auto bar = Stars::construct("5");
    EXPECT_EQ(bar->counter()->mainText()->text(), "5");
    EXPECT_DOUBLE_EQ(bar->clip()->width(), 0);
    EXPECT_EQ(sound.timesOf("star"), std::vector<long long>{0});
    EXPECT_EQ(bar->child(bar->numChildren()).get(), bar->counter()) << "the counter is drawn last";
    EXPECT_DOUBLE_EQ(bar->counter()->x, 18);
    EXPECT_DOUBLE_EQ(bar->counter()->y, 7);

    rt.advance(100);
    bar->showStar(0.5);
    EXPECT_DOUBLE_EQ(bar->clip()->width(), 88.5 * 0.5) << "at once";
    EXPECT_DOUBLE_EQ(bar->clip()->x, 40);
    EXPECT_DOUBLE_EQ(bar->fullStars()->x, 0) << "the full stars stay put while the clip opens";
    EXPECT_EQ(sound.timesOf("star").size(), 2u);
    bar->updateText("12");
    EXPECT_EQ(bar->counter()->mainText()->text(), "12");
}

class ScoreFixture : public kittest::KitFixture {};

TEST_F(ScoreFixture, UpdateShowsAtOnceAndPulses) {
    auto plate = Scoretable::construct();
    EXPECT_EQ(plate->score()->mainText()->text(), "0");
    plate->update(7);
    EXPECT_EQ(plate->score()->mainText()->text(), "7");
    // The pulse takes 500 ms: 250 up to 1.4, then 250 back to 1.
    rt.advance(250);
    EXPECT_NEAR(plate->score()->xScale, 1.4, 1e-9);
    rt.advance(250);
    EXPECT_NEAR(plate->score()->xScale, 1, 1e-9);
}

}  // namespace
