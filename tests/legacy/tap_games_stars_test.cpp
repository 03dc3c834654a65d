// The older tap games' star limits, one row a game: the seconds up to which a game gives three
// stars and two, each checked at its edges against the limits the game itself uses.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"
#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"

namespace {

using Classes::old_games::StarLimits;

struct Row {
    const char* game;
    StarLimits used;  // the game's own
    int three, two;   // what its rules say
};

const Row kRows[] = {
    {"TapDino", Classes::old_games::TapDino::kStarLimits, 90, 120},
    {"TapFly", Classes::old_games::TapFly::kStarLimits, 60, 90},
};

TEST(TapGamesStars, EachGameGivesItsStarsBySecondsAtTheEdges) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.game);
        EXPECT_EQ(r.used.three, r.three);
        EXPECT_EQ(r.used.two, r.two);
        const struct { int seconds, stars; } edges[] = {
            {0, 3}, {r.three, 3}, {r.three + 1, 2}, {r.two, 2}, {r.two + 1, 1}, {10 * r.two, 1}};
        for (const auto& e : edges) EXPECT_EQ(r.used.starsFor(e.seconds), e.stars) << e.seconds << " s";
    }
}

}  // namespace
