// The star limits of the older care games, one row a game: the seconds up to which each gives
// three stars and two, checked at both sides of each limit.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/Washing/Washing.hpp"

namespace {

using Classes::old_games::StarLimits;

TEST(CareGamesStars, EachGameGivesThreeTwoOrOneStarsByItsSeconds) {
    struct Case {
        const char* game;
        StarLimits limits;
        int three, two;  // the last second of three stars, and of two
    };
    const Case cases[] = {
        {"Washing", Classes::old_games::Washing::kStarLimits, 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        EXPECT_EQ(c.limits.starsFor(0), 3);
        EXPECT_EQ(c.limits.starsFor(c.three), 3);
        EXPECT_EQ(c.limits.starsFor(c.three + 1), 2);
        EXPECT_EQ(c.limits.starsFor(c.two), 2);
        EXPECT_EQ(c.limits.starsFor(c.two + 1), 1);
    }
}

}  // namespace
