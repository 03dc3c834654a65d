// The candy catch's modules that the game loads or leaves unloaded but never builds: its own
// countdown clock, the two-faced unicorn and the lives plate.
#include <gtest/gtest.h>

#include "Classes/Games/CandyCatch/Lives.hpp"
#include "Classes/Games/CandyCatch/Timer.hpp"
#include "Classes/Games/CandyCatch/Unicorn.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::CandyCatch::Lives;
using Classes::Games::CandyCatch::Timer;
using Classes::Games::CandyCatch::Unicorn;

TEST(CandyCatchClock, MinutesAndSeconds) {
    // The minutes take a leading zero even when they already have two digits: 600 seconds are 10
    // minutes and read "010:00", while 80 are 1 minute and 20 seconds and read "01:20".
    const std::pair<double, const char*> cases[] = {{80, "01:20"}, {60, "01:00"}, {59, "00:59"}, {10, "00:10"},
                                                    {9, "00:09"},  {5, "00:05"},  {0, "00:00"},  {600, "010:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Timer::adjustFormat(seconds), text) << seconds;
}

TEST(CandyCatchClock, CountsDownAndStopsAtZeroAPauseMovesTheTicks) {
    gametest::GameRun run;
    auto clock = Timer::construct(3);
    int completed = 0;
    // The comma operator counts the event first and then hands back true as the listener's result.
    clock->addEventListener("onTimerComplete", [&](engine::Event&) { return ++completed, true; });
    EXPECT_EQ(clock->clockText()->mainText()->text(), "00:03");
    EXPECT_EQ(clock->clockText()->mainText()->fillColor(), engine::Color::rgb255(0xab, 0x3f, 0x38));
    clock->pause();  // before initialize: nothing
    clock->initialize();
    // The 10 ms over a full second let the first tick fall inside the advance: 3 - 1 leaves
    // "00:02".
    run.advance(1010);
    EXPECT_EQ(clock->clockText()->mainText()->text(), "00:02");
    clock->pause();
    // Longer than the whole three-second count, so a clock that ran on under the pause would be at
    // its end by now.
    run.advance(5000);
    EXPECT_EQ(clock->elapsed(), 1);
    clock->resume();
    run.advance(2000);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clock->clockText()->mainText()->text(), "00:00");
    // As long again as the full count: a tick that survived the end would raise `elapsed` past 3
    // or send the event a second time.
    run.advance(3000);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clock->elapsed(), 3);
}

TEST(CandyCatchUnicorn, EatsAndWaitsAgain) {
    gametest::GameRun run;
    auto face = Unicorn::construct();
    EXPECT_TRUE(face->waiting->isVisible);
    EXPECT_FALSE(face->eating->isVisible);
    EXPECT_DOUBLE_EQ(face->eating->width(), 108);
    face->eat();
    EXPECT_TRUE(face->eating->isVisible);
    EXPECT_FALSE(face->waiting->isVisible);
    // Nothing calls the waiting face back; it returns by itself within this time after `eat`.
    run.advance(1520);
    EXPECT_TRUE(face->waiting->isVisible);
    EXPECT_FALSE(face->eating->isVisible);
}

TEST(CandyCatchLives, ThreeLivesOneMarkerAndAScore) {
    gametest::GameRun run;
    auto plate = Lives::construct();
    EXPECT_DOUBLE_EQ(plate->marker->x, 92 - plate->marker->width() / 2 - 5);
    EXPECT_DOUBLE_EQ(plate->marker->y, 7);
    EXPECT_EQ(plate->score->mainText()->text(), "0");
    plate->updateScore(12);
    EXPECT_EQ(plate->score->mainText()->text(), "12");
    // Four losses for three lives: the fourth finds the count at 0 and must leave it there, not at
    // -1.
    const int expected[] = {2, 1, 0, 0};
    for (int count : expected) {
        plate->decrease();
        EXPECT_EQ(plate->getLivesCount(), count);
        // The one marker goes off with the first loss, while two lives are left, and stays off
        // through the others.
        EXPECT_TRUE(plate->marker->isOff());
        EXPECT_TRUE(plate->marker->empty->isVisible);
        EXPECT_FALSE(plate->marker->full->isVisible);
    }
}

}  // namespace
