// The stepping stones played from the landing screen by touches alone, with a fixed seed: play,
// the menu's page 2, the card, then one stone when the next entry is a stone and two when it is
// a gap, the dialog with three stars and Home back to page 2; a game with one fall gives two.
#include <gtest/gtest.h>

#include "Classes/Games/Jumping/Jumping.hpp"
#include "Scenes/Games/Jump.hpp"
#include "games/card_road.hpp"

namespace {

using Classes::Games::Jumping::Jumping;
using Hop = Jumping::Hop;
constexpr const char* kMenu = "Scenes.scene-main-menu";

class SteppingStonesRunFixture : public ::testing::Test {
protected:
    SteppingStonesRunFixture() : run({}, gametest::GameRun::defaultPrefs(), 29, false) {}

    Jumping* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Jumping*>(scene->game()) : nullptr;
    }
    void fromTheLandingToTheGame() {
        ASSERT_NO_FATAL_FAILURE(gametest::enterByCard(run, 2, "card-jumping", Scenes::Games::Jump::kSceneName));
        ASSERT_NE(game(), nullptr);
    }

    // Reads the next entry off the row: a stone there takes one hop, a gap two; with `falls`,
    // the first groups' last stones take a hop of one into the water. Each hop is a tap on the
    // button's picture, the next when the unicorn can hop again.
    void hopToTheEnd(int falls) {
        for (int i = 0; i < 300 && !game()->isFinished(); ++i) {
            const auto& row = *game()->row();
            const bool stoneNext = row.stoneAt(row.index() + 1) != nullptr;
            const bool fall = !stoneNext && falls > 0;
            if (fall) --falls;
            const Hop hop = stoneNext || fall ? Hop::One : Hop::Two;
            run.tap(*game()->button(hop)->child(1));
            run.advance(fall ? 1800 : hop == Hop::One ? 400 : 700);
        }
        ASSERT_TRUE(game()->isFinished());
    }

    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(4300);
        auto* dialog = gametest::completedDialog(run);
        EXPECT_NE(dialog, nullptr);
        run.advance(3000);
        return *dialog;
    }

    gametest::GameRun run;
};

TEST_F(SteppingStonesRunFixture, HoppedWithoutAFallAndHomeToPageTwo) {
    fromTheLandingToTheGame();
    hopToTheEnd(0);
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(dialog.stars(), 3);
    EXPECT_EQ(game()->falls(), 0);
    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(gametest::menuSlider().currentPage(), 2);
}

TEST_F(SteppingStonesRunFixture, OneFallGivesTwoStars) {
    fromTheLandingToTheGame();
    hopToTheEnd(1);
    EXPECT_EQ(dialogWhenShown().stars(), 2);
    EXPECT_EQ(game()->falls(), 1);
}

}  // namespace
