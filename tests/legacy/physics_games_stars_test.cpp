// One table of the three older physics games' star limits: the bubbles game counts whole
// seconds (60 or fewer give 3, up to 90 give 2); the ball throw and the race round their
// milliseconds halves up and give 3 below 70, 2 below 90 (the ball throw) or 80 (the race).
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/BallThrow/BallThrow.hpp"
#include "Classes/_____OLD___Games/Bubbles/Bubbles.hpp"
#include "Classes/_____OLD___Games/Racing/Racing.hpp"

namespace {

namespace old = Classes::old_games;

TEST(OlderPhysicsGamesStars, OneTableOfLimits) {
    struct Case {
        const char* game;
        double ms;
        int stars;
    };
    const Case cases[] = {
        {"bubbles", 60000, 3},    {"bubbles", 61000, 2},    {"bubbles", 90000, 2},    {"bubbles", 91000, 1},
        {"ball-throw", 69400, 3}, {"ball-throw", 69500, 2}, {"ball-throw", 89400, 2}, {"ball-throw", 89500, 1},
        {"racing", 69400, 3},     {"racing", 69500, 2},     {"racing", 79400, 2},     {"racing", 79500, 1},
    };
    for (const Case& c : cases) {
        const std::string game = c.game;
        int stars = 0;
        if (game == "bubbles") stars = old::Bubbles::kStars.starsFor(static_cast<int>(c.ms / 1000));
        if (game == "ball-throw") stars = old::BallThrow::kStars.starsFor(old::BallThrow::BallThrow::secondsOf(c.ms));
        if (game == "racing") stars = old::Racing::kStars.starsFor(old::Racing::Racing::secondsOf(c.ms));
        EXPECT_EQ(stars, c.stars) << c.game << " at " << c.ms << " ms";
    }
}

}  // namespace
