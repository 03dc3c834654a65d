// The ice cream in a real window: a mouse click on its card enters the game, showing its table,
// unicorn and bowl as the headless run of the same seed does before the first item comes; the
// items then move, and a click on the pause button holds them.
#include <gtest/gtest.h>

#include "game_window.hpp"

namespace {

using windowtest::GameWindow;
using windowtest::waitUntil;

TEST(IceCreamWindow, AClickOnTheCardEntersTheGameWhichPlaysAndPauses) {
    const auto card = GameWindow::placeOf("card-icecream");
    ASSERT_TRUE(card) << "no card-icecream on the menu's first page";
    GameWindow app(std::string(WINDOW_TEST_OUT) + "/IceCreamWindow");
    ASSERT_EQ(app.error(), "");
    const std::string menu = "wait 500\ntap-object landing-play\nwait 2000\n";
    const auto game = app.headless(menu + "tap-object card-icecream\nwait 1500\nscreenshot last.png\n", "game");
    ASSERT_TRUE(app.toTheMenu());
    app.click(*card);
    ASSERT_TRUE(app.shows(game, "ice-cream")) << "a click on the card enters the ice cream";
    EXPECT_TRUE(waitUntil([&] { return app.moves(); }, 30)) << "items come and glide";
    const auto pause = GameWindow::placeOf("btn-pause", "card-icecream");
    ASSERT_TRUE(pause);
    app.click(*pause);
    EXPECT_TRUE(waitUntil([&] { return !app.moves(); }, 30)) << "the pause dialog holds the game";
}

}  // namespace
