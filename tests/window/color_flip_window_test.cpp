// The colour flip in a real window: a mouse click on its card enters the game, showing what the
// headless run of the same seed shows, and a click on a cell of the first grid solves it.
#include <gtest/gtest.h>

#include "game_window.hpp"

namespace {

using windowtest::GameWindow;
using windowtest::waitUntil;

constexpr const char* kToTheGame = "wait 500\ntap-object landing-play\nwait 2000\ntap-object card-color\nwait 7000\n";

TEST(ColorFlipWindow, AClickOnTheCardEntersTheGameAndAClickOnACellPlaysIt) {
    const auto card = GameWindow::placeOf("card-color");
    ASSERT_TRUE(card) << "no card-color on the menu's first page";
    const double s = GameWindow::scale();
    // The first grid has two cells side by side or one above the other: this point lies on the
    // first in both shapes and both drawings.
    const double W = GameWindow::kScreenW / s, H = GameWindow::kScreenH / s;
    const int cellX = static_cast<int>((W / 2 - 20) * s), cellY = static_cast<int>((H / 2 - 25) * s);
    // The clock counts real seconds in the window: left out of the comparisons.
    const windowtest::Rect clock{0, static_cast<int>(GameWindow::kScreenH * 0.85), static_cast<int>(GameWindow::kScreenW * 0.3),
                                 static_cast<int>(GameWindow::kScreenH * 0.15)};

    GameWindow app(std::string(WINDOW_TEST_OUT) + "/ColorFlipWindow");
    ASSERT_EQ(app.error(), "");
    const auto game = app.headless(std::string(kToTheGame) + "screenshot last.png\n", "game");
    const auto played = app.headless(std::string(kToTheGame) + "tap " + std::to_string(cellX / s) + " " +
                                         std::to_string(cellY / s) + "\nwait 3000\nscreenshot last.png\n",
                                     "played");
    ASSERT_TRUE(app.toTheMenu());
    app.click(*card);
    ASSERT_TRUE(app.shows(game, "colour-flip", clock)) << "a click on the card enters the colour flip";
    app.click(cellX, cellY);
    EXPECT_TRUE(app.shows(played, "colour-flip-played", clock)) << "a click on a cell solves the first grid";
}

}  // namespace
