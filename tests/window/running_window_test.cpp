// The race in a real window: mouse clicks on play, on the third page's dot and on the race's
// card enter the race (its pause button shows over the sky as in the headless frame), and
// clicks on the arrows move the pony from lane to lane, read from what the window shows.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "window_fixture.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Driver.hpp"
#include "frame/frame_fixture.hpp"

namespace {

using namespace windowtest;

// Where the race's things are on the screen, in pixels.
struct RacePlaces {
    Rect play, dot3, card, pause, up, down;
    Rect lanes[3];  // the pony's box in lanes 1 to 3
};

RacePlaces findRacePlaces() {
    frametest::TempFolder data;
    frametest::AppRun run(data.path(), "", {kScreenW, kScreenH});
    run.start();
    engine::Driver driver(run.rt);
    const double scale = run.rt.content().scale;
    const auto box = [&](const char* name) {
        const engine::DisplayObject* o = driver.findObject(name);
        return o ? pixelBox(*o, scale) : Rect{};
    };
    RacePlaces p{};
    driver.advance(500);
    p.play = box("landing-play");
    driver.tapObject("landing-play");
    driver.advance(2000);
    p.dot3 = box("slider-dot-3");
    driver.tapObject("slider-dot-3");
    driver.advance(1500);
    p.card = box("card-running");
    driver.tapObject("card-running");
    driver.advance(1500);
    p.pause = box("btn-pause");
    auto* scene = dynamic_cast<Scenes::Games::GameScene*>(run.rt.scenes().currentScene());
    auto* race = scene ? dynamic_cast<Classes::Games::Running::Running*>(scene->game()) : nullptr;
    if (!race) return p;
    p.up = pixelBox(*race->upButton()->child(1), scale);
    p.down = pixelBox(*race->downButton()->child(1), scale);
    // The pony runs in lane 2; the other lanes' boxes lie as far above and below.
    const Rect lane2 = pixelBox(*race->pony(), scale);
    for (int lane = 1; lane <= 3; ++lane) {
        p.lanes[lane - 1] = lane2;
        p.lanes[lane - 1].y += static_cast<int>(
            (Classes::Games::Running::Stage::ponyHeight(lane) - Classes::Games::Running::Stage::ponyHeight(2)) * scale);
    }
    return p;
}

// How many pixels of a box are the pony's white coat: near-white, which the sand, the grass,
// the lane marks (thin) and the obstacles hardly have.
int coat(const Picture& shot, const Rect& r) {
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(shot.height, r.y + r.height); ++y)
        for (int x = std::max(0, r.x); x < std::min(shot.width, r.x + r.width); ++x) {
            const std::uint8_t* px = shot.at(x, y);
            n += px[0] > 235 && px[1] > 235 && px[2] > 235;
        }
    return n;
}

// The lane whose box holds the most coat (1 to 3).
int ponyLane(const Picture& shot, const RacePlaces& p) {
    int best = 1;
    for (int lane = 2; lane <= 3; ++lane)
        if (coat(shot, p.lanes[lane - 1]) > coat(shot, p.lanes[best - 1])) best = lane;
    return best;
}

TEST_F(RealWindowFixture, AClickOnTheRacesCardEntersTheRaceAndTheArrowsAnswerTheMouse) {
    ASSERT_NO_FATAL_FAILURE(startServer(1280, 1100));
    const RacePlaces places = findRacePlaces();
    ASSERT_GT(places.card.width, 0) << "no card-running on the third page";
    ASSERT_GT(places.up.width, 0) << "no arrows in the race";
    const HeadlessFrames frames(dir, "wait 500\nscreenshot landing.png\ntap-object landing-play\nwait 2000\n"
                                     "screenshot menu.png\ntap-object slider-dot-3\nwait 1500\nscreenshot page-3.png\n"
                                     "tap-object card-running\nwait 1500\nscreenshot race.png\n");
    ASSERT_EQ(frames.error(), "");

    WindowedApp app(*x, dir);
    ASSERT_EQ(app.error(), "");
    ASSERT_TRUE(app.shows(frames["landing.png"], "landing", kExact, pulseArea(places.play)));
    app.click(centreX(places.play), centreY(places.play));
    ASSERT_TRUE(app.shows(frames["menu.png"], "menu", kExact));
    app.click(centreX(places.dot3), centreY(places.dot3));
    ASSERT_TRUE(app.shows(frames["page-3.png"], "page-3", kExact)) << "a click on the third dot turns to page 3";
    app.click(centreX(places.card), centreY(places.card));

    // The race moves all the time; its pause button over the still sky is the same as headless.
    const Picture pauseButton = frames["race.png"].crop(places.pause);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto shot = x->grab(app.window());
            return shot && compare(shot->crop(places.pause), pauseButton, 4).offShare < 0.01;
        },
        kBoundSeconds))
        << "a click on the card enters the race";

    const RacePlaces& p = places;
    ASSERT_EQ(ponyLane(frames["race.png"], p), 2) << "the coat finds the pony in the headless frame";

    // A click while the pony is dizzy or still changing lanes is not taken, as a child finds: the
    // arrow is clicked again when the pony has not come to the lane within a few seconds. A lane
    // counts once the pony has run in it for a second.
    const auto heldIn = [&](int lane) {
        std::optional<std::chrono::steady_clock::time_point> since;
        return waitUntil(
            [&] {
                const auto shot = x->grab(app.window());
                const auto now = std::chrono::steady_clock::now();
                if (!shot || ponyLane(*shot, p) != lane) return since.reset(), false;
                if (!since) since = now;
                return now - *since >= std::chrono::seconds(1);
            },
            4);
    };
    const auto clickUntilIn = [&](const Rect& arrow, int lane) {
        for (int click = 0; click < 5; ++click) {
            app.click(centreX(arrow), centreY(arrow));
            if (heldIn(lane)) return true;
        }
        return false;
    };
    EXPECT_TRUE(clickUntilIn(p.up, 1)) << "a click on the up arrow takes the pony to the top lane";
    EXPECT_TRUE(clickUntilIn(p.down, 2));
    EXPECT_TRUE(clickUntilIn(p.down, 3)) << "and the down arrow to the bottom lane";

    x->close(app.window());
    const auto status = app.process().waitExit(kBoundSeconds);
    ASSERT_TRUE(status);
    EXPECT_EQ(describeStatus(*status), "exit code 0") << app.process().output();
}

}  // namespace
