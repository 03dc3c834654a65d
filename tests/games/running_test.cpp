// The three-lane race: the track's layout over seeds, the pony's speed model frame by frame, the
// collision rules with items laid in front of the pony, the race time and its stars, the end's
// timing, the arrows at the edge lanes, and what is left once the game is cleaned or left.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Classes/Games/DialogParts.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/Running.hpp"
#include "games/game_fixture.hpp"

namespace {

using namespace Classes::Games::Running;
using ItemList = std::vector<std::shared_ptr<engine::DisplayObject>>;

// An item without a type gives an empty string instead of throwing.
std::string typeOf(const engine::DisplayObject& item) { return item.data().value("type", std::string()); }

// --- the layout ---------------------------------------------------------------------------------------

TEST(RunningLayout, EachGroupOfFourHoldsOneStarThenObstaclesAndTheBand) {
    gametest::GameRun run;
    for (const std::uint64_t seed : {1, 2, 3, 17, 99, 2024}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeded before the track is built, because the layout is drawn during construction; each
        // seed thus gives the same track on every run.
        run.rt.random().seed(seed);
        auto track = Stage::construct();
        const ItemList& items = track->items();
        ASSERT_EQ(items.size(), 27u) << "26 slots before the band, and the band";
        for (int group = 0; group < 5; ++group) {
            int stars = 0;
            // Slots count from 1 and the list from 0, hence the - 1. Group 0 covers slots 1 to 4
            // and group 4 covers 17 to 20; the six slots after them hold obstacles alone.
            for (int slot = 4 * group + 1; slot <= 4 * group + 4; ++slot) stars += typeOf(*items[slot - 1]) == kStarType;
            EXPECT_EQ(stars, 1) << "group " << group + 1;
        }
        for (int slot = 21; slot <= 26; ++slot) EXPECT_EQ(typeOf(*items[slot - 1]), kObstacleType) << "slot " << slot;
        const double top = track->groundTop();
        for (int slot = 1; slot <= 26; ++slot) {
            const engine::DisplayObject& item = *items[slot - 1];
            // Slot 1 lies at 1.5 * 20000 / 30 = 1000 and slot 26 at about 17667, so the last
            // obstacle still comes before the band at 18000.
            EXPECT_DOUBLE_EQ(item.x, (slot + 0.5) * 20000 / 30) << "slot " << slot;
            // Items named obs4 are laid 25 further down than the others, so this is taken off
            // before the height is compared with the three lanes.
            const double lower = item.name == "obs4" ? 25 : 0;
            const double lane = item.y - top - lower;
            EXPECT_TRUE(lane == 42 || lane == 142 || lane == 250) << "slot " << slot << " at " << lane;
        }
        const engine::DisplayObject& band = *items.back();
        EXPECT_EQ(typeOf(band), kFinishType);
        EXPECT_EQ(band.x, 18000);
        EXPECT_EQ(band.y, top + 30);
        EXPECT_EQ(band.height(), 302);
        EXPECT_EQ(band.blendMode, engine::BlendMode::Add);
        EXPECT_EQ(track->princess()->x, 18350);
        track->removeSelf();
    }
}

// --- the speed model ---------------------------------------------------------------------------------

class PonySpeedFixture : public ::testing::Test {
protected:
    // The pony is tested without a track or a scene. Members are built in the order of their
    // declaration, so the run exists before the group and the pony that need it.
    PonySpeedFixture() : pony(Pony::construct()) { holder->insert(pony); }
    void frames(int n) {
        // Steps the speed model directly and lets no time pass, so a turbo's timer stands still
        // here; a test that wants it to run out has to advance the run.
        for (int i = 0; i < n; ++i) pony->updateSpeed();
    }
    gametest::GameRun run;
    std::shared_ptr<engine::Group> holder = engine::newGroup();
    std::shared_ptr<Pony> pony;
};

TEST_F(PonySpeedFixture, ItGainsAFiftiethAFrameUpToATenthUnderTheCapThenAFifthOfTheGap) {
    EXPECT_EQ(pony->getSpeed(), 1);
    frames(1);
    EXPECT_NEAR(pony->getSpeed(), 1.02, 1e-9);
    // 145 frames in all give 1 + 145 * 0.02 = 3.9. The next frame still gains 0.02, and from 3.92
    // a fifth of the gap of 0.08 adds 0.016, which makes 3.936.
    frames(144);
    EXPECT_NEAR(pony->getSpeed(), 3.9, 1e-9);
    frames(1);
    EXPECT_NEAR(pony->getSpeed(), 3.92, 1e-9);
    frames(1);
    EXPECT_NEAR(pony->getSpeed(), 3.936, 1e-9);
    frames(200);
    EXPECT_NEAR(pony->getSpeed(), 4, 1e-6);
}

TEST_F(PonySpeedFixture, HitsLaneChangesTurbosAndTheFinishChangeTheNextFrames) {
    struct Case {
        const char* what;
        std::function<void(Pony&)> act;
        double afterOne;  // the speed one frame later, from a speed of 3
    };
    // From 3, a speed set to 0 gives 2.4 + 0.02 = 2.42 a frame later, so the model eases down from
    // the old speed. A lane change costs 0.18 net, while a turbo is at 7 at once.
    const Case cases[] = {
        {"a hit", [](Pony& p) { p.setSpeed(0); }, 0.8 * 3 + 0.02},
        {"a lane change", [](Pony& p) { p.animatedJump(); }, 3 - 0.18},
        {"a turbo", [](Pony& p) { p.startTurbo(); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pony for each case, so that no turbo or lane change carries over. A hundred frames
        // bring it from 1 to 3.
        pony = Pony::construct();
        holder->insert(pony);
        frames(100);
        ASSERT_NEAR(pony->getSpeed(), 3, 1e-9);
        c.act(*pony);
        frames(1);
        EXPECT_NEAR(pony->getSpeed(), c.afterOne, 1e-9);
    }
}

TEST_F(PonySpeedFixture, ATurboHoldsSevenAndLeavesACapOfFive) {
    frames(100);
    pony->startTurbo();
    frames(120);
    EXPECT_EQ(pony->getSpeed(), 7);
    EXPECT_EQ(pony->speedCap(), 7);
    // The two advances go from 100 ms before the end of the turbo to 100 ms after it. The 120
    // frames above did not use up any of its time.
    run.advance(Pony::kTurboMs - 100);
    EXPECT_TRUE(pony->autoJump());
    run.advance(200);
    EXPECT_FALSE(pony->autoJump());
    frames(1);
    // 2.4 + 1 = 3.4, reckoned from the 3 the pony had when the turbo began and not from 7. The
    // speed then climbs to the raised cap of 5 instead of 4.
    EXPECT_NEAR(pony->getSpeed(), 0.8 * 3 + 1, 1e-9) << "from the speed before the turbo";
    frames(400);
    EXPECT_NEAR(pony->getSpeed(), 5, 1e-6);
}

TEST_F(PonySpeedFixture, AfterTheBandItLosesFourHundredthsAFrameDownToNothing) {
    frames(100);
    // A bare rectangle on the pony's own place serves as the band, since its type in the data is
    // what marks it as the finish. The collision check is called by hand with it as the sole item.
    auto band = engine::newRect(holder.get(), pony->x, pony->y, 10, 10);
    band->data()["type"] = kFinishType;
    pony->checkHitCollision({band});
    ASSERT_TRUE(pony->hasEnded());
    frames(10);
    EXPECT_NEAR(pony->getSpeed(), 3 - 0.4, 1e-9);
    // The remaining 2.6 takes 65 frames at 0.04, so the other 35 show that the speed stays at 0
    // and does not turn negative.
    frames(100);
    EXPECT_EQ(pony->getSpeed(), 0);
}

TEST_F(PonySpeedFixture, TheTimeScaleFollowsTheShareOfTheCapAndKeepsTheFrame) {
    pony->startTurbo();  // the speed holds, the cap is 7
    pony->setFrame(3);
    // Against a cap of 7, half is 3.5, where the scale becomes 2; between 5.8 and 5.9, about 0.83
    // and 0.84 of the cap, it becomes 3. The last case checks that it comes down again. The frame
    // is set once, so it has to survive every change.
    const struct {
        double speed, scale;
    } cases[] = {{0, 1}, {1, 1}, {3.4, 1}, {3.5, 2}, {5.8, 2}, {5.9, 3}, {7, 3}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        pony->setSpeed(c.speed);
        frames(1);
        EXPECT_EQ(pony->timeScale, c.scale);
        EXPECT_EQ(pony->frame(), 3);
    }
}

// --- the race, in its scene ---------------------------------------------------------------------------

class RunningFixture : public ::testing::Test {
protected:
    RunningFixture() { run.enter(Scenes::Games::Running::kSceneName); }

    // Asked from the scene at each call, because one test enters the scene again and gets a new
    // race.
    Running& game() { return *dynamic_cast<Running*>(run.gameScene()->game()); }
    Stage& track() { return *game().track(); }
    Pony& pony() { return *game().pony(); }
    double laneY(int lane) { return track().groundTop() + Stage::ponyHeight(lane); }

    // Every star and obstacle moved far below the lanes, so that a test lays out its own.
    void clearTheTrack() {
        // The items stay in the track's list and are merely out of reach, so putAhead can bring
        // them back. The band keeps its place, as the tests of the end still need it.
        for (const auto& item : track().items())
            if (typeOf(*item) != kFinishType) item->y += 5000;
    }
    // An item of a type moved `ahead` units in front of the pony's front, in a lane.
    engine::DisplayObject& putAhead(const std::string& type, int lane, double ahead) {
        // Takes the first item of the type that is still parked below 2000, so clearTheTrack has
        // to come first. One already laid out is not moved again, and each call uses up another. A
        // negative distance puts the item over the pony.
        for (const auto& item : track().items())
            if (typeOf(*item) == type && item->y > 2000) {
                item->x = pony().x + pony().width() + ahead;
                item->y = track().groundTop() + Stage::itemHeight(lane) + (item->name == "obs4" ? 25 : 0);
                return *item;
            }
        // A reference has to be returned even then, so the test is marked as failed and goes on
        // with some other item.
        ADD_FAILURE() << "no " << type << " left";
        return *track().items().front();
    }
    // Gives up quietly after the given number of frames, so callers check the condition again
    // afterwards.
    void framesUntil(const std::function<bool()>& done, int most = 600) {
        for (int i = 0; i < most && !done(); ++i) run.advance(1);
    }
    void changeLane(bool up) {
        up ? track().movePlayerUp() : track().movePlayerDown();
        // Long enough for the move to end, so the pony stands on its new lane and can change
        // again.
        run.advance(800);
    }

    gametest::GameRun run;
};

TEST_F(RunningFixture, AnObstacleInTheLaneMakesThePonyDizzyAndThrowsItBack) {
    run.advance(1000);
    clearTheTrack();
    putAhead(kObstacleType, 2, 30);
    double distance = 0;
    for (int frame = 0; frame < 300 && pony().canMove(); ++frame) {
        // Read before each frame, so when the loop ends it holds the distance from before the
        // frame of the hit, from which the 200 thrown back are measured.
        distance = track().distance();
        run.advance(1);
    }
    ASSERT_FALSE(pony().canMove());
    const double hitAt = run.rt.now();
    EXPECT_EQ(run.plays("hit.mp3"), 1);
    EXPECT_EQ(pony().getSpeed(), 0);
    run.advance(400);
    EXPECT_EQ(track().distance(), distance - 200) << "the world moved back";
    // The pony moves on within the layer by the distance while the layer moves the other way by
    // the same amount, so both must agree after the throw or the pony would leave its place on the
    // screen.
    EXPECT_EQ(pony().x, Stage::kPonyShare * run.rt.content().width + track().distance());
    EXPECT_EQ(track().layer()->x, -track().distance() - 100);
    framesUntil([&] { return pony().canMove(); }, 200);
    EXPECT_NEAR(run.rt.now() - hitAt, Pony::kDizzyMs, 20);
}

TEST_F(RunningFixture, InATurboThePonyHopsOverAnObstacleAndLosesNoSpeed) {
    // The run-up lets the race get going before the turbo; the next short advance puts the turbo's
    // speed into effect before it is checked.
    run.advance(2000);
    clearTheTrack();
    pony().startTurbo();
    run.advance(20);
    ASSERT_EQ(pony().getSpeed(), 7);
    const int jumps = run.plays("jump1.mp3");
    putAhead(kObstacleType, 2, 30);
    framesUntil([&] { return pony().isJumping(); });
    EXPECT_TRUE(pony().isJumping());
    EXPECT_EQ(run.plays("jump1.mp3"), jumps + 1);
    run.advance(1000);
    EXPECT_TRUE(pony().canMove());
    EXPECT_EQ(pony().getSpeed(), 7);
    EXPECT_EQ(run.plays("hit.mp3"), 0);
    EXPECT_EQ(pony().y, laneY(2)) << "back on its lane";
}

TEST_F(RunningFixture, ItemsInTheNextLaneAndObstaclesDuringALaneChangeDoNothing) {
    run.advance(1000);
    clearTheTrack();
    putAhead(kObstacleType, 1, 30);
    putAhead(kObstacleType, 3, 30);
    engine::DisplayObject& star = putAhead(kStarType, 3, 60);
    run.advance(1500);
    EXPECT_TRUE(pony().canMove());
    EXPECT_TRUE(star.isVisible);
    EXPECT_FALSE(pony().autoJump());

    // An obstacle right on the pony as it leaves its lane.
    putAhead(kObstacleType, 2, -pony().width() / 2);
    track().movePlayerDown();
    run.advance(600);
    EXPECT_TRUE(pony().canMove());
    EXPECT_EQ(run.plays("hit.mp3"), 0);
}

TEST_F(RunningFixture, AStarGivesATurboAndAStarInATurboStartsItsFiveSecondsAgain) {
    run.advance(2000);
    clearTheTrack();
    engine::DisplayObject& first = putAhead(kStarType, 2, 20);
    framesUntil([&] { return pony().autoJump(); });
    ASSERT_TRUE(pony().autoJump());
    EXPECT_FALSE(first.isVisible);
    EXPECT_EQ(pony().getSpeed(), 7);
    EXPECT_EQ(run.plays("star.mp3"), 1);
    EXPECT_EQ(run.plays("timer3.mp3"), 1);
    run.advance(3000);
    putAhead(kStarType, 2, 20);
    framesUntil([&] { return run.plays("star.mp3") == 2; });
    // The first star's five seconds are over by now, so the turbo can be on only because the
    // second star started them again. Another 2100 ms make 5.1 s since that star, and the turbo
    // ends.
    run.advance(3000);  // 6 s after the first star
    EXPECT_TRUE(pony().autoJump());
    EXPECT_EQ(pony().getSpeed(), 7);
    run.advance(2100);
    EXPECT_FALSE(pony().autoJump());
    // Two stars in a row still leave the cap at 5; the second does not raise it further.
    EXPECT_EQ(pony().speedCap(), 5);
}

TEST_F(RunningFixture, TheBandInAnEdgeLaneSendsThePonyToTheMiddleLane) {
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "lane 1" : "lane 3");
        // Going by way of the menu builds a fresh race for the second lane. The sounds are counted
        // over the whole run, so the finish is heard once and then twice.
        run.enter("Scenes.scene-main-menu");
        run.enter(Scenes::Games::Running::kSceneName);
        clearTheTrack();
        changeLane(up);
        ASSERT_EQ(pony().y, laneY(up ? 1 : 3));
        // Jumps to just short of the band at 18000, so the pony meets it within the frames
        // allowed.
        track().setDistance(17650);
        framesUntil([&] { return pony().hasEnded(); });
        ASSERT_TRUE(pony().hasEnded());
        EXPECT_EQ(run.plays("finish.mp3"), up ? 1 : 2);
        run.advance(600);
        EXPECT_EQ(pony().y, laneY(2));
    }
}

TEST(RunningStars, TheRaceTimeIsRoundedHalvesUpAndGivesTheStars) {
    const struct {
        double ms;
        int seconds, stars;
    } cases[] = {{69000, 69, 3}, {69499, 69, 3}, {69500, 70, 2}, {79000, 79, 2}, {79500, 80, 1}, {80000, 80, 1}, {30000, 30, 3}};
    // The time is rounded before it is graded: 69499 ms is 69 s and three stars, 69500 ms is 70 s
    // and two.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms");
        EXPECT_EQ(Running::raceSecondsFor(c.ms), c.seconds);
        EXPECT_EQ(Running::starsFor(Running::raceSecondsFor(c.ms)), c.stars);
    }
}

TEST_F(RunningFixture, PausedTimeIsNotRaceTimeAndTheEndComesAfterTheBandFireworksAndCall) {
    clearTheTrack();
    run.advance(500);
    const double start = game().startTime();
    game().pause();
    const double distance = track().distance();
    const int trail = pony().starIndex();
    run.advance(10000);
    EXPECT_EQ(track().distance(), distance) << "nothing runs in a pause";
    EXPECT_EQ(pony().starIndex(), trail);
    game().resume();
    // The start is moved forward by the pause's length, so a plain difference between the finish
    // and the start leaves the paused time out.
    EXPECT_NEAR(game().startTime() - start, 10000, 20) << "the start moved on by the pause";

    track().setDistance(17650);
    framesUntil([&] { return pony().hasEnded(); });
    const double bandAt = run.rt.now();
    double finishedAt = -1, overAt = -1;
    int stars = -1;
    // Both listeners are added after the band is hit and before the 1800 ms to the finished event
    // are over, so neither event is missed.
    pony().addEventListener(kFinishedEvent, [&](engine::Event&) { return finishedAt = run.rt.now(), true; });
    game().addEventListener(kGameOverEvent, [&](engine::Event& e) {
        overAt = run.rt.now();
        stars = e.fields().value("stars", 0);
        return true;
    });
    framesUntil([&] { return overAt >= 0; }, 9000 / 16);
    ASSERT_GE(overAt, 0);
    EXPECT_NEAR(finishedAt - bandAt, 1800, 20);
    // The call comes 8300 ms after the band: 1800 until the pony has finished, 2000 until the
    // fireworks and 4500 more. The 9000 / 16 frames above leave some room beyond that.
    EXPECT_NEAR(overAt - bandAt, 1800 + 2000 + 4500, 50);
    EXPECT_EQ(game().raceSeconds(), Running::raceSecondsFor(finishedAt - game().startTime()));
    EXPECT_LT(game().raceSeconds(), 10) << "the ten seconds of the pause are not counted";
    EXPECT_EQ(stars, 3);
    ASSERT_NE(run.gameScene()->completedDialog(), nullptr);
}

TEST_F(RunningFixture, AnArrowAtTheEdgeLaneDoesNothing) {
    run.advance(1000);
    clearTheTrack();
    struct Case {
        bool up;
        int lane;
    };
    // The second case starts from lane 1, where the first one ended, and crosses the whole track
    // to lane 3.
    for (const Case c : {Case{true, 1}, Case{false, 3}}) {
        SCOPED_TRACE(c.up ? "up at the top" : "down at the bottom");
        while (track().lane() != c.lane) changeLane(c.up);
        const int jumps = run.plays("jump1.mp3");
        const double speed = pony().getSpeed();
        run.tap(*(c.up ? game().upButton() : game().downButton())->child(1));
        run.advance(20);
        EXPECT_EQ(track().lane(), c.lane);
        EXPECT_FALSE(pony().isJumping());
        EXPECT_FALSE(pony().isPositioning());
        EXPECT_EQ(run.plays("jump1.mp3"), jumps);
        // A lane change would have cost speed, so a speed that has not dropped shows that the tap
        // did not start one.
        EXPECT_GE(pony().getSpeed(), speed);
    }
    // And the other arrow does change the lane.
    run.tap(*game().upButton()->child(1));
    run.advance(20);
    EXPECT_EQ(track().lane(), 2);
    EXPECT_TRUE(pony().isPositioning());
}

TEST_F(RunningFixture, CleanTwiceIsHarmlessAndStopsTheRace) {
    run.advance(500);
    game().clean();
    game().clean();
    EXPECT_TRUE(game().isCleaned());
    EXPECT_FALSE(pony().isEmitting());
    // The sequences are shared by all ponies rather than held by one, which is why the test enters
    // the scene again and checks that they are back.
    EXPECT_FALSE(Pony::hasSpriteData()) << "the next entry writes the sequences afresh";
    const double distance = track().distance();
    run.advance(1000);
    EXPECT_EQ(track().distance(), distance);
    run.enter("Scenes.scene-main-menu");
    run.enter(Scenes::Games::Running::kSceneName);
    EXPECT_TRUE(Pony::hasSpriteData());
    run.advance(1000);
    EXPECT_GT(track().distance(), 0) << "a new race runs";
}

TEST_F(RunningFixture, HomeDuringTheFireworksLeavesNoListenerAndNoCall) {
    clearTheTrack();
    track().setDistance(17650);
    framesUntil([&] { return pony().hasEnded(); });
    // 4300 ms after the band the fireworks have begun, but the end call, due at 8300 ms, is still
    // waiting when the player goes home.
    run.advance(1800 + 2000 + 500);  // the fireworks go off
    // Holding the game keeps it alive after its scene has gone, so its listeners and trail can
    // still be looked at.
    const auto kept = game().selfAs<Running>();
    int calls = 0;
    const engine::ListenerId spy = kept->addEventListener(kGameOverEvent, [&](engine::Event&) { return ++calls, true; });
    run.driver.back();
    run.advance(50);
    ASSERT_NE(run.gameScene()->pauseDialog(), nullptr);
    run.driver.back();  // home from the pause dialog
    run.advance(1000);
    EXPECT_EQ(run.current(), "Scenes.scene-main-menu");
    EXPECT_TRUE(kept->isCleaned());
    const int trail = kept->pony()->starIndex();
    // Longer than the 4000 ms the call still had to wait, so a call left behind would have reached
    // the spy.
    run.advance(6000);
    EXPECT_EQ(calls, 0) << "the end call does nothing once the race is cleaned";
    EXPECT_EQ(kept->pony()->starIndex(), trail) << "the trail is off";
    // The test's own listener goes first, since otherwise it would be the one found by the check
    // below.
    kept->removeEventListener(spy);
    EXPECT_FALSE(kept->hasEventListener(kGameOverEvent)) << "the scene stopped listening";
}

// The scene's hide runs again when the slide to the menu has ended; by then the menu is the
// scene being shown, and a page turned during the slide must still come to rest on its page.
TEST_F(RunningFixture, APageTurnedWhileTheRaceSlidesAwayEndsOnItsPage) {
    run.advance(1000);
    run.driver.back();
    run.advance(100);
    run.driver.back();  // home
    run.advance(150);
    // The test means something only if the page is turned while the slide is still going on, so
    // this is made sure of before the tap.
    ASSERT_TRUE(run.rt.scenes().isChanging());
    ASSERT_TRUE(run.driver.tapObject("slider-next"));
    run.advance(2000);
    ASSERT_EQ(run.current(), "Scenes.scene-main-menu");
    auto& slider = *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider);
    EXPECT_FALSE(slider.isTurning());
    // A page rests at one screen width to the left for each page before it: with a width of 1000,
    // page 3 lies at -2000. A turn cut short would leave the row between two such places.
    EXPECT_DOUBLE_EQ(slider.row()->x, -run.rt.content().width * (slider.currentPage() - 1));
}

}  // namespace
