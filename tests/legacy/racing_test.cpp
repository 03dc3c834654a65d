// The racing game on its scene: the speed's ramps, the spawn gate, the lane change, the skid
// table and a crash during a skid, the pause, the finish tile, the engine loop's pitch and
// volume, and a seeded race from the menu with no input.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Assets/Images/Games/racing/car.hpp"
#include "Classes/_____OLD___Games/Racing/Racing.hpp"
#include "Scenes/Games/___OLD/Racing.hpp"
#include "engine/Audio.hpp"
#include "engine/Physics.hpp"
#include "legacy/legacy_run.hpp"

namespace {

using Classes::old_games::Racing::Racing;
using Classes::old_games::Racing::RoadNode;

class RacingFixture : public ::testing::Test {
protected:
    Racing& game() { return *run.game<Racing>(); }
    Classes::old_games::Racing::Player& car() { return game().player(); }
    Classes::old_games::Racing::EnemyManager& spawner() { return game().road().spawner(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) run.rt.step();
    }
    void clearEnemies() {
        while (!spawner().alive().empty()) spawner().alive().front()->dispatchRemove();
    }
    double W() { return run.rt.content().width; }
    double H() { return run.rt.content().height; }
    // The last value the audio log gives for `what` ("pitch" or "volume") on the loop's channel.
    double lastLogged(const std::string& what) {
        const std::string key = " " + what + " ch=" + std::to_string(game().shown().loopChannel) + " ";
        const std::string field = what == "pitch" ? "p=" : "v=";
        double value = -1;
        for (const std::string& line : run.audio().log) {
            const auto at = line.find(key);
            if (at == std::string::npos) continue;
            value = std::stod(line.substr(line.find(field, at) + 2));
        }
        return value;
    }

    legacytest::LegacyRun run{Scenes::Games::old::Racing::kSceneName};
};

TEST_F(RacingFixture, TheSpeedRampsUpIn164FramesAndDownIn125) {
    clearEnemies();
    car().speed = 0.1;
    frames(163);
    EXPECT_LT(car().getSpeed(), 5);
    frames(1);
    EXPECT_DOUBLE_EQ(car().getSpeed(), 5);
    car().finished = true;
    frames(124);
    EXPECT_GT(car().getSpeed(), 0);
    frames(1);
    EXPECT_DOUBLE_EQ(car().getSpeed(), 0);
}

// While paused the enemies stand still and the spawner goes on, so the gate can be seen alone.
TEST_F(RacingFixture, TheSpawnGate) {
    struct Case {
        std::vector<double> ys;
        bool spawns;
    };
    const Case cases[] = {{{}, true}, {{300}, true}, {{250}, false}, {{-100}, false}, {{300, 400}, true}, {{300, 400, 500}, false}};
    game().pause();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ys));
        clearEnemies();
        for (double y : c.ys) spawner().addEnemy(2, 1, 2, y);
        run.advance(3000);
        EXPECT_EQ(spawner().alive().size(), c.ys.size() + (c.spawns ? 1 : 0));
    }
}

TEST_F(RacingFixture, AKindThreeEnemyChangesLaneOnceWithTheOtherSidesSound) {
    clearEnemies();
    car().speed = 3;  // the enemies stand still on the road
    auto changer = spawner().addEnemy(3, 2, 1, 0.3 * H() + 1);
    auto keeper = spawner().addEnemy(2, 3, 2, 0.3 * H() + 1);
    frames(1);
    run.advance(600);
    EXPECT_NEAR(changer->x, spawner().laneX(1), 0.01);
    EXPECT_TRUE(changer->hasMoved);
    EXPECT_EQ(run.plays("moving-sideways-Right.mp3"), 1) << "a move to the left";
    EXPECT_EQ(run.plays("moving-sideways-Left.mp3"), 0);
    EXPECT_DOUBLE_EQ(keeper->x, spawner().laneX(3));
    EXPECT_TRUE(keeper->hasMoved);
}

// Crashes into an enemy on either side and into either wall, each from a fresh race: the turn
// reached at 50 ms and the shift at the end of the skid.
TEST_F(RacingFixture, TheSkidTable) {
    struct Case {
        const char* what;
        double angle, shift;
    };
    const Case cases[] = {{"enemy left", -20, 0}, {"enemy right", 20, 0}, {"right wall", -10, -5}, {"left wall", 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run.enter("Scenes.scene-main-menu");
        run.enter(Scenes::Games::old::Racing::kSceneName);
        clearEnemies();
        game().pause();  // the car's height holds still; the world and the skid go on
        const std::string what = c.what;
        const double offset = RoadNode::getOffset();
        const int skids = run.plays("car-hit-skid.mp3");
        std::shared_ptr<Classes::old_games::Racing::Enemy> enemy;
        if (what == "enemy left") (enemy = spawner().addEnemy(2, 2, 2, car().y))->x = car().x - 40;
        if (what == "enemy right") (enemy = spawner().addEnemy(2, 2, 2, car().y))->x = car().x + 40;
        if (what == "right wall") car().x = W() - offset - 21;
        if (what == "left wall") car().x = offset + 21;
        for (int i = 0; i < 10 && !car().isSkewing; ++i) run.rt.step();
        ASSERT_TRUE(car().isSkewing);
        if (enemy) enemy->dispatchRemove();  // or it would crash into the car again after the skid
        EXPECT_EQ(run.plays("car-hit-skid.mp3"), skids + 1);
        EXPECT_DOUBLE_EQ(car().getSpeed(), 0.1);
        run.advance(50);
        EXPECT_NEAR(car().rotation, c.angle, 0.5);
        run.advance(420);
        EXPECT_FALSE(car().isSkewing);
        EXPECT_DOUBLE_EQ(car().rotation, 0);
        game().resume();
    }
    // The shift alone, away from anything the car could meet: the skid moves x by the push
    // from where it stands when the turn back begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", the shift");
        clearEnemies();
        game().pause();
        car().x = W() / 2;
        const bool leftTurn = c.angle > 0;
        car().skew(leftTurn ? "l" : "r", std::abs(c.shift));
        run.advance(50);
        const double x0 = car().x;
        run.advance(420);
        EXPECT_NEAR(car().x - x0, c.shift, 0.01);
        game().resume();
    }
}

TEST_F(RacingFixture, NoSecondSkidDuringASkid) {
    clearEnemies();
    game().pause();
    car().skew("r");
    car().speed = 3;
    spawner().addEnemy(2, 2, 2, car().y)->x = car().x + 40;  // would turn it the other way
    run.advance(50);
    EXPECT_NEAR(car().rotation, -20, 0.5);
    EXPECT_DOUBLE_EQ(car().getSpeed(), 3) << "the speed is not reset";
    EXPECT_EQ(run.plays("car-hit-skid.mp3"), 0);
}

// An enemy touching the car far behind it during a skid leaves the race: its contact is off in
// the same step (the car is not pushed) and it goes after the step.
TEST_F(RacingFixture, AnEnemyHitDuringASkidVanishesWithItsContactOff) {
    clearEnemies();
    game().pause();
    car().skew("l");
    run.advance(50);
    auto& body = *engine::physics(run.rt).bodyOf(car());
    body.setLinearVelocity(0, 0);
    const double y0 = car().y;
    auto enemy = spawner().addEnemy(2, 2, 2, car().y + 0.9 * car().height());
    enemy->x = car().x;
    std::weak_ptr<Classes::old_games::Racing::Enemy> weak = enemy;
    enemy.reset();
    for (int i = 0; i < 3 && !spawner().alive().empty(); ++i) run.rt.step();
    EXPECT_TRUE(spawner().alive().empty());
    EXPECT_TRUE(weak.expired() || weak.lock()->isRemoved());
    EXPECT_NEAR(car().y, y0, 1) << "not pushed";
    EXPECT_EQ(run.plays("car-hit-skid.mp3"), 0);
    run.advance(500);
}

TEST_F(RacingFixture, APauseFreezesTheRoadTheEnemiesAndTheSpeedAndStopsTheLoop) {
    frames(200);
    const int channel = game().shown().loopChannel;
    ASSERT_TRUE(run.audio().isActive(channel));
    clearEnemies();
    auto enemy = spawner().addEnemy(2, 1, 2, 300);
    game().pause();
    const auto before = game().shown();
    EXPECT_TRUE(before.paused);
    EXPECT_FALSE(run.audio().isActive(channel));
    run.advance(3100);
    const auto during = game().shown();
    EXPECT_EQ(during.lowerTileY, before.lowerTileY);
    EXPECT_EQ(during.speed, before.speed);
    EXPECT_EQ(enemy->y, 300);
    EXPECT_EQ(during.enemies.size(), 2u) << "the spawner goes on";
    game().resume();
    EXPECT_TRUE(run.audio().isActive(game().shown().loopChannel)) << "a new loop";
    frames(1);
    EXPECT_GT(game().shown().lowerTileY, before.lowerTileY);
}

// The finish line lies on the top of the 39th tile; crossing it starts the end wait, which a
// pause does not hold.
TEST_F(RacingFixture, TheFinishOnTheThirtyNinthTileAndTheEndThroughAPause) {
    while (game().road().rolls() < 37) game().road().rollNodes();
    EXPECT_EQ(game().shown().endingY, Classes::old_games::Racing::kNoEnding);
    game().road().rollNodes();
    EXPECT_EQ(game().road().rolls(), 38);
    EXPECT_NEAR(game().shown().endingY, game().road().upper().localToContent(0, 0).y, 1e-9);
    for (int i = 0; i < 20000 && !game().shown().finished; ++i) run.rt.step();
    ASSERT_TRUE(game().shown().finished);
    EXPECT_EQ(run.plays("finish-line.mp3"), 1);
    game().pause();
    run.advance(2550);
    EXPECT_GE(run.panelStars(), 1) << "the end came during the pause";
}

TEST_F(RacingFixture, TheLoopsPitchAndVolumeFollowTheSpeedEachFrame) {
    for (int i = 0; i < 120; ++i) {
        run.rt.step();
        const double s = car().getSpeed();
        ASSERT_NEAR(lastLogged("pitch"), std::max(0.1, s / 5), 1e-6) << "frame " << i;
        ASSERT_NEAR(lastLogged("volume"), std::max(0.1, s / 7), 1e-6) << "frame " << i;
    }
}

// The car keeps well inside its lane, on the picture and in its body.
TEST(RacingRules, TheCarFitsWellInsideItsLane) {
    legacytest::LegacyRun run{Scenes::Games::old::Racing::kSceneName};
    auto& car = run.game<Racing>()->player();
    EXPECT_LE(car.contentBounds().width(), 70);
    double most = 0;
    for (const auto& f : Assets::Images::Games::racing::car::physicsData(0.5).get("car1"))
        for (const auto& p : f.polygon) most = std::max(most, std::abs(p.x));
    EXPECT_LE(2 * most, 70);
    EXPECT_GE(2 * most, 0.7 * car.contentBounds().width()) << "the body covers the picture";
}

// A seeded race with no input from the menu to the panel, then Replay and Home.
TEST(RacingRun, ARaceWithNoInputEndsWithItsStars) {
    legacytest::LegacyRun run{Scenes::Games::old::Racing::kSceneName, {540, 960}, 7};
    auto* game = run.game<Racing>();
    ASSERT_NE(game, nullptr);
    const double start = run.rt.now();
    double finishedAt = -1;
    for (int i = 0; i < 60 * 400 && run.panelStars() < 0; ++i) {
        run.rt.step();
        if (finishedAt < 0 && game->shown().finished) finishedAt = run.rt.now();
    }
    ASSERT_GE(run.panelStars(), 1);
    ASSERT_GT(finishedAt, 0);
    const int seconds = Racing::secondsOf(finishedAt + Classes::old_games::Racing::kEndWaitMs - start);
    EXPECT_NEAR(run.panelStars(), Classes::old_games::Racing::kStars.starsFor(seconds), 0) << seconds << " s";
    run.replayThenHome();
}

}  // namespace
