// The medal kit's clocks: the clock text, the counting-down Timer's colours, warning and end,
// the frame-rate weighting with and without ignoreFPS, the readings (tenths floored, paused,
// before start, reset) and the AcuTimer's pauses and restarts at two frame rates.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/AcuTimer.hpp"
#include "Classes/Timer.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

// Runs the medal kit's two clocks on simulated time and compares their labels, readings, events
// and sounds with worked-out values. Timer can count up or down from a limit, while AcuTimer adds
// up running time; both weigh that time by the frame rate against 60, so half the rate counts half
// as fast. The two differ in what stop, start and reset do to the count, and the tests pin down
// both behaviours.
constexpr double kFrame = engine::Clock::kFrameMs;

class MedalClocksFixture : public kittest::KitFixture {
protected:
    // The warning sound needs a tone before a clock asks for it; the log is cleared afterwards so
    // that the counts hold just what the test itself plays.
    void SetUp() override {
        sound.addTone("Assets/Sounds/timer.mp3", 300);
        sound.audio().log.clear();
    }
    static std::string shown(const Classes::TextUtils::Label& l) { return l.text->text(); }
    // Built from the base fixture's runtime, which exists before this member and outlives it.
    kittest::KitSound sound{rt};
};

// The minutes keep their last digit alone: 725 s is 12:05 and reads 2:05, and 3600 s is 60:00 and
// reads 0:00. Fractions are dropped, so 59.9 s is still 0:59.
TEST(MedalClockText, DropsTheFirstCharacterOfMinutesAndSeconds) {
    const struct { double seconds; const char* text; } cases[] = {
        {0, "0:00"}, {75, "1:15"}, {90, "1:30"}, {59.9, "0:59"}, {725, "2:05"}, {3600, "0:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Classes::Timer::secondsToMinutes(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(Classes::AcuTimer::secondsToMinutes(c.seconds), c.text) << c.seconds;
    }
}

// The elapsed time is floored before it is taken from the limit: at 60.1 s the label shows 90 - 60
// = 0:30 although 29.9 s are left. The colour steps change with that shown second, so 79.9 s still
// reads 0:11 in blue and 80.1 s reads 0:10 in red.
TEST_F(MedalClocksFixture, ACountdownTurnsBlueThenRedWarnsOnceAndEndsOnceASecondAfterZero) {
    auto clock = Classes::Timer::construct(90000);
    EXPECT_EQ(shown(*clock->digits), "1:30") << "the limit before start";
    EXPECT_EQ(clock->digits->text->options().font, ctx().legacy.GLOBAL_CONFIG->fonts.Digital);
    int finished = 0;
    clock->addEventListener(Classes::Timer::kFinishedEvent, [&](engine::Event&) { return ++finished, true; });
    clock->start();
    const double t0 = rt.now();
    // Goes to a moment counted from the start, so rounding in one advance does not carry into the
    // next. The moments must be given in rising order.
    const auto at = [&](double ms) { rt.advance(t0 + ms - rt.now()); };
    at(59900);
    EXPECT_EQ(clock->colourStep(), 1) << shown(*clock->digits);
    at(60100);
    EXPECT_EQ(shown(*clock->digits), "0:30");
    EXPECT_EQ(clock->colourStep(), 2) << "blue at 30 s left";
    at(79900);
    EXPECT_EQ(clock->colourStep(), 2);
    EXPECT_TRUE(sound.timesOf("Assets/Sounds/timer.mp3").empty());
    at(80100);
    EXPECT_EQ(clock->colourStep(), 3) << "red at 10 s left";
    EXPECT_EQ(clock->digits->text->fillColor(), Classes::TextUtils::toColor({1, 64 / 255.0, 25 / 255.0}));
    EXPECT_EQ(sound.timesOf("Assets/Sounds/timer.mp3").size(), 1u);
    at(90100);
    EXPECT_EQ(shown(*clock->digits), "0:00");
    EXPECT_EQ(finished, 0) << "0:00 for one second first";
    at(90900);
    EXPECT_EQ(finished, 0);
    at(91100);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(clock->hasEnded());
    at(95000);
    // Pausing and reading after the end could each update the clock again; neither may repeat the
    // event or the warning.
    clock->pause();
    clock->get_time();
    EXPECT_EQ(finished, 1) << "once";
    EXPECT_EQ(shown(*clock->digits), "0:00");
    EXPECT_EQ(sound.timesOf("Assets/Sounds/timer.mp3").size(), 1u) << "one warning";
}

TEST_F(MedalClocksFixture, AHalfSpeedMeanHalvesTheCountUnlessIgnored) {
    // 30 frames a second against 60 gives a weight of 0.5; ignoreFPS leaves the weight out.
    rt.frameRate().setFixed(30);
    auto weighted = Classes::Timer::construct();
    auto wall = Classes::Timer::construct();
    wall->ignoreFPS = true;
    EXPECT_EQ(shown(*weighted->digits), "0:00");
    weighted->start();
    wall->start();
    // The extra frame carries both clocks safely over the whole second: 20 s of wall time are 10 s
    // weighted.
    rt.advance(20000 + kFrame);
    EXPECT_EQ(shown(*weighted->digits), "0:10");
    EXPECT_EQ(shown(*wall->digits), "0:20");
    wall->pause();
    rt.advance(5000);
    wall->resume();
    rt.advance(1000);
    EXPECT_EQ(wall->get_timeflat(), std::floor(21000 + kFrame)) << "wall ms since the start, the pause left out";
    // This clock was not paused, so the 5000 ms that the other one left out count here, at half
    // weight.
    EXPECT_EQ(weighted->get_timeflat(), std::floor((26000 + kFrame) * 0.5));
}

TEST_F(MedalClocksFixture, ReadingsFloorTenthsStayAtAPauseAndAreZeroBeforeStart) {
    auto clock = Classes::Timer::construct();
    EXPECT_EQ(clock->get_time(), 0) << "before start";
    EXPECT_EQ(clock->get_timeflat(), 0);
    EXPECT_EQ(clock->get_actualtimeflat(), 0);

    clock->start();
    rt.advance(12345);
    EXPECT_NEAR(clock->get_time(), 12.3, 1e-9) << "12.345 s read with the tenths floored";
    const double actual = clock->get_actualtimeflat();

    clock->pause();
    const double atPause = clock->get_timeflat();
    rt.advance(4000);
    EXPECT_EQ(clock->get_timeflat(), atPause) << "a paused clock reads the time of its pause";
    EXPECT_EQ(clock->get_actualtimeflat(), atPause);
    const std::string text = shown(*clock->digits);
    // On this clock reset is without effect, paused or not in view of the label; AcuTimer's reset,
    // tested below, sets the count to zero.
    clock->reset();
    EXPECT_EQ(clock->get_timeflat(), atPause) << "reset changes nothing";
    EXPECT_EQ(shown(*clock->digits), text);
    clock->resume();
    rt.advance(1000);
    EXPECT_NEAR(clock->get_timeflat(), atPause + 1000, 1e-6) << "the pause is left out";
    EXPECT_NEAR(actual, 12345, kFrame) << "wall ms to the last reading";

    // The value is in milliseconds, and 75.5 s is floored to 1:15.
    clock->updateWithValue(75500);
    EXPECT_EQ(shown(*clock->digits), "1:15");
    clock->stop();
    EXPECT_FALSE(clock->isRunning());
    clock->start();
    rt.advance(2000 + kFrame);
    EXPECT_EQ(shown(*clock->digits), "0:02") << "a start after stop counts from zero";
    clock->clean();
}

// The expected values scale by fps / 60, so the same wall time counts in full at 60 and by half at
// 30.
TEST_F(MedalClocksFixture, AnAccumulatingClockLeavesPausesAndStopsOutAtAnyFrameRate) {
    for (double fps : {60.0, 30.0}) {
        rt.frameRate().setFixed(fps);
        auto clock = Classes::AcuTimer::construct();
        EXPECT_EQ(shown(*clock->digits), "0:00");
        EXPECT_EQ(clock->digits->text->options().font, "Roboto-Regular.ttf");
        clock->start();
        rt.advance(6000);
        const double before = clock->get_actualtimeflat();
        EXPECT_NEAR(before, (6000 - kFrame) * fps / 60, 1e-6) << fps << ": the first frame adds nothing";
        clock->pause();
        rt.advance(10000);
        clock->resume();
        rt.advance(kFrame);
        // The first frame after a resume counts, unlike the first frame after a start.
        EXPECT_NEAR(clock->get_actualtimeflat(), before + kFrame * fps / 60, 1e-6) << fps << ": the pause adds nothing";

        clock->stop();
        const double stopped = clock->get_actualtimeflat();
        rt.advance(5000);
        clock->start();
        rt.advance(kFrame);
        // A start after stop goes on from the old count, where Timer would begin at zero; its
        // first frame adds nothing, so the reading has not moved yet.
        EXPECT_NEAR(clock->get_actualtimeflat(), stopped, 1e-6) << fps << ": the stopped time is left out";
        rt.advance(3000);
        // This reading is in whole seconds, while Timer's keeps tenths.
        EXPECT_EQ(clock->get_time(), std::floor(clock->get_actualtimeflat() / 1000));
        clock->reset();
        EXPECT_EQ(clock->get_actualtimeflat(), 0);
        // The next rate builds its own clock, so this one is shut down and taken off the display
        // first.
        clock->clean();
        clock->removeSelf();
    }
}

}  // namespace
