// The older games' bursts: the particles come a tick of 10 ms (once a frame) ten times, into a
// group of their own, in front when asked; removing that group stops the emission.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/StarBurst.hpp"
#include "games/game_fixture.hpp"

namespace {

using namespace Classes::old_games;

TEST(StarBursts, TenTicksOfParticlesIntoAGroupOfTheirOwnAndNoMoreOnceItIsRemoved) {
    gametest::GameRun run;
    auto game = std::make_shared<engine::Group>();
    engine::placeNew(game, nullptr);
    auto below = std::make_shared<engine::Group>();
    engine::placeNew(below, game.get());
    const StarBurst::Burst hearts{.picture = "Assets/Images/Games/common/heart.png", .size = 30, .perTick = 2};
    auto group = StarBurst::emit(*game, 100, 100, hearts);
    EXPECT_EQ(group->parent(), game.get());
    EXPECT_EQ(game->indexOf(group.get()), 2) << "added last";
    run.advance(400);
    EXPECT_EQ(group->numChildren(), 20) << "two a tick, ten ticks";

    StarBurst::Burst stars = hearts;
    stars.inFront = true;
    auto second = StarBurst::emit(*below, 0, 0, stars);
    EXPECT_EQ(below->indexOf(second.get()), below->numChildren());
    run.advance(35);
    const int made = second->numChildren();
    EXPECT_GT(made, 0);
    second->removeSelf();
    run.advance(400);
    EXPECT_LE(second->numChildren(), made) << "its timer went with it: nothing more is thrown into it";
}

}  // namespace
