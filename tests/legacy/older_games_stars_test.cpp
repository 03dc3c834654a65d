// The star limits of the older games that count whole seconds, one row a game: the seconds up
// to which each gives three stars and two, checked at both edges of each limit against the
// limits the game itself uses. (The physics games round milliseconds first: their own table.)
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/CardsMatch/CardsMatch.hpp"
#include "Classes/_____OLD___Games/Counting/Counting.hpp"
#include "Classes/_____OLD___Games/DressUp/DressUp.hpp"
#include "Classes/_____OLD___Games/Falling/Falling.hpp"
#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"
#include "Classes/_____OLD___Games/Jumping/Jumping.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/Memory/Memory.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/ShapeMatch.hpp"
#include "Classes/_____OLD___Games/SortColors/SortColors.hpp"
#include "Classes/_____OLD___Games/SortHabitat/SortHabitat.hpp"
#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"
#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"
#include "Classes/_____OLD___Games/Washing/Washing.hpp"

namespace {

namespace old = Classes::old_games;

struct Row {
    const char* game;
    old::StarLimits limits;  // as the game has them
    int three, two;          // the last second of three stars, and of two, by its rules
};

const Row kRows[] = {
    {"counting", old::Counting::Counting::kStars, 80, 110},
    {"memory", old::Memory::Memory::kStars, 60, 90},
    {"stepping stones", old::Jumping::Jumping::kStars, 90, 120},
    {"tap the dinosaur", old::TapDino::kStarLimits, 90, 120},
    {"tap the fly", old::TapFly::kStarLimits, 60, 90},
    {"cards", old::CardsMatch::kStars, 90, 120},
    {"dress-up", old::DressUp::kStars, 60, 90},
    {"shapes", old::ShapeMatch::kStars, 70, 100},
    {"colours", old::SortColors::kStars, 70, 100},
    {"habitats", old::SortHabitat::kStars, 90, 120},
    {"feeding", old::Feeding::kStars, 65, 95},
    {"falling food", old::Falling::kStars, 60, 90},
    {"washing", old::Washing::kStarLimits, 30, 60},
};

TEST(OlderGamesStars, EachGameGivesThreeTwoAndOneStarsAtItsOwnLimits) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.game);
        const struct { int seconds, stars; } edges[] = {
            {0, 3}, {r.three, 3}, {r.three + 1, 2}, {r.two, 2}, {r.two + 1, 1}, {10 * r.two, 1}};
        for (const auto& e : edges) EXPECT_EQ(r.limits.starsFor(e.seconds), e.stars) << e.seconds << " s";
    }
}

}  // namespace
