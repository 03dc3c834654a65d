// The menu under quick and sloppy hands: cards tapped while the menu is still sliding in, drags
// lifted over the header, and slow drags across the cards that must never count as taps.
#include <algorithm>

#include "Classes/GameConfig.hpp"
#include "Classes/Menues/MainMenu.hpp"
#include "main.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;
using Classes::Menues::MainMenu::MenuGroup;

MenuGroup& menuOf(AppStart& app) {
    auto* menu = static_cast<MenuGroup*>(app.driver.findObject("main-menu"));
    EXPECT_NE(menu, nullptr);
    return *menu;
}

// The card of the current page that shows most on the screen, and the middle of what shows.
struct VisibleCard {
    const Classes::Menues::MainMenu::Card* card = nullptr;
    engine::Vec2 at;
};

VisibleCard mostVisibleCard(AppStart& app) {
    MenuGroup& menu = menuOf(app);
    VisibleCard best;
    double widest = 0;
    const int first = (app.slider()->currentPage() - 1) * Classes::Menues::MainMenu::kCardsPerPage + 1;
    for (int row = first; row < first + Classes::Menues::MainMenu::kCardsPerPage; ++row) {
        const engine::Bounds b = menu.card(row)->contentBounds();
        const double left = std::max(b.xMin, 0.0), right = std::min(b.xMax, app.W());
        if (right - left <= widest) continue;
        widest = right - left;
        best = {menu.card(row), {(left + right) / 2, (b.yMin + b.yMax) / 2}};
    }
    return best;
}

bool isWholePage(AppStart& app) {
    return std::fabs(app.slider()->row()->x + app.W() * (app.slider()->currentPage() - 1)) < 1e-6;
}

// A tap on a card while the menu is still coming in does nothing at all: no sound, no banner,
// no game; once the menu is settled its banner slot is hidden, and a tap then opens the game.
TEST(QuickHands, ACardTappedWhileTheMenuComesInDoesNothing) {
    enum class Way { LandingPlay, HomeFromAGame };
    for (const Way way : {Way::LandingPlay, Way::HomeFromAGame}) {
        for (const double ms : {50.0, 150.0, 350.0}) {
            SCOPED_TRACE(std::string(way == Way::LandingPlay ? "play" : "Home") + " + " + std::to_string(ms));
            TempFolder data;
            AppStart app(data.path());
            registerStandInGames(app.scenes());
            if (way == Way::LandingPlay) {
                const auto play = app.driver.centreOf("landing-play");
                ASSERT_TRUE(play);
                app.driver.press(play->x, play->y);
                app.driver.release(play->x, play->y);
            } else {
                app.tapAndSettle("landing-play", 600);
                app.tapAndSettle("card-color");
                ASSERT_EQ(app.current(), "Scenes.Games.Color");
                app.driver.keyDown();
                app.driver.keyUp();  // the pause dialog
                app.driver.keyDown();
                app.driver.keyUp();  // its Home
            }
            ASSERT_EQ(app.current(), kMenu);
            ASSERT_TRUE(app.scenes().isChanging());
            const auto lastScene = ctx().G_LAST_SCENE;
            app.clearSoundLog();
            app.plugin()->calls.clear();

            app.driver.advance(ms);
            const VisibleCard target = mostVisibleCard(app);
            ASSERT_NE(target.card, nullptr) << "some card shows";
            app.driver.press(target.at.x, target.at.y);
            app.driver.advance(1);
            ASSERT_TRUE(app.scenes().isChanging()) << "the tap ends while the menu still comes in";
            app.driver.release(target.at.x, target.at.y);
            EXPECT_EQ(app.plays(kButtonSound), 0);
            EXPECT_EQ(ctx().G_LAST_SCENE, lastScene);
            EXPECT_EQ(std::count(app.plugin()->calls.begin(), app.plugin()->calls.end(), "showKIB"), 0);

            app.driver.advance(600);
            EXPECT_EQ(app.current(), kMenu);
            EXPECT_FALSE(app.scenes().isChanging());
            EXPECT_FALSE(ctx().grayRect->isVisible) << "the banner slot leaves the header free";
            EXPECT_FALSE(app.plugin()->isBannerShown());

            const std::string scene = mostVisibleCard(app).card->scene;
            app.tapAndSettle(mostVisibleCard(app).card->name);
            EXPECT_EQ(app.current(), scene) << "a tap after the change opens the game";
            EXPECT_EQ(app.plays(kButtonSound), 1);
        }
    }
}

// A drag that starts on a card and is lifted over the header still turns the page and leaves the
// row on it; the header button under the finger does what it does on any touch that ends on it.
TEST(QuickHands, ADragLiftedOverTheHeaderStillTurnsThePage) {
    TempFolder data;
    AppStart app(data.path());
    app.tapAndSettle("landing-play", 600);
    const auto card = app.driver.centreOf("card-color");
    const auto rate = app.driver.centreOf("header-Rate");
    ASSERT_TRUE(card && rate);
    app.driver.press(card->x, card->y);
    app.driver.move(card->x - 60, card->y);
    app.driver.move(rate->x, (card->y + rate->y) / 2);
    app.driver.move(rate->x, rate->y);
    app.driver.release(rate->x, rate->y);
    EXPECT_EQ(app.slider()->currentPage(), 2);
    app.driver.advance(600);
    EXPECT_EQ(app.current(), kMenu);
    EXPECT_FALSE(app.slider()->isTurning());
    EXPECT_TRUE(isWholePage(app)) << "row at " << app.slider()->row()->x;
}

// Slow drags to and fro across the first page, as a child pushes the cards about: each ends on
// another card than it began on, and none of them may open a game, now or later.
TEST(QuickHands, SlowDragsAcrossTheCardsOpenNoGame) {
    TempFolder data;
    AppStart app(data.path());
    app.rt().random().seed(1);
    std::string error;
    const auto script = engine::parseScript(
        "wait 300\ntap-object landing-play\nwait 1200\n"
        "drag 200 432 280 432 1000\ndrag 280 432 200 432 1000\n"
        "drag 200 432 280 432 1000\ndrag 280 432 200 432 1000\nwait 1500\n",
        "slow-drags", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(app.driver.run(*script, error)) << error;
    EXPECT_EQ(app.current(), kMenu);
    EXPECT_EQ(app.plays(kButtonSound), 1) << "only the landing's play";
    EXPECT_FALSE(ctx().G_LAST_SCENE.has_value());
    for (int row = 1; row <= 12; ++row) EXPECT_FALSE(menuOf(app).card(row)->mark.isSet()) << row;
    EXPECT_TRUE(isWholePage(app));
}

}  // namespace
