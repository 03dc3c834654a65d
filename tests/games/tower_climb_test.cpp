// The tower climb on its scene: which node and platform each press leads to and when nodes are
// replaced, the progress bar, the goal's height by screen ratio, the stars by misses over whole
// climbs, a miss on the last press, presses while busy, the sides of nodes over seeds, and
// leaving during a miss and during the finish.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/JumpUp/Jumping.hpp"
#include "Classes/Games/JumpUp/Timer.hpp"
#include "engine/Log.hpp"
#include "Scenes/Games/JumpUp.hpp"
#include "games/card_road.hpp"

namespace {

using Classes::Games::JumpUp::Clouds;
using Classes::Games::JumpUp::Jumping;
using Classes::Games::JumpUp::Node;
using Side = Jumping::Side;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr int kPresses = 34;
// A correct press is over within the 500 ms flight; a miss within about 4000 ms.
constexpr double kLandMs = 600, kMissMs = 4200;

class TowerClimbFixture : public ::testing::Test {
protected:
    explicit TowerClimbFixture(gametest::Screen screen = {}) : run(screen) { run.enter(Scenes::Games::JumpUp::kSceneName); }

    Jumping& game() { return *dynamic_cast<Jumping*>(run.gameScene()->game()); }
    Side right() { return game().nextSide(); }
    Side wrong() { return right() == Side::Left ? Side::Right : Side::Left; }
    // A touch on the arrow's picture, as a finger makes it.
    void tapArrow(Side side) {
        const auto* picture = game().arrow(side)->off.get();
        run.tap(*picture);
    }
    void press(Side side) {
        const bool miss = side != right();
        tapArrow(side);
        run.advance(miss ? kMissMs : kLandMs);
    }
    // The climb with the first `misses` presses on the wrong side.
    void climb(int misses) {
        for (int k = 1; k <= kPresses; ++k) press(k <= misses ? wrong() : right());
    }
    double progressShown() {
        auto* bar = game().progress();
        return bar->clip()->height() / bar->frame()->height();
    }
    Classes::Games::CompletedDialog::Dialog* dialog() { return gametest::completedDialog(run); }

    gametest::GameRun run;
};

// Presses 1 to 3 climb the first node from platform 4; every later node is climbed from 4 to 1.
// The first node goes at the end of the slides of presses 4, 8, ..., 32, and a new one comes
// with each of them up to the ninth.
TEST_F(TowerClimbFixture, EachPressLeadsToItsNodeAndPlatformAndTheClimberStandsOnIt) {
    for (int k = 1; k <= kPresses; ++k) {
        SCOPED_TRACE("press " + std::to_string(k));
        const int node = k <= 3 ? 1 : 2 + (k - 4) / 4;
        const int platform = k <= 3 ? 4 - k : 4 - (k - 4) % 4;
        Clouds& tower = *game().tower();
        ASSERT_EQ(tower.nextNode()->number(), node);
        ASSERT_EQ(tower.nextPlatform(), platform);
        Node* target = tower.nextNode();
        const int firstBefore = tower.firstNode()->number();
        press(right());
        const bool replaced = k % 4 == 0 && k <= 32;
        EXPECT_EQ(tower.firstNode()->number(), replaced ? firstBefore + 1 : firstBefore);
        EXPECT_EQ(tower.nodesBuilt(), std::min(2 + k / 4, Clouds::kNodes));
        // Standing on the platform: its middle over the picture, its feet at the platform's top.
        const engine::Bounds p = target->platform(platform)->contentBounds();
        const auto* climber = game().climber();
        EXPECT_GT(climber->x, p.xMin);
        EXPECT_LT(climber->x, p.xMax);
        const engine::Bounds feet = climber->standing()->contentBounds();
        EXPECT_GT(feet.yMax, p.yMin);
        EXPECT_LT(feet.yMax, p.yMax);
        if (k == 1) EXPECT_NEAR(progressShown(), 2.0 / 35, 1e-9);
    }
    EXPECT_EQ(game().tower()->firstNode(), game().tower()->secondNode());
    EXPECT_NE(game().tower()->firstNode()->goal(), nullptr);
    EXPECT_NEAR(progressShown(), 1, 1e-9);
    EXPECT_EQ(game().pressCount(), Clouds::getMaxNodes());
}

TEST_F(TowerClimbFixture, EveryNodeHasOneToThreePlatformsOnEachSideOverSeeds) {
    Clouds& tower = *game().tower();
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        run.rt.random().seed(seed);
        const auto node = tower.getTrunkNode();
        int left = 0;
        for (int p = 1; p <= Node::kPlatforms; ++p) left += node->isLeft(p) ? 1 : 0;
        EXPECT_GE(left, 1) << "seed " << seed;
        EXPECT_LE(left, 3) << "seed " << seed;
        for (int p = 1; p <= Node::kPlatforms; ++p) {
            // A left platform reaches leftwards from 25 left of the centre line, its marker's middle over it.
            const engine::Bounds b = node->platform(p)->contentBounds();
            const engine::Bounds m = node->marker(p)->contentBounds();
            EXPECT_EQ(node->isLeft(p), b.xMax < 0);
            const double middle = (m.xMin + m.xMax) / 2;
            EXPECT_GT(middle, b.xMin);
            EXPECT_LT(middle, b.xMax);
        }
    }
}

struct StarsCase {
    int misses, stars;
};

class TowerClimbStarsFixture : public TowerClimbFixture, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(TowerClimbStarsFixture, ThirtyFourPressesEndTheClimbWithStarsByTheMisses) {
    climb(GetParam().misses);
    EXPECT_TRUE(game().isFinished());
    EXPECT_EQ(game().misses(), GetParam().misses);
    EXPECT_EQ(run.plays("aplauz.mp3"), 1);
    EXPECT_EQ(run.plays("fall.mp3"), GetParam().misses);
    run.advance(2000 + 4500);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->stars(), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Misses, TowerClimbStarsFixture,
                         ::testing::Values(StarsCase{0, 3}, StarsCase{1, 2}, StarsCase{2, 2}, StarsCase{3, 1}),
                         [](const auto& info) { return std::to_string(info.param.misses) + "Misses"; });

TEST_F(TowerClimbFixture, AMissOnTheLastPressFinishesOnceAfterTheReturn) {
    for (int k = 1; k < kPresses; ++k) press(right());
    tapArrow(wrong());
    run.advance(3000);  // out, blocked, fallen, waiting
    EXPECT_FALSE(game().isFinished());
    EXPECT_EQ(run.plays("aplauz.mp3"), 0);
    run.advance(1200);  // back on the platform
    EXPECT_TRUE(game().isFinished());
    EXPECT_FALSE(game().climber()->isAnimating);
    run.advance(8000);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->stars(), 2);
    EXPECT_EQ(run.plays("aplauz.mp3"), 1);
    EXPECT_EQ(run.plays("endPanel.mp3"), 1);
}

TEST_F(TowerClimbFixture, PressesWhileBusyChangeNothing) {
    tapArrow(right());
    run.advance(100);
    tapArrow(right());  // landing
    run.advance(kLandMs);
    EXPECT_EQ(game().pressCount(), 2);
    tapArrow(wrong());
    for (double step : {300.0, 1200.0, 1500.0}) {  // blocked, falling, waiting to come back
        run.advance(step);
        tapArrow(right());
        game().press(right());  // past the blocker too
    }
    run.advance(kMissMs);
    EXPECT_EQ(game().pressCount(), 3);
    EXPECT_EQ(game().misses(), 1);
    EXPECT_EQ(run.plays("fall.mp3"), 1);
}

// Ratio 1.5 or less puts the goal 25 above its node's top; taller screens 10 below it.
TEST(TowerClimbGoal, StandsThirtyFivePxHigherAtRatioOnePointFiveThanAtOnePointSeven) {
    const auto goalTop = [](gametest::Screen screen) {
        gametest::GameRun run(screen);
        run.enter(Scenes::Games::JumpUp::kSceneName);
        auto& tower = *dynamic_cast<Jumping*>(run.gameScene()->game())->tower();
        std::shared_ptr<Node> node;
        while (tower.nodesBuilt() < Clouds::kNodes) node = tower.getTrunkNode();
        return node->goal()->y;
    };
    const double tall = goalTop({540, 960}), ratio15 = goalTop({640, 960});
    EXPECT_DOUBLE_EQ(tall - ratio15, 35);
    EXPECT_DOUBLE_EQ(tall, 10);
}

// --- the pieces no live path builds ------------------------------------------------------------------

TEST_F(TowerClimbFixture, TheClimbersHideAndTheTimerBarWithoutItsFrames) {
    auto* climber = game().climber();
    const int children = climber->numChildren();
    climber->hide();
    EXPECT_FALSE(climber->standing()->isVisible);
    EXPECT_TRUE(climber->endPicture()->isVisible);
    EXPECT_EQ(climber->numChildren(), children + 1);  // the micro stars
    run.advance(300);
    EXPECT_NEAR(climber->endPicture()->alpha(), 1, 1e-9);

    engine::LogCapture said;
    auto bar = Classes::Games::JumpUp::Timer::construct();
    EXPECT_TRUE(said.contains("time-bg"));
    EXPECT_TRUE(said.contains("time-clock"));
    EXPECT_DOUBLE_EQ(bar->fill()->yScale, 0);
    bar->setProgress(0.4);
    EXPECT_DOUBLE_EQ(bar->fill()->yScale, 0.4);
}

// --- leaving -----------------------------------------------------------------------------------------

class TowerClimbLeavingFixture : public TowerClimbFixture {
protected:
    // Back opens the pause dialog, back again goes home; then nothing of the game may run.
    void leaveAndExpectSilence() {
        const auto keep = game().self();
        Jumping& left = game();
        const double climberY = left.climber()->y;
        const int sounds = static_cast<int>(run.audio().log.size());
        run.driver.back();
        run.driver.back();
        run.advance(600);
        ASSERT_EQ(run.current(), kMenu);
        EXPECT_TRUE(ctx().global_overlays.empty()) << "a wait of the game outlived it";
        run.advance(10000);
        EXPECT_TRUE(left.isCleaned());
        EXPECT_DOUBLE_EQ(left.climber()->y, climberY);
        for (std::size_t i = sounds; i < run.audio().log.size(); ++i) {
            if (run.audio().log[i].find(" play ch=") == std::string::npos) continue;
            for (const char* name : {"fall.mp3", "jump", "aplauz.mp3", "endPanel.mp3"})
                EXPECT_EQ(run.audio().log[i].find(name), std::string::npos) << run.audio().log[i];
        }
        EXPECT_EQ(run.current(), kMenu);
    }
};

TEST_F(TowerClimbLeavingFixture, LeavingDuringAMissesBlockerRunsNothingMore) {
    press(right());
    tapArrow(wrong());
    run.advance(200);
    ASSERT_FALSE(ctx().global_overlays.empty());
    leaveAndExpectSilence();
}

TEST_F(TowerClimbLeavingFixture, LeavingDuringTheWaitForTheFireworksOpensNoDialog) {
    climb(0);
    ASSERT_TRUE(game().isFinished());
    run.advance(500);
    leaveAndExpectSilence();
}

TEST_F(TowerClimbLeavingFixture, LeavingDuringTheFireworksOpensNoDialog) {
    climb(0);
    run.advance(3000);
    leaveAndExpectSilence();
}

}  // namespace
