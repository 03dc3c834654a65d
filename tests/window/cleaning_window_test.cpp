// The pony washing in a real window: a click on its card on page 3 enters the game, and the
// wind dragged with the mouse comes to rest over the pony, as in a headless run of the same road.
#include <gtest/gtest.h>

#include <cmath>

#include "window_fixture.hpp"
#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"

namespace {

using namespace windowtest;

// The page dot, the card and the first tool in pixels, found headless on the same screen.
struct WashingPlaces {
    Rect play, dot, card;
    double scale;
    engine::Vec2 tool, overThePony;  // content units
};

WashingPlaces findWashingPlaces() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    driver.advance(500);
    WashingPlaces p{};
    p.scale = run.rt.content().scale;
    if (auto* play = driver.findObject("landing-play")) p.play = pixelBox(*play, p.scale);
    driver.tapObject("landing-play");
    driver.advance(2000);
    if (auto* dot = driver.findObject("slider-dot-3")) p.dot = pixelBox(*dot, p.scale);
    driver.tapObject("slider-dot-3");
    driver.advance(1500);
    if (auto* card = driver.findObject("card-washing")) p.card = pixelBox(*card, p.scale);
    const double W = run.rt.content().width, H = run.rt.content().height;
    p.tool = {75, 0.35 * H};                      // where the wind starts
    p.overThePony = {0.25 * W + 10, H - 300};     // the blower's stream then crosses the pony
    return p;
}

TEST_F(RealWindowFixture, AClickOnTheWashingCardEntersTheGameAndTheMouseDragsATool) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const WashingPlaces places = findWashingPlaces();
    ASSERT_GT(places.card.width, 0) << "no card-washing on page 3";
    const auto at = [](engine::Vec2 v) { return std::to_string(v.x) + " " + std::to_string(v.y); };
    const HeadlessFrames frames(dir, "wait 500\nscreenshot landing.png\ntap-object landing-play\nwait 2000\nscreenshot menu.png\ntap-object slider-dot-3\nwait 1500\n"
                                     "screenshot page.png\ntap-object card-washing\nwait 3000\nscreenshot game.png\n"
                                     "drag " + at(places.tool) + " " + at(places.overThePony) + " 400\n"
                                     "wait 6000\nscreenshot dragged.png\n");
    ASSERT_EQ(frames.error(), "");
    ASSERT_GT(compare(frames["game.png"], frames["dragged.png"], 4).offShare, 0.01) << "the drag moves the wind (headless)";

    WindowedApp app(*x, dir);
    ASSERT_EQ(app.error(), "");
    // The play button pulses: its area is left out of the landing's comparison.
    const Rect pulse{places.play.x - places.play.width / 2, places.play.y - places.play.height, places.play.width * 2,
                     places.play.height * 2};
    ASSERT_TRUE(app.shows(frames["landing.png"], "landing", kExact, pulse));
    app.click(centreX(places.play), centreY(places.play));
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact));
    app.click(centreX(places.dot), centreY(places.dot));
    ASSERT_TRUE(app.shows(frames["page.png"], "page", kExact)) << "page 3 with the washing card";
    app.click(centreX(places.card), centreY(places.card));
    ASSERT_TRUE(app.shows(frames["game.png"], "game", kExact)) << "a click on the card enters the game";
    const auto px = [&](double units) { return static_cast<int>(std::lround(units * places.scale)); };
    app.drag(px(places.tool.x), px(places.tool.y), px(places.overThePony.x), px(places.overThePony.y));
    ASSERT_TRUE(app.shows(frames["dragged.png"], "dragged", kExact)) << "the wind rests over the pony";

    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

}  // namespace
