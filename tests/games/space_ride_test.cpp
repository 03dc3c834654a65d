// The space ride on its scene: the speed with and without a turbo, hits, walls, power stars and
// the shield, a tilt's removals, the kick, spawns and lanes, and the station finale's event; and
// a ride from the menu's third page steered toward the power stars, to the dialog and Home.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AppContext.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/Space/Space.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/Pinball.hpp"
#include "Scenes/Games/RiverRide.hpp"
#include "Scenes/Games/Space.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"
#include "games/ride_steering.hpp"

namespace {

using Classes::Games::Space::Enemy;
using Classes::Games::Space::Player;
using Classes::Games::Space::Space;

// Drives the ride frame by frame and reads the rocket's speed, tilt, turbo and sounds as they
// change. Most tests remove whatever the game has spawned, lay one object just ahead of the
// rocket, then step until the effect shows, within a fixed number of frames so that a missing
// effect fails instead of hanging. Later tests cover the finish, a full ride started from the
// menu, and rides of different games in one run, where the order of the scenes matters.
class SpaceRideFixture : public ::testing::Test {
protected:
    SpaceRideFixture() { run.enter(Scenes::Games::Space::kSceneName); }

    // Looked up anew on each call; the space scene must be the current one, since the result of
    // the cast is dereferenced unchecked.
    Space& game() { return *dynamic_cast<Space*>(run.gameScene()->game()); }
    Player& rocket() { return *game().rocket(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) run.rt.step();
    }
    double W() { return run.rt.content().width; }
    double H() { return run.rt.content().height; }
    void clearSpace() {
        // The list is copied before the loop, so removals made by dispatchRemove cannot disturb
        // the iteration.
        const auto live = game().space()->objects()->live();
        for (const auto& e : live) e->dispatchRemove();
    }
    // An object of space laid where the rocket will meet it.
    std::shared_ptr<Enemy> objectAtTheRocket(Enemy::Sort sort, const char* frame, double dx = 0) {
        auto o = Enemy::construct(2, sort, frame, game().space()->objects());
        // y grows downward, so this is 20 units ahead of the rocket, near enough to touch within a
        // few frames.
        o->x = rocket().x + dx, o->y = rocket().y - 20;
        return o;
    }
    Classes::Games::CompletedDialog::Dialog* completed() {
        // Null until the dialog is open, which the finale test relies on to check that it has not
        // come too early.
        return dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    }

    gametest::GameRun run;
};

TEST_F(SpaceRideFixture, TheSpeedRisesToFourAndAHalfAndATurboDoublesIt) {
    rocket().setSpeed(0.1);
    // The frame counts fit a gain of 0.03 a frame: 0.1 + 146 * 0.03 = 4.48 is still below the cap,
    // and one more frame would give 4.51.
    frames(146);
    EXPECT_LT(rocket().speed(), Player::kTopSpeed);
    frames(1);
    EXPECT_DOUBLE_EQ(rocket().speed(), Player::kTopSpeed) << "at the cap after 147 frames";

    clearSpace();
    rocket().setSpeed(0.1);
    auto star = objectAtTheRocket(Enemy::Sort::PowerStar, "power_star");
    for (int i = 0; i < 10 && !rocket().isTurbo(); ++i) frames(1);
    ASSERT_TRUE(rocket().isTurbo());
    frames(1);  // collected in the world's step, after the rocket's own step of that frame
    const double first = rocket().speed();
    // One gain on the reset speed plus a second 4.5 for the turbo: 0.1 + 0.03 + 4.5 = 4.63. The
    // small allowance covers floating-point rounding.
    EXPECT_GE(first, 4.63 - 1e-9);
    frames(150);
    EXPECT_DOUBLE_EQ(rocket().speed(), 9);
    for (int i = 0; i < 400 && rocket().isTurbo(); ++i) frames(1);
    frames(1);
    EXPECT_DOUBLE_EQ(rocket().speed(), Player::kTopSpeed) << "the frame after the turbo";

    rocket().setFinished();
    // A loss of 0.04 a frame fits these counts: 112 frames take 4.48 off 4.5 and leave 0.02, and
    // the next one reaches zero.
    frames(112);
    EXPECT_GT(rocket().speed(), 0);
    frames(1);
    EXPECT_EQ(rocket().speed(), 0) << "a finished ride stops 113 frames after 4.5";
}

TEST_F(SpaceRideFixture, AHitOutsideATurboSlowsTheRideAndTiltsTheRocketAwayFromIt) {
    struct Case {
        double dx;        // where the object lies across the rocket
        double rotation;  // the tilt's sign
    };
    const Case cases[] = {{-30, -20}, {30, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        clearSpace();
        frames(40);
        rocket().setSpeed(3);
        // A hit may sound any of three effects, so their plays are added up, and exactly one more
        // is expected in total.
        const int sounds = run.plays("collision1.mp3") + run.plays("collision2.mp3") + run.plays("collision3.mp3");
        auto planet = objectAtTheRocket(Enemy::Sort::ManMade, "o-manmade1", c.dx);
        for (int i = 0; i < 10 && !rocket().isSkewing(); ++i) frames(1);
        ASSERT_TRUE(rocket().isSkewing());
        // The ride was set to 3 just before, so this shows a sharp loss rather than the ordinary
        // change of a few frames.
        EXPECT_LT(rocket().speed(), 0.2);
        EXPECT_EQ(run.plays("collision1.mp3") + run.plays("collision2.mp3") + run.plays("collision3.mp3"), sounds + 1);
        frames(2);
        EXPECT_NEAR(rocket().rotation, c.rotation * 3 / 3, 20) << "turning";
        // The band above reaches zero at one end, so this strict test of the sign is what proves a
        // turn: negative for an object on the left, positive for one on the right.
        EXPECT_GT(rocket().rotation * c.rotation, 0) << "away from the object";
        // Taken away so that it cannot hit the rocket again while the tilt runs out.
        planet->removeSelf();
        frames(40);
        EXPECT_FALSE(rocket().isSkewing());
        EXPECT_EQ(rocket().rotation, 0);
    }
}

TEST_F(SpaceRideFixture, InATurboObjectsArePassedThroughAndTheShieldKicksThem) {
    clearSpace();
    auto star = objectAtTheRocket(Enemy::Sort::PowerStar, "power_star");
    for (int i = 0; i < 10 && !rocket().isTurbo(); ++i) frames(1);
    ASSERT_TRUE(rocket().isTurbo());
    // The start of the turbo as the test sees it, at most a frame after the pickup; the later
    // times are counted from here.
    const double collected = run.rt.now();
    EXPECT_EQ(star->alpha(), 0);
    // The collected star still has a body, but as a sensor it reports contacts without pushing
    // anything.
    EXPECT_TRUE(engine::physics(run.rt).bodyOf(*star)->isSensor());
    EXPECT_EQ(run.plays("star.mp3"), 1);
    EXPECT_EQ(run.plays("turbo-in.mp3"), 1);
    EXPECT_TRUE(rocket().shield()->isVisible);
    EXPECT_EQ(rocket().shield()->name, "shield");
    EXPECT_FALSE(engine::physics(run.rt).bodyOf(*rocket().shield())->isSensor());

    auto thing = objectAtTheRocket(Enemy::Sort::ManMade, "o-manmade2");
    thing->y = rocket().y - 120;  // the shield meets it first
    const double speed = rocket().speed();
    for (int i = 0; i < 30 && run.plays("obs-kick.mp3") == 0; ++i) frames(1);
    EXPECT_GE(run.plays("obs-kick.mp3"), 1);
    // Objects in their lanes have a gravity scale of 0, so 1 is the mark of a kick.
    EXPECT_EQ(engine::physics(run.rt).bodyOf(*thing)->gravityScale(), 1) << "kicked, it falls";
    EXPECT_FALSE(rocket().isSkewing()) << "passed through";
    EXPECT_GE(rocket().speed(), speed);

    // "turbo-out" at 3500 ms, off at 4000.
    run.advance(collected + 3500 - 30 - run.rt.now());
    EXPECT_EQ(run.plays("turbo-out.mp3"), 0);
    // The clock goes from 3470 ms to 3530 ms after the pickup, so the sound has to start inside
    // this window.
    run.advance(60);
    EXPECT_EQ(run.plays("turbo-out.mp3"), 1);
    EXPECT_TRUE(rocket().isTurbo());
    // This reaches 4010 ms, just past the turbo's end.
    run.advance(480);
    EXPECT_FALSE(rocket().isTurbo());
    EXPECT_FALSE(rocket().shield()->isVisible);
    EXPECT_EQ(rocket().shield()->name, "shield_notactive");
}

TEST_F(SpaceRideFixture, AWallSlowsTheRocketAndTiltsItTenDegreesFiveUnitsOff) {
    clearSpace();
    frames(60);
    // The rocket is put in place directly instead of being steered there, and the contact is then
    // awaited for a few frames.
    rocket().x = W() - 10 - 30;  // against the right wall
    frames(1);
    for (int i = 0; i < 5 && !rocket().isSkewing(); ++i) frames(1);
    ASSERT_TRUE(rocket().isSkewing());
    frames(3);
    EXPECT_LT(rocket().rotation, 0);
    // Ten degrees is the limit of this tilt, with a little room for rounding; the sign check above
    // shows it leans left, away from the right wall.
    EXPECT_GE(rocket().rotation, -10 - 1e-9);
    EXPECT_EQ(run.plays("car-hit-skid.mp3"), 0) << "silent: nothing registers it";
}

TEST_F(SpaceRideFixture, SpawnsComeInThreeLanesAtMostThreeAndNoneWhileOneIsHigh) {
    auto& objects = *game().space()->objects();
    for (int i = 0; i < 60 * 40; ++i) {
        frames(1);
        ASSERT_LE(objects.live().size(), 3u);
        for (const auto& e : objects.live()) {
            const auto* o = static_cast<const Enemy*>(e.get());
            // The lanes lie a third of the width apart: with a width of 500 their centres are at
            // 60, 225 and 390.
            const double lane = 10 + (o->slotIndex - 1) * 0.33 * W() + 50;
            ASSERT_GE(o->slotIndex, 1);
            ASSERT_LE(o->slotIndex, 3);
            // Only undisturbed objects are held to their lane. A turbo's shield may push them
            // aside, and one already kicked has a gravity scale other than 0.
            if (!rocket().isTurbo() && engine::physics(run.rt).bodyOf(*o) &&
                engine::physics(run.rt).bodyOf(*o)->gravityScale() == 0)
                ASSERT_NEAR(o->x, lane, 1) << "objects keep their lanes until kicked";
        }
    }
    // Taken before the extra object is laid, so the count must come out the same after the direct
    // call to spawn.
    const std::size_t before = objects.live().size();
    auto high = objectAtTheRocket(Enemy::Sort::Planet, "o-planet1");
    high->y = 100;
    objects.update(0);
    objects.spawn();
    EXPECT_EQ(objects.live().size(), before) << "no spawn while an object is above y 250";
}

TEST_F(SpaceRideFixture, TheEventComesSevenAndAHalfSecondsAfterTheFinishWithTheStation) {
    auto& road = *game().space();
    while (road.rolled() < road.screens()) road.rollNodes();
    // Saved first, because the next line sets the first screen's y to 0. Moving both screens by
    // the same amount keeps the distance between them.
    const double off = road.first()->y;
    road.first()->y -= off;
    road.next()->y -= off;
    for (int i = 0; i < 6000 && !game().isFinished(); ++i) {
        // Space is emptied before every frame, so no hit slows the rocket on its way to the
        // finish.
        clearSpace();
        frames(1);
    }
    ASSERT_TRUE(game().isFinished());
    run.advance(2520);
    ASSERT_NE(game().station(), nullptr);
    run.advance(2500);
    EXPECT_EQ(run.plays("end.mp3"), 1);
    EXPECT_TRUE(game().heart()->isVisible);
    // The waits now add up to 2520 + 2500 + 2440 = 7460 ms, just short of the event; the 80 ms
    // below carry the clock to 7540.
    run.advance(2500 - 60);
    EXPECT_EQ(completed(), nullptr);
    run.advance(80);
    ASSERT_NE(completed(), nullptr);
    EXPECT_EQ(completed()->stars(), 3);
    EXPECT_EQ(game().grade(), Space::gradeFor(game().rideSeconds()));
}

// From the menu's third page: steering toward the power stars, and out of the lane of anything
// coming down on the rocket while none is in sight, to the station, the dialog and Home.
TEST(SpaceRideRun, SteeredTowardThePowerStarsToTheStationAndHomeToTheThirdPage) {
    gametest::GameRun run({}, gametest::GameRun::defaultPrefs(), 29);
    // The menu builds its slider anew whenever it is entered: it is read again each time.
    auto slider = [] { return std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); };
    run.tap(*slider()->dot(3));
    run.advance(700);
    ASSERT_TRUE(run.driver.tapObject("card-space"));
    run.advance(600);
    ASSERT_EQ(run.current(), Scenes::Games::Space::kSceneName);
    auto* game = dynamic_cast<Space*>(run.gameScene()->game());
    ASSERT_NE(game, nullptr);
    // The direction whose arrow is pressed now: negative, positive, or 0 for none.
    int held = 0;
    auto arrowCentre = [&](int way) {
        // A negative way picks the arrow asked for with true, and the press lands at the centre of
        // its picture.
        const engine::Bounds a = game->arrow(way < 0)->off->contentBounds();
        return engine::Vec2{(a.xMin + a.xMax) / 2, (a.yMin + a.yMax) / 2};
    };
    int turbos = 0;
    bool wasTurbo = false;
    // At most 150 seconds of play at 60 frames each, so a ride that never arrives ends the loop
    // and fails below.
    for (int frame = 0; frame < 60 * 150 && !game->isFinished(); ++frame) {
        if (frame % 2 == 0) {
            const int way = gametest::spaceSteering(*game, run.rt.content().width);
            if (way != held) {
                // The old arrow is let go before the new one is pressed, and nothing is sent while
                // the direction stays the same, so a hold lasts as it would under a finger.
                if (held) run.driver.release(arrowCentre(held).x, arrowCentre(held).y);
                if (way) run.driver.press(arrowCentre(way).x, arrowCentre(way).y);
                held = way;
            }
        }
        run.rt.step();
        // Counts the frames on which a turbo begins, not those it lasts.
        if (game->rocket()->isTurbo() && !wasTurbo) ++turbos;
        wasTurbo = game->rocket()->isTurbo();
    }
    // The loop can end with an arrow still down, and the dialog is tapped later.
    if (held) run.driver.release(arrowCentre(held).x, arrowCentre(held).y);
    ASSERT_TRUE(game->isFinished());
    EXPECT_GE(turbos, 1) << "a power star was reached";
    run.advance(2600);
    ASSERT_NE(game->station(), nullptr);
    // With the 2600 ms before it this makes 7600 ms, past the 7500 at which the dialog comes.
    run.advance(5000);
    auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->stars(), 3);
    EXPECT_TRUE(game->heart()->isVisible);
    run.advance(3000);
    run.tap(*dialog->home);
    run.advance(600);
    EXPECT_EQ(run.current(), "Scenes.scene-main-menu");
    EXPECT_EQ(slider()->currentPage(), 3);
}

}  // namespace

namespace {

// The registry of effects is one for the run: the space ride's "take-off" sounds in a river ride
// after it, and only then.
TEST(SpaceThenRiver, TheTakeOffOfASpaceRideSoundsInALaterRiverRide) {
    gametest::GameRun run;
    // The river comes first to show that it is silent by itself; the same scene at the end differs
    // only in what was played between.
    run.enter(Scenes::Games::RiverRide::kSceneName);
    EXPECT_EQ(run.plays("take-off.mp3"), 0) << "the river registers no take-off";
    run.enter(Scenes::Games::Space::kSceneName);
    EXPECT_EQ(run.plays("take-off.mp3"), 1);
    run.enter("Scenes.scene-main-menu");
    run.enter(Scenes::Games::RiverRide::kSceneName);
    EXPECT_EQ(run.plays("take-off.mp3"), 2);
}

// A table-ball game sets its world's gravity to nothing; a space ride after it still has its
// kicked objects fall, and a river ride after that sounds the take-off.
TEST(TableBallThenSpaceThenRiver, AKickedObjectStillFallsAndTheTakeOffSoundsLater) {
    gametest::GameRun run;
    run.enter(Scenes::Games::Pinball::kSceneName);
    run.advance(2000);
    EXPECT_EQ(engine::physics(run.rt).gravity().y, 0) << "table ball plays without gravity";
    run.enter("Scenes.scene-main-menu");
    run.enter(Scenes::Games::Space::kSceneName);
    auto& game = *dynamic_cast<Space*>(run.gameScene()->game());
    // Copied before the removals, for the rocket must meet only what this test lays in its way.
    const auto live = game.space()->objects()->live();
    for (const auto& e : live) e->dispatchRemove();
    Player& rocket = *game.rocket();
    const auto lay = [&](Enemy::Sort sort, const char* frame, double above) {
        auto o = Enemy::construct(2, sort, frame, game.space()->objects());
        o->x = rocket.x, o->y = rocket.y - above;
        return o;
    };
    lay(Enemy::Sort::PowerStar, "power_star", 20);
    for (int i = 0; i < 10 && !rocket.isTurbo(); ++i) run.rt.step();
    ASSERT_TRUE(rocket.isTurbo());
    auto thing = lay(Enemy::Sort::ManMade, "o-manmade2", 120);
    for (int i = 0; i < 30 && run.plays("obs-kick.mp3") == 0; ++i) run.rt.step();
    ASSERT_GE(run.plays("obs-kick.mp3"), 1);
    // A body's gravity scale multiplies the world's gravity, so a scale of 1 makes a kicked object
    // fall only if this is not zero.
    EXPECT_GT(engine::physics(run.rt).gravity().y, 0) << "the space ride's world has its gravity back";
    EXPECT_EQ(engine::physics(run.rt).bodyOf(*thing)->gravityScale(), 1) << "kicked, it falls";
    // Counted after the space ride, so only what the river ride adds is measured.
    const int takeOffs = run.plays("take-off.mp3");
    run.enter("Scenes.scene-main-menu");
    run.enter(Scenes::Games::RiverRide::kSceneName);
    EXPECT_EQ(run.plays("take-off.mp3"), takeOffs + 1) << "the river ride after it takes off";
}

}  // namespace
