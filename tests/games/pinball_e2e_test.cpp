// The table ball played from the landing screen to its completion dialog by touches alone, with a
// fixed seed: play, page 2 of the menu, the "card-pull" card, then the child's paddle kept where
// the ball comes down by holding an arrow toward it and letting go once the paddle is there,
// until someone has ten goals. One end event, three stars exactly when the child's label
// reads 10, Home back to page 2; and a second run that replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/Pinball/Pinball.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/Pinball.hpp"
#include "engine/Physics.hpp"
#include "engine/Text.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::Pinball::Pinball;
constexpr const char* kScene = Scenes::Games::Pinball::kSceneName;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr double kFrameMs = 1000.0 / 60;
constexpr double kAligned = 12;  // the paddle counts as under the ball this close
constexpr double kBallRadius = 14, kWall = 15;

class PinballRunFixture : public ::testing::Test {
protected:
    PinballRunFixture() : run({}, gametest::GameRun::defaultPrefs(), 21, false) {}

    Pinball* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Pinball*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void fromTheLandingToTheGame() {
        run.advance(500);
        ASSERT_TRUE(run.driver.tapObject("landing-play"));
        run.advance(600);
        ASSERT_EQ(run.current(), kMenu);
        if (slider().currentPage() != 2) {
            run.tap(*slider().dot(2));
            run.advance(700);
        }
        ASSERT_EQ(slider().currentPage(), 2);
        ASSERT_TRUE(run.driver.tapObject("card-pull"));
        run.advance(600);
        ASSERT_EQ(run.current(), kScene);
        ASSERT_NE(game(), nullptr);
        game()->addEventListener("onGameEnd", [this](engine::Event& e) {
            ends.push_back(e["stars"].get<int>());
            return false;
        });
    }

    engine::Vec2 arrowCentre(bool right) {
        const engine::Bounds b = game()->arrow(right)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    // Where the ball's look will cross the paddle's line, off the side walls, when it comes
    // down; the middle of the goal while it goes up.
    double whereTheBallComes() {
        const Pinball& g = *game();
        const engine::DisplayObject& look = *g.ball()->look();
        const engine::Vec2 v = g.ball()->body()->linearVelocity();
        const double line = g.playerPaddle()->y - kBallRadius, W = run.rt.content().width;
        if (v.y <= 0 || look.y > line) return W / 2;
        const double lo = g.table()->getMaxLeft() + kWall + kBallRadius, hi = g.table()->getMaxRight() - kWall - kBallRadius;
        double x = look.x + v.x * (line - look.y) / v.y;
        const double span = hi - lo;
        double folded = std::fmod(x - lo, 2 * span);
        if (folded < 0) folded += 2 * span;
        x = folded <= span ? lo + folded : hi - (folded - span);
        return x;
    }
    // One frame of the child: the arrow toward where the ball comes held, or let go when the
    // paddle is there.
    void steer() {
        const double offset = whereTheBallComes() - game()->playerPaddle()->x;
        const int want = std::fabs(offset) <= kAligned ? 0 : (offset > 0 ? 1 : -1);
        if (want != holding_ && holding_ != 0) {
            const engine::Vec2 at = arrowCentre(holding_ > 0);
            run.driver.release(at.x, at.y);
        }
        if (want != holding_ && want != 0) {
            const engine::Vec2 at = arrowCentre(want > 0);
            run.driver.press(at.x, at.y);
        }
        holding_ = want;
        run.advance(kFrameMs);
    }
    void playToTheEnd() {
        for (int frame = 0; frame < 60 * 60 * 20 && ends.empty(); ++frame) steer();
        if (holding_ != 0) {
            const engine::Vec2 at = arrowCentre(holding_ > 0);
            run.driver.release(at.x, at.y);
            holding_ = 0;
        }
        ASSERT_EQ(ends.size(), 1u) << game()->childScore() << " to " << game()->computerScore();
    }
    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(3000);
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    gametest::GameRun run;
    std::vector<int> ends;
    int holding_ = 0;
};

TEST_F(PinballRunFixture, PlayedToTenGoalsAndHomeToTheCardsPage) {
    fromTheLandingToTheGame();
    playToTheEnd();
    const std::string childLabel = game()->childLabel()->label()->mainText()->text();
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(dialog.stars() == 3, childLabel == "10");
    EXPECT_EQ(dialog.stars(), 3) << "a child keeping the paddle under the ball should win, "
                                 << game()->childScore() << " to " << game()->computerScore();
    std::printf("the child won %d to %d\n", game()->childScore(), game()->computerScore());
    EXPECT_EQ(run.plays("hit1.mp3"), 0);
    EXPECT_EQ(run.plays("yes.mp3"), game()->childScore());

    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 2);
    EXPECT_EQ(ctx().G_LAST_SCENE, kScene);
    EXPECT_EQ(engine::physics(run.rt).gravity().y, 9.8) << "the stop gives the next game its gravity";
}

TEST_F(PinballRunFixture, PlayedToTheEndAndReplayed) {
    fromTheLandingToTheGame();
    playToTheEnd();
    auto& dialog = dialogWhenShown();
    const auto first = game()->self();
    run.tap(*dialog.replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), kScene);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), first.get());
    EXPECT_EQ(game()->childScore(), 0);
    EXPECT_EQ(game()->computerScore(), 0);
    EXPECT_EQ(run.gameScene()->completedDialog(), nullptr);
    EXPECT_EQ(engine::physics(run.rt).gravity().y, 0);
    // The new game plays: the ball is under way and an arrow moves the paddle.
    EXPECT_GT(game()->ball()->body()->linearVelocity().y, 0);
    const double x = game()->playerPaddle()->x;
    const engine::Vec2 at = arrowCentre(false);
    run.driver.press(at.x, at.y);
    run.advance(200);
    run.driver.release(at.x, at.y);
    EXPECT_LT(game()->playerPaddle()->x, x);
}

}  // namespace
