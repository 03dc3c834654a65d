// The star limits of the older drag-and-drop games: the seconds at each edge and the stars they
// give.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/CardsMatch/CardsMatch.hpp"
#include "Classes/_____OLD___Games/DressUp/DressUp.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/ShapeMatch.hpp"
#include "Classes/_____OLD___Games/SortColors/SortColors.hpp"
#include "Classes/_____OLD___Games/SortHabitat/SortHabitat.hpp"

namespace {

using Classes::old_games::StarLimits;

// Two limits split the seconds of a game into three, two or one star, and a limit still belongs to
// the better side: cards give 3 stars at 90 s and 2 at 91 s, then 2 at 120 s and 1 at 121 s. The
// table holds four rows for each game, a limit and the second after it, twice. A change to a
// game's limits has to be carried into its four rows here.
TEST(DragGamesStars, EachGameGivesItsStarsAtItsEdges) {
    const struct {
        const char* game;
        StarLimits limits;
        int seconds, stars;
    } cases[] = {
        {"cards", Classes::old_games::CardsMatch::kStars, 90, 3},
        {"cards", Classes::old_games::CardsMatch::kStars, 91, 2},
        {"cards", Classes::old_games::CardsMatch::kStars, 120, 2},
        {"cards", Classes::old_games::CardsMatch::kStars, 121, 1},
        {"dress-up", Classes::old_games::DressUp::kStars, 60, 3},
        {"dress-up", Classes::old_games::DressUp::kStars, 61, 2},
        {"dress-up", Classes::old_games::DressUp::kStars, 90, 2},
        {"dress-up", Classes::old_games::DressUp::kStars, 91, 1},
        {"shapes", Classes::old_games::ShapeMatch::kStars, 70, 3},
        {"shapes", Classes::old_games::ShapeMatch::kStars, 71, 2},
        {"shapes", Classes::old_games::ShapeMatch::kStars, 100, 2},
        {"shapes", Classes::old_games::ShapeMatch::kStars, 101, 1},
        {"colours", Classes::old_games::SortColors::kStars, 70, 3},
        {"colours", Classes::old_games::SortColors::kStars, 71, 2},
        {"colours", Classes::old_games::SortColors::kStars, 100, 2},
        {"colours", Classes::old_games::SortColors::kStars, 101, 1},
        {"habitats", Classes::old_games::SortHabitat::kStars, 90, 3},
        {"habitats", Classes::old_games::SortHabitat::kStars, 91, 2},
        {"habitats", Classes::old_games::SortHabitat::kStars, 120, 2},
        {"habitats", Classes::old_games::SortHabitat::kStars, 121, 1},
    };
    // EXPECT rather than ASSERT lets the loop go on past a failed row, so one run shows every edge
    // that moved, named by its game and seconds.
    for (const auto& c : cases)
        EXPECT_EQ(c.limits.starsFor(c.seconds), c.stars) << c.game << " at " << c.seconds << " s";
}

}  // namespace
