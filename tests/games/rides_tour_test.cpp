// The rides' picture tours (tests/scripts/river-ride-WxH.txt, space-ride-WxH.txt) played in the test's own
// process as `--script` plays them, pictures left out: each ends on the completion dialog with
// three stars. The steering in them was recorded from a careful hand (the disabled test below,
// run by hand with --gtest_also_run_disabled_tests after a change that moves the ride): the
// steps of the tour are replayed frame for frame, so a change to the ride's rules, its random
// draws or the physics shows here first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "AppContext.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "engine/Audio.hpp"
#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "frame/frame_fixture.hpp"
#include "games/ride_steering.hpp"
#include "games/tour_run.hpp"
#include "engine/Physics.hpp"
#include "main.hpp"

namespace {

using Classes::Games::RiverRide::RiverRide;

// Plays each tour in kTours and checks where it ends, and in a disabled test writes the scripts
// those tours are made of. The recorder first plays an intro script to reach the ride, then asks
// the steering functions which arrow to hold and presses it through the driver while stepping the
// engine. Each hold becomes one drag line and each stretch without one a wait line, timed in
// frames, so the text adds up to the steps run. Both tests use the same table, and each recording
// goes to the path of its own ride and size.
struct Tour {
    const char* ride;  // "river-ride" or "space-ride"
    const char* card;
    int width, height;
    // The sizes are part of the name, as in scripts/river-ride-540x960.txt; the recorder
    // overwrites the file at this path.
    std::string path() const { return std::string(SYSTEM_TEST_DIR) + "/scripts/" + ride + "-" + size() + ".txt"; }
    std::string size() const { return std::to_string(width) + "x" + std::to_string(height); }
    bool isSpace() const { return std::string(ride) == "space-ride"; }
};
const Tour kTours[] = {{"river-ride", "card-river", 540, 960}, {"river-ride", "card-river", 768, 1024},
                       {"space-ride", "card-space", 540, 960}, {"space-ride", "card-space", 768, 1024}};

// A tour's run, and the ride and scene it shows.
class TourRun : public gametest::TourRun {
public:
    TourRun(const Tour& t, const engine::Script& script) : gametest::TourRun(t.width, t.height, script) {}
    // Looked up afresh on each call, and null when the current scene is no GameScene or its game
    // no RiverRide. The space ride comes through here too: Space is a RiverRide, which the
    // downcasts in the recorder need.
    RiverRide* game() {
        auto* scene = dynamic_cast<Scenes::Games::GameScene*>(rt.scenes().currentScene());
        return scene ? dynamic_cast<RiverRide*>(scene->game()) : nullptr;
    }
    // Null while another kind of scene is current; a game() that isn't null means this one isn't
    // either at that moment.
    Scenes::Games::GameScene* scene() { return dynamic_cast<Scenes::Games::GameScene*>(rt.scenes().currentScene()); }
};

TEST(RideTours, EachTourEndsOnTheDialogWithThreeStars) {
    for (const Tour& t : kTours) {
        SCOPED_TRACE(std::string(t.ride) + " " + t.size());
        const auto played = gametest::playedTour<TourRun>(t);
        // A failed ASSERT leaves the whole test, so the tours further down the table aren't played
        // then.
        ASSERT_TRUE(played);
        TourRun& run = *played;
        ASSERT_NE(run.game(), nullptr);
        EXPECT_TRUE(run.game()->isFinished());
        // The cast gives null both when there is no dialog and when it is of another kind.
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.scene()->completedDialog());
        ASSERT_NE(dialog, nullptr) << "the tour ends on the completion dialog";
        EXPECT_EQ(dialog->stars(), 3);
    }
}

// --- the recording ----------------------------------------------------------------------------

constexpr double kFrameMs = 1000.0 / 60;

// Frames as milliseconds: 3 give 50.0000 and 1 gives 16.6667. Four decimals keep the rounding far
// below a frame even when hundreds of lines add up.
std::string ms(double frames) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", frames * kFrameMs);
    return buf;
}

TEST(RideTours, DISABLED_WritesTheTours) {
    for (const Tour& t : kTours) {
        const std::string size = t.size(), ride = t.ride;
        std::ostringstream intro;
        if (t.isSpace())
            intro << "# The space ride at " << size << " from a first start (seed 3): the landing, the menu's third page,\n"
                  << "# the space card, and a ride steered toward the power stars, recorded from a careful hand by\n"
                  << "# tests/games/rides_tour_test.cpp (each drag holds an arrow). Pictures: the start, a turbo with\n"
                  << "# its flame and shield, a kick, the station with its heart, the completion dialog. Run from the\n"
                  << "# repository's root with a fresh --data-dir (docs/games/Space.md).\n";
        else
            intro << "# The river ride at " << size << " from a first start (seed 3): the landing, the menu's third page,\n"
                  << "# the river card, and a ride steered clear of what comes up, recorded from a careful hand by\n"
                  << "# tests/games/rides_tour_test.cpp (each drag holds an arrow). Pictures: the start, obstacles\n"
                  << "# coming up with the wake and the overlay, steering, the band passing the boat, the completion\n"
                  << "# dialog. Run from the repository's root with a fresh --data-dir (docs/games/RiverRide.md).\n";
        // This text is played here and also heads the written file, so a replay reaches the ride
        // by the same steps.
        intro << "wait 500\ntap-object landing-play\nwait 800\ntap-object slider-dot-3\nwait 900\ntap-object " << t.card << "\n"
              << "wait 1200\n";
        std::string error;
        const auto head = engine::parseScript(intro.str(), "intro", error);
        ASSERT_TRUE(head) << error;
        TourRun run(t, *head);
        run.playToTheEnd();
        ASSERT_NE(run.game(), nullptr);
        const double W = run.rt.content().width;
        std::ostringstream body;
        body << "screenshot build/" << ride << "-start-" << size << ".png\n";
        // The script text covers the frames before since; each wait or drag written moves it up to
        // frame, so no frame is counted twice or lost.
        long frame = 0, since = 0;
        int held = 0;
        // Each picture is taken once; bandShot also stands for the space ride's station.
        bool obstaclesShot = false, steeringShot = false, bandShot = false, turboShot = false, kickShot = false;
        long turboFrame = -1, finishFrame = -1;
        // The arrow's centre rounded to a tenth, 123.46 becoming 123.5, so the point pressed here
        // is the one the text gives.
        auto arrowAt = [&](int way) {
            const engine::Bounds a = run.game()->arrow(way < 0)->off->contentBounds();
            return engine::Vec2{std::round((a.xMin + a.xMax) / 2 * 10) / 10, std::round((a.yMin + a.yMax) / 2 * 10) / 10};
        };
        // Lets the arrow go and writes the hold as a drag that starts and ends on one point.
        // Pressed at frame 120 and released at 150, it lasts 500.0000 ms. With nothing held it
        // does nothing.
        auto release = [&] {
            if (held == 0) return;
            const engine::Vec2 at = arrowAt(held);
            run.driver.release(at.x, at.y);
            body << "drag " << at.x << " " << at.y << " " << at.x << " " << at.y << " " << ms(frame - since) << "\n";
            since = frame;
            held = 0;
        };
        // Writes a line for the present frame, after a wait for the frames not yet covered. During
        // a hold the line is dropped, because the drag isn't written until its release; so callers
        // see to it that held is 0 before they mark a picture as taken.
        auto note = [&](const std::string& line) {
            if (held == 0) {
                if (frame > since) body << "wait " << ms(frame - since) << "\n";
                since = frame;
                body << line << "\n";
            }
        };
        // Ends with the dialog, or after 9000 frames, which is 150 seconds.
        for (; frame < 60L * 150 && !run.scene()->completedDialog(); ++frame) {
            if (!run.game()->isFinished() && frame % 2 == 0) {
                const int way = t.isSpace() ? gametest::spaceSteering(static_cast<Classes::Games::Space::Space&>(*run.game()), W)
                                            : gametest::riverSteering(*run.game(), W);
                // Going from left to right releases first, which brings since up to frame, so no
                // wait is written between the two drags.
                if (way != held) {
                    release();
                    if (way != 0) {
                        if (frame > since) body << "wait " << ms(frame - since) << "\n";
                        since = frame;
                        held = way;
                        const engine::Vec2 at = arrowAt(way);
                        run.driver.press(at.x, at.y);
                    }
                }
            }
            // Steering is no longer asked once the ride is finished, so an arrow still down is let
            // go here.
            if (run.game()->isFinished()) release();
            if (t.isSpace()) {
                auto& space = static_cast<Classes::Games::Space::Space&>(*run.game());
                if (turboFrame < 0 && space.rocket()->isTurbo()) turboFrame = frame;
                // At the earliest 40 frames, two thirds of a second, after the turbo was first
                // seen, and then not before a frame without a hold.
                if (!turboShot && turboFrame >= 0 && frame >= turboFrame + 40 && held == 0)
                    note("screenshot build/space-ride-turbo-" + size + ".png"), turboShot = true;
                // A kick is told by a live object whose body has gravity scale 1. The inner body
                // hides the text stream of that name within the condition.
                for (const auto& e : space.space()->objects()->live())
                    if (auto body = engine::physics(run.rt).bodyOf(*e); !kickShot && body && body->gravityScale() == 1 && held == 0)
                        note("screenshot build/space-ride-kick-" + size + ".png"), kickShot = true;
                if (finishFrame < 0 && space.isFinished()) finishFrame = frame;
                if (!bandShot && finishFrame >= 0 && frame >= finishFrame + 60 * 5)
                    note("screenshot build/space-ride-station-" + size + ".png"), bandShot = true;
            } else {
                if (!obstaclesShot && frame > 60 * 5 && held == 0) note("screenshot build/river-ride-obstacles-" + size + ".png"), obstaclesShot = true;
                // A picture of the boat being steered needs the hold cut short, or note would drop
                // the line; the next even frame can press the arrow again.
                if (!steeringShot && frame > 60 * 20 && held != 0) {
                    release();
                    note("screenshot build/river-ride-steering-" + size + ".png"), steeringShot = true;
                }
                if (!bandShot && run.game()->isFinished()) note("screenshot build/river-ride-band-" + size + ".png"), bandShot = true;
            }
            // Input comes before the step, so a hold from frame 10 to 14 covers the four steps 10
            // to 13.
            run.rt.step();
        }
        release();
        // The extra 180 frames leave the dialog three seconds before the last picture.
        body << "wait " << ms(frame - since + 180) << "\nscreenshot build/" << ride << "-end-" << size << ".png\n";
        std::ofstream(t.path()) << intro.str() << body.str();
    }
}

}  // namespace
