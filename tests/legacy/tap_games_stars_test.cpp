// The star limits of the older tap games, one row a game: the seconds up to the first limit give
// three stars, up to the second two, more one.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/Counting/Counting.hpp"
#include "Classes/_____OLD___Games/Jumping/Jumping.hpp"
#include "Classes/_____OLD___Games/Memory/Memory.hpp"
#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"
#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"

namespace {

using Classes::old_games::StarLimits;

struct Case {
    const char* game;
    StarLimits limits;
    int three, two;  // the limits the game's rules give
};

const Case cases[] = {
    {"Counting", Classes::old_games::Counting::Counting::kStars, 80, 110},
    {"Memory", Classes::old_games::Memory::Memory::kStars, 60, 90},
    {"Jumping", Classes::old_games::Jumping::Jumping::kStars, 90, 120},
    {"TapDino", Classes::old_games::TapDino::kStarLimits, 90, 120},
    {"TapFly", Classes::old_games::TapFly::kStarLimits, 60, 90},
};

TEST(TapGamesStars, EachGameGivesThreeTwoAndOneStarsAtItsOwnLimits) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        EXPECT_EQ(c.limits.starsFor(0), 3);
        EXPECT_EQ(c.limits.starsFor(c.three), 3);
        EXPECT_EQ(c.limits.starsFor(c.three + 1), 2);
        EXPECT_EQ(c.limits.starsFor(c.two), 2);
        EXPECT_EQ(c.limits.starsFor(c.two + 1), 1);
        EXPECT_EQ(c.limits.starsFor(10 * c.two), 1);
    }
}

}  // namespace
