// The fruit slicing played from the menu to its completion dialog by touches alone, with a fixed
// seed: page 2, the card, every fruit cut (touch began on it, moved 20, ended) until the clock
// ends at 80 s, three stars, Home back to page 2; then Replay with no input: three misses and
// one star.
#include <gtest/gtest.h>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/FruitNinja/Fruit.hpp"
#include "Classes/Games/FruitNinja/Ninja.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::FruitNinja::Fruit;
using Classes::Games::FruitNinja::Ninja;
constexpr const char* kScene = "Scenes.Games.FruitNinja";
constexpr const char* kMenu = "Scenes.scene-main-menu";

engine::Value quietPrefs() {
    engine::Value p = gametest::GameRun::defaultPrefs();
    p["sefteninja"] = "false";
    return p;
}

class FruitSlicingRunFixture : public ::testing::Test {
protected:
    FruitSlicingRunFixture() : run({}, quietPrefs(), 17) {}

    Ninja* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Ninja*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void listenForTheEnd() {
        endAt = -1;
        game()->addEventListener("onGameEnd", [this](engine::Event& e) {
            endAt = run.rt.now();
            endStars = e["stars"].get<int>();
            missesAtEnd = run.plays("miss1.mp3");
            return false;
        });
    }

    void fromTheMenuToTheGame() {
        ASSERT_EQ(run.current(), kMenu);
        run.tap(*slider().dot(2));
        run.advance(700);
        ASSERT_EQ(slider().currentPage(), 2);
        ASSERT_TRUE(run.driver.tapObject("card-ninja"));
        run.advance(600);
        ASSERT_EQ(run.current(), kScene);
        ASSERT_NE(game(), nullptr);
        listenForTheEnd();
    }

    // Cuts each fruit whose centre is on the screen below the pause button; the number of cuts.
    int cutEverything() {
        int cuts = 0;
        const double H = run.rt.content().height;
        for (int i = 0; i < 90 * 50 && endAt < 0; ++i) {
            run.advance(20);
            for (const auto& child : game()->children()) {
                auto* f = dynamic_cast<Fruit*>(child.get());
                if (!f || f->isCut() || f->cutStart() || f->y < 200 || f->y > H - 5) continue;
                run.driver.press(f->x, f->y);
                run.driver.move(f->x + 20, f->y);
                run.driver.release(f->x + 20, f->y);
                ++cuts;
                break;  // the children change as the fruit is touched: look again next frame
            }
        }
        return cuts;
    }

    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(1000);
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
        EXPECT_NE(dialog, nullptr);
        run.advance(3000);
        return *dialog;
    }

    gametest::GameRun run;
    double endAt = -1;
    int endStars = -1, missesAtEnd = -1;
};

TEST_F(FruitSlicingRunFixture, EveryFruitCutUntilTheClockEndsGivesThreeStarsAndHomeLeadsToPageTwo) {
    fromTheMenuToTheGame();
    const double start = run.rt.now();
    const int cuts = cutEverything();
    ASSERT_GE(endAt, 0);
    EXPECT_NEAR(endAt - start, 80000, 1100);
    EXPECT_GT(cuts, 30);
    EXPECT_EQ(run.plays("miss1.mp3"), 0);
    EXPECT_EQ(run.plays("splatter1.mp3"), cuts);
    EXPECT_EQ(endStars, 3);
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(dialog.stars(), 3);
    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 2);
}

TEST_F(FruitSlicingRunFixture, ReplayedWithNoInputThreeMissesGiveOneStar) {
    fromTheMenuToTheGame();
    cutEverything();
    auto& dialog = dialogWhenShown();
    run.tap(*dialog.replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), kScene);
    ASSERT_NE(game(), nullptr);
    listenForTheEnd();
    const double replayedAt = run.rt.now();
    const int misses = run.plays("miss1.mp3");
    for (int i = 0; i < 90 * 50 && endAt < 0; ++i) run.advance(20);
    // The third heart ends the game once its loss has been shown, long before the clock; more
    // fruits may land meanwhile, and the scene's pause before the dialog then holds them all.
    EXPECT_GE(missesAtEnd - misses, 3);
    EXPECT_LT(endAt - replayedAt, 60000);
    EXPECT_EQ(run.plays("miss1.mp3"), missesAtEnd);
    EXPECT_EQ(endStars, 1);
    EXPECT_EQ(dialogWhenShown().stars(), 1);
}

}  // namespace
