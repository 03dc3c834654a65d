// The tower climb played from the landing screen by touches alone, with a fixed seed: play, the
// menu's page 2, the card, 34 presses each on the side of the platform marked next, the dialog
// with three stars and Home back to page 2; a climb with one miss gives two stars, then Replay
// starts a fresh climb.
#include <gtest/gtest.h>

#include "Classes/Games/JumpUp/Jumping.hpp"
#include "Scenes/Games/JumpUp.hpp"
#include "games/card_road.hpp"

namespace {

using Classes::Games::JumpUp::Jumping;
using Side = Jumping::Side;
constexpr const char* kMenu = "Scenes.scene-main-menu";

class TowerClimbRunFixture : public ::testing::Test {
protected:
    TowerClimbRunFixture() : run({}, gametest::GameRun::defaultPrefs(), 23, false) {}

    Jumping* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Jumping*>(scene->game()) : nullptr;
    }
    void fromTheLandingToTheGame() {
        ASSERT_NO_FATAL_FAILURE(gametest::enterByCard(run, 2, "card-jumpup", Scenes::Games::JumpUp::kSceneName));
        ASSERT_NE(game(), nullptr);
    }

    // The side of the marker the tower tinted red for the next platform.
    Side markedSide() {
        const auto& tower = *game()->tower();
        const auto* marker = tower.nextNode()->marker(tower.nextPlatform());
        const engine::Bounds b = marker->contentBounds();
        return (b.xMin + b.xMax) / 2 > run.rt.content().width / 2 ? Side::Right : Side::Left;
    }

    // 34 presses on the marked side, the first `misses` on the other, each on the arrow's picture.
    void climb(int misses) {
        for (int k = 1; k <= 34; ++k) {
            const Side marked = markedSide();
            const bool miss = k <= misses;
            const Side side = miss ? (marked == Side::Left ? Side::Right : Side::Left) : marked;
            run.tap(*game()->arrow(side)->off);
            run.advance(miss ? 4200 : 600);
        }
    }

    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(2000 + 4500 + 100);
        auto* dialog = gametest::completedDialog(run);
        EXPECT_NE(dialog, nullptr);
        run.advance(3000);  // the buttons rise
        return *dialog;
    }

    gametest::GameRun run;
};

TEST_F(TowerClimbRunFixture, ClimbedWithoutAMissAndHomeToPageTwo) {
    fromTheLandingToTheGame();
    climb(0);
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(dialog.stars(), 3);
    EXPECT_EQ(game()->misses(), 0);
    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(gametest::menuSlider().currentPage(), 2);
}

TEST_F(TowerClimbRunFixture, OneMissGivesTwoStarsAndReplayStartsAFreshClimb) {
    fromTheLandingToTheGame();
    climb(1);
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(dialog.stars(), 2);
    const auto first = game()->self();
    run.tap(*dialog.replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), Scenes::Games::JumpUp::kSceneName);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), first.get());
    EXPECT_EQ(game()->pressCount(), 1);
    EXPECT_EQ(run.gameScene()->completedDialog(), nullptr);
    const Side marked = markedSide();
    run.tap(*game()->arrow(marked)->off);
    run.advance(600);
    EXPECT_EQ(game()->pressCount(), 2);
    EXPECT_EQ(game()->misses(), 0);
}

}  // namespace
