// The colour flip played from the menu to its completion dialog by taps alone, with a fixed seed
// and no tutorial hands: the card, every red cell of each grid tapped until the clock ends, three
// stars, and Home back to the menu on the card's page.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/Games/Color/Color.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/Color.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::Color::Color;
constexpr const char* kMenu = "Scenes.scene-main-menu";

class ColorFlipRunFixture : public ::testing::Test {
protected:
    ColorFlipRunFixture() : run({}, {{"seftecolor", "false"}, {"seftecandy", "false"}, {"sefte", "false"}}, 9, false) {}

    Color* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Color*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    gametest::GameRun run;
};

TEST_F(ColorFlipRunFixture, EveryRedCellTappedUntilTheClockEndsGivesThreeStarsAndHomeLeadsToPageOne) {
    ASSERT_TRUE(run.landingToCard("card-color"));
    ASSERT_EQ(run.current(), Scenes::Games::Color::kSceneName);
    ASSERT_NE(game(), nullptr);

    int grids = 0;
    while (!run.gameScene()->completedDialog()) {
        run.advance(900);  // every cell of the grid has popped in
        const auto cells = game()->grid()->cells();
        for (const auto& cell : cells)
            if (cell->color == Classes::Games::Color::kRed) {
                run.tap(*cell);
                run.advance(20);
            }
        run.advance(Color::kNextGridMs + 150);
        ++grids;
        ASSERT_LT(grids, 60) << "the clock should have ended the game";
    }
    EXPECT_GE(grids, 11);
    run.advance(3000);  // the dialog's buttons rise
    auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->stars(), 3);

    run.tap(*dialog->home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 1);
    EXPECT_EQ(ctx().G_LAST_SCENE, Scenes::Games::Color::kSceneName);
}

}  // namespace
