// The star limits of the older care games, one row a game: the limits each game uses, checked
// against the seconds the game must reward, at both edges of each limit.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/Falling/Falling.hpp"
#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Washing/Washing.hpp"

namespace {

using Classes::old_games::StarLimits;

struct StarRow {
    const char* game;
    StarLimits limits;  // as the game has them
    int threeUpTo, twoUpTo;
};

const StarRow kRows[] = {
    {"Feeding", Classes::old_games::Feeding::kStars, 65, 95},
    {"Falling", Classes::old_games::Falling::kStars, 60, 90},
    {"Washing", Classes::old_games::Washing::kStarLimits, 30, 60},
};

TEST(CareGamesStars, EachGameGivesItsStarsByTheSecondsPlayed) {
    for (const StarRow& row : kRows) {
        SCOPED_TRACE(row.game);
        EXPECT_EQ(row.limits.starsFor(0), 3);
        EXPECT_EQ(row.limits.starsFor(row.threeUpTo), 3);
        EXPECT_EQ(row.limits.starsFor(row.threeUpTo + 1), 2);
        EXPECT_EQ(row.limits.starsFor(row.twoUpTo), 2);
        EXPECT_EQ(row.limits.starsFor(row.twoUpTo + 1), 1);
    }
}

}  // namespace
