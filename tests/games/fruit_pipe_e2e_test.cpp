// The fruit pipe played from the menu to its completion dialog by taps alone, with a fixed seed:
// the card, each waiting fruit fed by a tap on its colour's monster, three stars 3000 ms after
// the last feeding, Home back to the card's page; then Replay with fruits 1 to 10 left to be
// knocked out, which gives two stars. Also the stale stars of a pause just after the last feeding.
#include <gtest/gtest.h>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/FruitTube/Fruit.hpp"
#include "Classes/Games/FruitTube/Pipe.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::FruitTube::Pipe;
constexpr const char* kScene = "Scenes.Games.FruitTube";
constexpr const char* kMenu = "Scenes.scene-main-menu";

engine::Value quietPrefs() {
    engine::Value p = gametest::GameRun::defaultPrefs();
    p["seftetune"] = "false";
    return p;
}

class FruitPipeRunFixture : public ::testing::Test {
protected:
    FruitPipeRunFixture() : run({}, quietPrefs(), 13) {}

    Pipe* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Pipe*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void listenForTheEnd() {
        game()->addEventListener("onGameOver", [this](engine::Event& e) {
            endAt = run.rt.now();
            endStars = e["stars"].get<int>();
            return false;
        });
    }

    void fromTheMenuToTheGame() {
        ASSERT_EQ(run.current(), kMenu);
        if (slider().currentPage() != 1) {
            run.tap(*slider().dot(1));
            run.advance(700);
        }
        ASSERT_TRUE(run.driver.tapObject("card-feeding"));
        run.advance(600);
        ASSERT_EQ(run.current(), kScene);
        ASSERT_NE(game(), nullptr);
        listenForTheEnd();
    }

    // Feeds every fruit above `leftOut` as soon as it waits at the flap, until the game ends;
    // the time of the last feeding.
    double play(int leftOut = 0) {
        for (int i = 0; i < 200 * 60 && endAt < 0; ++i) {
            run.advance(20);
            auto first = game()->spawner()->getFirstFruit();
            if (!first || !first->hasFinished || first->index <= leftOut) continue;
            run.tap(*game()->monsters()->monster(first->color));
            lastFeeding = run.rt.now();
        }
        return lastFeeding;
    }

    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(4000);
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
        EXPECT_NE(dialog, nullptr);
        run.advance(3000);
        return *dialog;
    }

    gametest::GameRun run;
    double endAt = -1, lastFeeding = -1;
    int endStars = -1;
};

TEST_F(FruitPipeRunFixture, EveryFruitFedGivesThreeStarsAndHomeLeadsToTheCardsPage) {
    fromTheMenuToTheGame();
    play();
    EXPECT_EQ(game()->eaten(), 30);
    ASSERT_GE(endAt, 0);
    EXPECT_NEAR(endAt - lastFeeding, 3000, 40);
    EXPECT_EQ(endStars, 3);
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(dialog.stars(), 3);
    EXPECT_EQ(run.plays("egg-coming.mp3"), 30);

    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 1);
}

TEST_F(FruitPipeRunFixture, ReplayedWithTheFirstTenLostGivesTwoStars) {
    fromTheMenuToTheGame();
    play();
    auto& dialog = dialogWhenShown();
    run.tap(*dialog.replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), kScene);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->created(), 0);
    endAt = -1;
    listenForTheEnd();
    play(10);
    EXPECT_EQ(game()->eaten(), 20);
    EXPECT_EQ(game()->finished(), 30);
    EXPECT_EQ(endStars, 2);
    EXPECT_EQ(dialogWhenShown().stars(), 2);
}

// Fruits 1 to 9 lost, 10 to 30 fed: the last feeding makes 21 eaten, three stars; a pause from
// 200 ms after it holds its star update past the end, which sends the two stars of 20.
TEST_F(FruitPipeRunFixture, APauseJustAfterTheLastFeedingLeavesTheStarsOfTheOneBefore) {
    fromTheMenuToTheGame();
    for (int i = 0; i < 200 * 60; ++i) {
        run.advance(20);
        auto first = game()->spawner()->getFirstFruit();
        if (first && first->hasFinished && first->index > 9) {
            run.tap(*game()->monsters()->monster(first->color));
            if (first->index == 30) break;
        }
    }
    ASSERT_EQ(game()->eaten(), 21);
    run.advance(200);
    game()->pause();
    run.advance(3000);
    EXPECT_EQ(endStars, 2);
    EXPECT_EQ(Pipe::starsFor(game()->eaten()), 3);
}

}  // namespace
