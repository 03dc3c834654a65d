// The candy catch played from the landing screen to its completion dialog by touches alone, with
// a fixed seed: play, the candy card, twenty cuts each made when the candy would come down over
// the sack, three stars at three screens, then Home back to the menu on the card's page; and a
// second run that replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::CandyCatch::CandyCatch;
constexpr const char* kScene = "Scenes.Games.CandyCatch";
constexpr const char* kMenu = "Scenes.scene-main-menu";

class CandyCatchRunFixture : public ::testing::Test {
protected:
    // A later start of the app on the device (not the first menu), and no tutorial hand.
    explicit CandyCatchRunFixture(gametest::Screen screen = {}) : run(screen, gametest::GameRun::defaultPrefs(), 21, false) {}

    CandyCatch* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<CandyCatch*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void fromTheLandingToTheGame() {
        EXPECT_EQ(run.current(), "Scenes.scene-landing");
        run.advance(500);
        ASSERT_TRUE(run.driver.tapObject("landing-play"));
        run.advance(600);
        ASSERT_EQ(run.current(), kMenu);
        if (slider().currentPage() != 1) {
            run.tap(*slider().dot(1));
            run.advance(700);
        }
        ASSERT_EQ(slider().currentPage(), 1);
        ASSERT_TRUE(run.driver.tapObject("card-candy"));
        run.advance(600);
        ASSERT_EQ(run.current(), kScene);
        ASSERT_NE(game(), nullptr);
    }

    // Where the candy would meet the sack's opening if the chain parted now.
    double landingX(const engine::DisplayObject& candy) {
        const double opening = run.rt.content().height - 49 - 120;
        const double fall = std::max(0.0, opening - candy.y);
        const double g = 9.8 * 30 * 3;  // units per second squared, at the candy's gravity scale
        const auto body = engine::physics(run.rt).bodyOf(candy);
        const double vx = body ? body->linearVelocity().x : 0;
        return candy.x + vx * std::sqrt(2 * fall / g);
    }

    // Waits for each chain and cuts it when its candy would drop into the sack.
    void cutTwentyTimes() {
        const double W = run.rt.content().width, c = W / 2;
        for (int rope = 1; rope <= CandyCatch::kTotal; ++rope) {
            SCOPED_TRACE("chain " + std::to_string(rope));
            for (int i = 0; i < 400 && game()->ropesMade() < rope; ++i) run.advance(20);
            ASSERT_EQ(game()->ropesMade(), rope);
            run.advance(600);
            const auto* chain = game()->currentRope();
            const engine::DisplayObject* candy = chain->child(chain->numChildren()).get();
            for (int frame = 0; frame < 9 * 60 && std::fabs(landingX(*candy) - c) > 12; ++frame) run.advance(1);
            run.swipe({80, 210}, {W - 10, 210});
            run.advance(20);
            ASSERT_TRUE(game()->currentRope()->isCut());
        }
    }

    // The completion dialog once its buttons have risen.
    Classes::Games::CompletedDialog::Dialog& dialogWhenShown() {
        run.advance(8600);
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
        EXPECT_NE(dialog, nullptr);
        run.advance(3000);
        return *dialog;
    }

    void expectTheGameWasHeard(int caught) {
        EXPECT_EQ(run.plays("food-come.mp3"), 20);
        EXPECT_EQ(run.plays("blade4.mp3"), 20);
        EXPECT_EQ(run.plays("bite1.mp3"), caught);
        EXPECT_EQ(run.plays("unicorn.mp3"), 1);
        EXPECT_EQ(run.plays("endPanel.mp3"), 1);
    }

    gametest::GameRun run;
};

class CandyCatchOnScreensFixture : public CandyCatchRunFixture, public ::testing::WithParamInterface<gametest::Screen> {
protected:
    CandyCatchOnScreensFixture() : CandyCatchRunFixture(GetParam()) {}
};

TEST_P(CandyCatchOnScreensFixture, PlayedToTheEndAndHomeToTheCardsPage) {
    fromTheLandingToTheGame();
    cutTwentyTimes();
    auto& dialog = dialogWhenShown();
    const int caught = game()->caught();
    EXPECT_EQ(dialog.stars(), CandyCatch::starsFor(caught));
    EXPECT_GE(caught, 18) << "every candy cut to come down over the sack should land in it";
    EXPECT_EQ(dialog.stars(), 3);
    expectTheGameWasHeard(caught);

    run.tap(*dialog.home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 1);  // the page of the card last tapped
    EXPECT_EQ(ctx().G_LAST_SCENE, kScene);
}

// Ratios 1.7, 1.3 and 1.5: the sack is centred on each, so the candy that swings about the
// centre can come down into it.
INSTANTIATE_TEST_SUITE_P(Screens, CandyCatchOnScreensFixture,
                         ::testing::Values(gametest::Screen{540, 960}, gametest::Screen{768, 1024}, gametest::Screen{640, 960}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(CandyCatchRunFixture, PlayedToTheEndAndReplayed) {
    fromTheLandingToTheGame();
    cutTwentyTimes();
    auto& dialog = dialogWhenShown();
    const auto first = game()->self();  // kept, so that no new game can take its place in memory
    const std::size_t logged = run.driver.sceneLog().size();
    run.tap(*dialog.replay);
    run.advance(1000);
    const std::vector<std::string> road(run.driver.sceneLog().begin() + logged, run.driver.sceneLog().end());
    const auto at = [&road](const std::string& line) { return std::find(road.begin(), road.end(), line) - road.begin(); };
    EXPECT_LT(at("goto replay-helper"), at("goto Scenes.Games.CandyCatch"));
    EXPECT_LT(at("goto Scenes.Games.CandyCatch"), static_cast<long>(road.size()));
    ASSERT_EQ(run.current(), kScene);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), first.get());
    EXPECT_EQ(game()->ropesMade(), 1);
    EXPECT_EQ(game()->caught(), 0);
    EXPECT_EQ(run.gameScene()->completedDialog(), nullptr);
    EXPECT_EQ(game()->starBar()->counter()->mainText()->text(), "20");
    // The new game plays: its first chain swings and can be cut.
    run.advance(1000);
    run.swipe({80, 210}, {run.rt.content().width - 10, 210});
    run.advance(20);
    EXPECT_TRUE(game()->currentRope()->isCut());
}

}  // namespace
