// The race played from the menu's third page to its completion dialog by taps on the arrows
// alone, with a fixed seed: the card, a race in which the test changes lane away from the
// obstacles and towards the stars, the dialog's stars by the race time, Home back to the card's
// page; and a second race that is replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Classes/Graphics/Slider.hpp"
#include "Scenes/Games/Running.hpp"
#include "games/game_fixture.hpp"

namespace {

using namespace Classes::Games::Running;
constexpr const char* kMenu = "Scenes.scene-main-menu";

// The lane an item stands in, from its height over the ground.
int laneOf(const engine::DisplayObject& item, double groundTop) {
    const double lower = item.name == "obs4" ? 25 : 0;
    int best = 1;
    for (int lane = 2; lane <= 3; ++lane)
        if (std::fabs(item.y - lower - groundTop - Stage::itemHeight(lane)) <
            std::fabs(item.y - lower - groundTop - Stage::itemHeight(best)))
            best = lane;
    return best;
}

// A child playing well: away from an obstacle in the pony's lane (to the side of what comes
// after it), and towards a star in another lane once nothing stands between. Which arrow to
// press now, if any: true for up.
std::optional<bool> pressUp(Running& game) {
    Stage& track = *game.track();
    Pony& pony = *game.pony();
    if (!pony.canMove() || !pony.canJump() || pony.hasEnded()) return std::nullopt;
    const engine::Bounds self = pony.contentBounds();
    std::vector<const engine::DisplayObject*> ahead;  // the items not passed yet, in track order
    for (const auto& item : track.items()) {
        const std::string type = item->data().value("type", std::string());
        if (type == kFinishType || (type == kStarType && !item->isVisible)) continue;
        if (item->contentBounds().xMax >= self.xMin) ahead.push_back(item.get());
    }
    if (ahead.empty()) return std::nullopt;
    const engine::DisplayObject& next = *ahead.front();
    const double gap = next.contentBounds().xMin - self.xMax;
    const int lane = track.lane(), at = laneOf(next, track.groundTop());
    if (next.data().value("type", std::string()) == kObstacleType) {
        if (gap > 260 || at != lane) return std::nullopt;
        if (lane != 2) return lane == 3;
        if (ahead.size() < 2) return true;
        const engine::DisplayObject& after = *ahead[1];
        const int afterLane = laneOf(after, track.groundTop());
        if (after.data().value("type", std::string()) == kStarType) return afterLane == 1;
        return afterLane != 1;
    }
    if (gap > 600 || at == lane) return std::nullopt;
    return at < lane;
}

class RunningRunFixture : public ::testing::Test {
protected:
    RunningRunFixture() : run({}, gametest::GameRun::defaultPrefs(), 21, false) {}

    Running* game() {
        auto* scene = run.gameScene();
        return scene ? dynamic_cast<Running*>(scene->game()) : nullptr;
    }
    Classes::Graphics::Slider::Slider& slider() { return *std::static_pointer_cast<Classes::Graphics::Slider::Slider>(ctx().Slider); }

    void fromTheLandingToTheRace() {
        run.advance(500);
        ASSERT_TRUE(run.driver.tapObject("landing-play"));
        run.advance(600);
        ASSERT_EQ(run.current(), kMenu);
        run.tap(*slider().dot(3));
        run.advance(700);
        ASSERT_EQ(slider().currentPage(), 3);
        ASSERT_TRUE(run.driver.tapObject("card-running"));
        run.advance(600);
        ASSERT_EQ(run.current(), Scenes::Games::Running::kSceneName);
        ASSERT_NE(game(), nullptr);
    }

    // Plays until the pony stands after the finish; the number of hits.
    int race() {
        int hits = 0;
        game()->pony()->addEventListener(kHitEvent, [&hits](engine::Event&) { return ++hits, true; });
        for (int frame = 0; frame < 100 * 60 && game()->raceSeconds() < 0; ++frame) {
            if (const auto up = pressUp(*game())) run.tap(*(*up ? game()->upButton() : game()->downButton())->child(1));
            run.advance(1);
        }
        return hits;
    }

    Classes::Games::CompletedDialog::Dialog* dialogWhenShown() {
        run.advance(2000 + 4500 + 100);
        auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(run.gameScene()->completedDialog());
        run.advance(3000);
        return dialog;
    }

    gametest::GameRun run;
};

TEST_F(RunningRunFixture, RacedToTheEndAndHomeToTheCardsPage) {
    fromTheLandingToTheRace();
    const int hits = race();
    ASSERT_GT(game()->raceSeconds(), 0) << "the race ends";
    EXPECT_EQ(hits, 0) << "every obstacle was dodged";
    std::printf("the race took %d s\n", game()->raceSeconds());
    EXPECT_EQ(run.plays("star.mp3"), 5) << "every star was taken";
    auto* dialog = dialogWhenShown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->stars(), Running::starsFor(game()->raceSeconds()));
    EXPECT_EQ(dialog->stars(), 3) << "a race of " << game()->raceSeconds() << " s";
    EXPECT_EQ(run.plays("finish.mp3"), 1);

    run.tap(*dialog->home);
    run.advance(600);
    EXPECT_EQ(run.current(), kMenu);
    EXPECT_EQ(slider().currentPage(), 3);
}

TEST_F(RunningRunFixture, RacedToTheEndAndReplayed) {
    fromTheLandingToTheRace();
    race();
    auto* dialog = dialogWhenShown();
    ASSERT_NE(dialog, nullptr);
    const auto first = game()->selfAs<Running>();
    run.tap(*dialog->replay);
    run.advance(1000);
    ASSERT_EQ(run.current(), Scenes::Games::Running::kSceneName);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), first.get());
    EXPECT_EQ(run.gameScene()->completedDialog(), nullptr);
    EXPECT_LT(game()->track()->distance(), 200) << "a fresh race";
    const double distance = game()->track()->distance();
    run.advance(1000);
    EXPECT_GT(game()->track()->distance(), distance) << "and it runs";
    run.tap(*game()->upButton()->child(1));
    run.advance(20);
    EXPECT_EQ(game()->track()->lane(), 1);
}

}  // namespace
