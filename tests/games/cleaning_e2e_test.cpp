// The pony washing played from the landing screen by touches alone, with a fixed seed: play,
// page 3, the washing card, each stage held through (the second with the back key pressed while
// the sponge is held: the pony goes on being cleaned under the pause dialog), three stars, Home
// back to page 3; then Replay and a second game.
#include <gtest/gtest.h>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/DialogParts.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "games/cleaning_fixture.hpp"

namespace {

using namespace Classes::Games::Cleaning;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr int kWashingPage = 3;

class CleaningRunFixture : public ::testing::Test {
protected:
    CleaningRunFixture() : c(gametest::Screen{}, 21) {}

    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void fromTheMenuToTheGame() {
        ASSERT_EQ(c.run.current(), kMenu);
        if (slider().currentPage() != kWashingPage) {
            c.run.tap(*slider().dot(kWashingPage));
            c.run.advance(700);
        }
        ASSERT_EQ(slider().currentPage(), kWashingPage);
        ASSERT_TRUE(c.run.driver.tapObject("card-washing"));
        c.run.advance(1000);
        ASSERT_EQ(c.run.current(), Scenes::Games::Cleaning::kSceneName);
        ASSERT_NE(c.game(), nullptr);
    }

    // The sponge held with the pause dialog open over it: stains go on turning into foam.
    void spongeUnderThePauseDialog() {
        ASSERT_EQ(c.game()->stage(), 2);
        const Tool& t = *c.game()->tool();
        const engine::Vec2 start{t.x, t.y};
        c.run.driver.press(start.x, start.y);
        c.run.advance(20);
        const engine::Vec2 at = c.overThePony();
        c.run.driver.move(at.x, at.y);
        c.run.advance(500);
        c.run.driver.back();
        ASSERT_NE(c.run.gameScene()->pauseDialog(), nullptr);
        const int before = c.game()->pony()->stains().left;
        c.run.advance(4100);
        EXPECT_LT(c.game()->pony()->stains().left, before) << "the game runs on under the dialog";
        c.run.driver.release(at.x, at.y);
        EXPECT_FALSE(c.game()->tool()->isGrabbed());
        c.run.advance(1500);
        auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(c.run.gameScene()->pauseDialog());
        ASSERT_NE(modal, nullptr);
        c.run.tap(*modal->button("Resume"));
        c.run.advance(600);
        EXPECT_EQ(c.run.gameScene()->pauseDialog(), nullptr);
        c.playStage(2);
    }

    void playTheWholeGame(bool withPause) {
        for (int s = 1; s <= 4; ++s) {
            if (s == 2 && withPause) spongeUnderThePauseDialog();
            else c.playStage(s);
            if (::testing::Test::HasFatalFailure()) return;
            c.run.advance(Cleaning::kVanishMs + 100);
        }
    }

    Classes::Games::CompletedDialog::Dialog* dialogWhenShown() {
        c.run.advance(7200 + 3000);
        return dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(c.run.gameScene()->completedDialog());
    }

    cleaningtest::CleaningRun c;
};

TEST_F(CleaningRunFixture, PlayedToTheEndHomeToPageThreeThenReplayed) {
    fromTheMenuToTheGame();
    playTheWholeGame(true);
    auto* dialog = dialogWhenShown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->stars(), 3);
    EXPECT_EQ(c.run.plays("appear.mp3"), 4);
    EXPECT_GE(c.run.plays("vanish.mp3"), 4);
    EXPECT_EQ(c.run.plays("aplauz.mp3"), 1);
    EXPECT_FALSE(c.looping("wind.wav") || c.looping("rain.wav") || c.looping("sun.wav") || c.looping("sponge-loop.mp3"));

    c.run.tap(*dialog->home);
    c.run.advance(1000);
    EXPECT_EQ(c.run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), kWashingPage);

    fromTheMenuToTheGame();
    playTheWholeGame(false);
    dialog = dialogWhenShown();
    ASSERT_NE(dialog, nullptr);
    const auto first = c.game()->self();
    c.run.tap(*dialog->replay);
    c.run.advance(1500);
    ASSERT_EQ(c.run.current(), Scenes::Games::Cleaning::kSceneName);
    ASSERT_NE(c.game(), nullptr);
    EXPECT_NE(c.game(), first.get());
    EXPECT_EQ(c.game()->stage(), 1);
    EXPECT_EQ(c.game()->pony()->leaves().left, Pony::kLeaves);
    c.run.advance(500);
    c.playStage(1);
}

// Back twice with a finger on the tool: the game is left, and its loop goes with it.
TEST_F(CleaningRunFixture, LeavingWithAToolHeldSilencesItsLoop) {
    fromTheMenuToTheGame();
    const Tool& t = *c.game()->tool();
    c.run.driver.press(t.x, t.y);
    c.run.advance(100);
    EXPECT_TRUE(c.looping("wind.wav"));
    c.run.driver.back();
    c.run.advance(1500);
    c.run.driver.back();
    c.run.advance(1500);
    EXPECT_EQ(c.run.current(), kMenu);
    EXPECT_FALSE(c.looping("wind.wav"));
    c.run.driver.release(10, 10);
}

}  // namespace
