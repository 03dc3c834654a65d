// The river ride played from the menu's third page by touches alone, with a fixed seed: the
// test holds the arrow away from any obstacle coming up in the boat's path, the ride ends with
// three stars and Home leads back to the page; and a second ride replayed from the dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "AppContext.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "games/game_fixture.hpp"
#include "games/ride_steering.hpp"

namespace {

using Classes::Games::RiverRide::Player;
using Classes::Games::RiverRide::RiverRide;
constexpr const char* kScene = "Scenes.Games.RiverRide";
constexpr const char* kMenu = "Scenes.scene-main-menu";

class RiverRideRunFixture : public ::testing::Test {
protected:
    RiverRideRunFixture() : run({}, gametest::GameRun::defaultPrefs(), 23) {}

    RiverRide* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<RiverRide*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void fromTheMenuToTheRide() {
        ASSERT_EQ(run.current(), kMenu);
        run.tap(*slider().dot(3));
        run.advance(700);
        ASSERT_EQ(slider().currentPage(), 3);
        ASSERT_TRUE(run.driver.tapObject("card-river"));
        run.advance(600);
        ASSERT_EQ(run.current(), kScene);
        ASSERT_NE(game(), nullptr);
    }

    int dodge() { return gametest::riverSteering(*game(), run.rt.content().width); }

    void hold(int way) {
        if (way == held_) return;
        if (held_ != 0) release(held_);
        held_ = way;
        if (way != 0) {
            const engine::Bounds a = game()->arrow(way < 0)->off->contentBounds();
            run.driver.press((a.xMin + a.xMax) / 2, (a.yMin + a.yMax) / 2);
        }
    }
    void release(int way) {
        const engine::Bounds a = game()->arrow(way < 0)->off->contentBounds();
        run.driver.release((a.xMin + a.xMax) / 2, (a.yMin + a.yMax) / 2);
    }

    // Steers until the finish band has passed; the number of obstacles hit.
    int rideToTheFinish() {
        int hits = 0;
        bool wasHit = false;
        for (int frame = 0; frame < 60 * 120 && !game()->isFinished(); ++frame) {
            if (frame % 2 == 0) hold(dodge());
            run.rt.step();
            const bool hit = game()->player()->speed() == Player::kHitSpeed;
            if (hit && !wasHit) ++hits;
            wasHit = hit;
        }
        hold(0);
        return hits;
    }

    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(2600);
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
        EXPECT_NE(dialog, nullptr);
        run.advance(3000);
        return *dialog;
    }

    gametest::GameRun run;
    int held_ = 0;
};

TEST_F(RiverRideRunFixture, SteeredClearToTheFinishThreeStarsAndHomeToTheThirdPage) {
    fromTheMenuToTheRide();
    const int hits = rideToTheFinish();
    ASSERT_TRUE(game()->isFinished());
    // Up to eight obstacles in three screens leave pockets that even a careful hand meets now
    // and then; this seed's ride knocks five times in fifteen screens.
    EXPECT_LE(hits, 6) << "steering away from what comes up should clear nearly everything";
    auto& dialog = dialogWhenShown();
    EXPECT_EQ(dialog.stars(), 3);
    // Fifteen screens at 3 units a frame take 72 s at this ratio: the grade is two at best.
    EXPECT_GE(game()->rideSeconds(), 72);
    EXPECT_EQ(game()->grade(), RiverRide::gradeFor(game()->rideSeconds()));
    EXPECT_EQ(run.plays("end.mp3"), 1);
    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 3);
}

TEST_F(RiverRideRunFixture, PlayedToTheEndAndReplayed) {
    fromTheMenuToTheRide();
    rideToTheFinish();
    auto& dialog = dialogWhenShown();
    const auto first = game()->self();
    run.tap(*dialog.replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), kScene);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), first.get());
    EXPECT_FALSE(ctx().isGamePaused);
    EXPECT_FALSE(game()->isFinished());
    EXPECT_EQ(run.gameScene()->completedDialog(), nullptr);
    const double height = game()->road()->getCurrentHeight();
    run.advance(1000);
    EXPECT_GT(game()->road()->getCurrentHeight(), height) << "the new ride runs";
}

}  // namespace
