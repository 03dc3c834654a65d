// The skeleton game, played on its scene: taps count once the star has appeared, the count and
// the drift hold while the pause dialog is open, and ten seconds of play end the game with the
// completion dialog; leaving ends the count.
#include <gtest/gtest.h>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/DialogParts.hpp"
#include "Classes/Games/Skeleton/Skeleton.hpp"
#include "Scenes/Games/Skeleton.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::Skeleton::Skeleton;

// Plays the game through its real scene, with taps, the back key and a simulated clock, and reads
// the outcome from the game object and the scene's dialogs. Entering the scene in the constructor
// starts the count, so each time a test or helper advances is play time unless a dialog holds it.
class SkeletonFixture : public ::testing::Test {
protected:
    SkeletonFixture() { run.enter(Scenes::Games::Skeleton::kSceneName); }

    Skeleton& game() { return *dynamic_cast<Skeleton*>(run.gameScene()->game()); }
    void tapStar() {
        run.tap(*game().star());
        run.advance(20);
    }
    void choose(engine::Group* dialog, const std::string& section) {
        auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(dialog);
        // This leaves only the helper when it fails; the calling test goes on.
        ASSERT_NE(modal, nullptr);
        run.advance(3000);  // the buttons rise
        run.tap(*modal->button(section));
    }

    gametest::GameRun run;
};

TEST_F(SkeletonFixture, TapsCountOnceTheStarIsThereAndTenSecondsEndTheGame) {
    tapStar();
    EXPECT_EQ(game().taps(), 0) << "still fading in";
    run.advance(Skeleton::kAppearMs);
    for (int i = 0; i < 6; ++i) tapStar();
    EXPECT_EQ(game().taps(), 6);
    // The calls so far add up to 20 + 500 + 6 * 20 = 640 ms, short of the first whole second.
    EXPECT_EQ(game().secondsLeft(), Skeleton::kSeconds);
    run.advance(1000);
    EXPECT_EQ(game().secondsLeft(), Skeleton::kSeconds - 1);
    run.advance(9000);
    EXPECT_EQ(game().secondsLeft(), 0);
    auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->stars(), 2);
}

TEST_F(SkeletonFixture, ThePauseDialogHoldsTheFadeTheWaitTheCountAndTheDrift) {
    run.advance(200);
    run.driver.back();
    ASSERT_NE(run.gameScene()->pauseDialog(), nullptr);
    ASSERT_TRUE(game().isPaused());
    // Both values are taken in the middle of the fade, 200 of its 500 ms, so any movement during
    // the pause would show.
    const double alpha = game().star()->alpha(), x = game().star()->x;
    run.advance(5000);
    EXPECT_EQ(game().star()->alpha(), alpha);
    EXPECT_EQ(game().star()->x, x);
    EXPECT_FALSE(game().takesTaps());
    EXPECT_EQ(game().secondsLeft(), Skeleton::kSeconds);
    choose(run.gameScene()->pauseDialog(), "Resume");
    EXPECT_FALSE(game().isPaused());
    run.advance(1000);
    EXPECT_EQ(game().star()->alpha(), 1);
    EXPECT_TRUE(game().takesTaps());
    EXPECT_NE(game().star()->x, x);
    // About 1200 ms of play have passed, 200 before the pause and 1000 after it, which makes one
    // tick.
    EXPECT_EQ(game().secondsLeft(), Skeleton::kSeconds - 1);
}

TEST_F(SkeletonFixture, LeavingEndsTheCount) {
    // Keeps the game alive after its scene is gone, so the reference below stays valid.
    const auto keep = game().self();
    auto& left = game();
    run.driver.back();
    run.driver.back();  // home
    // Longer than the whole count, so a timer still running would have reached zero.
    run.advance(15000);
    EXPECT_TRUE(left.isCleaned());
    EXPECT_EQ(left.secondsLeft(), Skeleton::kSeconds);
}

}  // namespace
