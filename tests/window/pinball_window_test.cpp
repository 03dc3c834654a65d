// The table ball in a real window: a mouse click on its card on page 2 of the menu enters the
// game, and holding the left arrow with the mouse moves the child's paddle to the left.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "window_fixture.hpp"
#include "Classes/Games/Pinball/Pinball.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"

namespace {

using namespace windowtest;
using Classes::Games::Pinball::Pinball;

// Where the things the test clicks and looks at are, in pixels, from a headless run.
struct TablePlaces {
    Rect play, card, leftArrow;
    Rect board;         // the table with its labels: the game moves inside it
    Rect paddleRow;     // the band the child's paddle moves along
    double scale = 1;   // pixels per content unit
    double dragFromX = 0, dragToX = 0, dragY = 0;  // a menu drag to page 2, in content units
    double paddleBound = 0;                        // the paddle's leftmost centre, in pixels
};

Rect grown(const Rect& r, int by) { return Rect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

TablePlaces findTablePlaces() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    TablePlaces p;
    const double scale = run.rt.content().scale, w = run.rt.content().width, h = run.rt.content().height;
    if (auto* play = driver.findObject("landing-play")) p.play = pixelBox(*play, scale);
    driver.tapObject("landing-play");
    driver.advance(2000);
    p.scale = scale;
    p.dragFromX = w * 0.8, p.dragToX = w * 0.2, p.dragY = h * 0.5;
    driver.drag({p.dragFromX, p.dragY}, {p.dragToX, p.dragY}, 24, 400);  // a first run opens on page 1
    driver.advance(2000);
    if (auto* card = driver.findObject("card-pull")) p.card = pixelBox(*card, scale);
    driver.tapObject("card-pull");
    driver.advance(1500);
    auto* scene = dynamic_cast<Scenes::Games::GameScene*>(run.rt.scenes().currentScene());
    auto* game = scene ? dynamic_cast<Pinball*>(scene->game()) : nullptr;
    if (!game) return p;
    p.leftArrow = pixelBox(*game->arrow(false), scale);
    const auto* table = game->table();
    const double top = table->getGoal1Position() - 45, bottom = table->getGoal2Position() + 45;
    p.board = Rect{0, static_cast<int>(top * scale), kScreenW, static_cast<int>((bottom - top) * scale)};
    p.paddleRow = grown(pixelBox(*game->playerPaddle(), scale), 2);
    p.paddleRow.x = static_cast<int>(table->getMaxLeft() * scale);
    p.paddleRow.width = static_cast<int>((table->getMaxRight() - table->getMaxLeft()) * scale);
    p.paddleBound = (game->minX() + game->playerPaddle()->width() / 2) * scale;
    return p;
}

// The mean x of the paddle's pink inside the band; a negative number when none is seen.
double paddleCentre(const Picture& shot, const Rect& band) {
    double sum = 0;
    int n = 0;
    for (int y = band.y; y < band.y + band.height; ++y)
        for (int x = band.x; x < band.x + band.width; ++x) {
            const std::uint8_t* px = shot.at(x, y);
            if (px[0] > 220 && px[1] > 90 && px[1] < 170 && px[2] > 150 && px[2] < 220) sum += x, ++n;
        }
    return n > 200 ? sum / n : -1;
}

TEST_F(RealWindowFixture, AClickOnTheTableBallCardEntersItAndAHeldArrowMovesThePaddle) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const TablePlaces places = findTablePlaces();
    ASSERT_GT(places.card.width, 0) << "no card-pull on page 2 of the menu";
    ASSERT_GT(places.leftArrow.width, 0) << "the game was not entered headless";
    const auto at = [](double v) { return std::to_string(v); };
    const std::string drag = "drag " + at(places.dragFromX) + " " + at(places.dragY) + " " + at(places.dragToX) + " " +
                             at(places.dragY) + " 400\n";
    const HeadlessFrames frames(dir, "wait 500\nscreenshot landing.png\ntap-object landing-play\nwait 2000\n"
                                     "screenshot menu.png\n" + drag + "wait 2000\nscreenshot menu-page-2.png\n"
                                     "tap-object card-pull\nwait 1500\nscreenshot game.png\n");
    ASSERT_EQ(frames.error(), "");

    WindowedApp app(*x, dir);
    ASSERT_EQ(app.error(), "");
    // The play button pulses: left out, with room.
    EXPECT_TRUE(app.shows(frames["landing.png"], "landing", kExact, grown(places.play, places.play.height)));
    app.click(centreX(places.play), centreY(places.play));
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact));
    const auto px = [&](double units) { return static_cast<int>(std::lround(units * places.scale)); };
    app.drag(px(places.dragFromX), px(places.dragY), px(places.dragToX), px(places.dragY));
    ASSERT_TRUE(app.shows(frames["menu-page-2.png"], "menu-page-2", kExact)) << "the drag turns to page 2";
    app.click(centreX(places.card), centreY(places.card));
    // Around the table: the banner, the pause button, the backdrop and the arrows, as headless;
    // on the table the game runs on its own time.
    ASSERT_TRUE(app.shows(frames["game.png"], "game", kExact, places.board)) << "a click on the card enters the game";

    const auto shot = [&] { return x->grab(app.window()).value_or(Picture{}); };
    const double before = paddleCentre(shot(), places.paddleRow);
    ASSERT_GT(before, 0) << "no paddle seen on its row";
    const Rect g = app.geometry();
    x->pointerTo(g.x + centreX(places.leftArrow), g.y + centreY(places.leftArrow));
    x->button(true);
    // Held long enough to reach the bound at 300 units a second; then the paddle stays there.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    x->button(false);
    double after = -1;
    waitUntil([&] { return (after = paddleCentre(shot(), places.paddleRow)) > 0 && after < before - 50; }, kBoundSeconds);
    EXPECT_LT(after, before - 50) << "holding the left arrow should move the paddle left";
    EXPECT_NEAR(after, places.paddleBound, 8) << "the paddle stops at its bound";
    savePng(shot(), (dir / "window-after-the-arrow.png").string());  // for people to look at

    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

}  // namespace
