// The habitat-sorting game on its legacy scene: the drops on its own zone, the other and neither
// with their sounds, a drag while a dinosaur grows in, a replay starting with every place free,
// the twelfth drop taking the home button away while the back key still pauses, three close
// last drops giving one end, a pause, leaving with a finger down, and the whole game from the
// menu to its stars, then Replay and Home.
#include <gtest/gtest.h>

#include "Classes/_____OLD___Games/SortHabitat/SortHabitat.hpp"
#include "Scenes/Games/___OLD/SortHabitat.hpp"
#include "legacy/drag_games_fixture.hpp"

namespace {

using Classes::old_games::SortHabitat::SortHabitat;
using Classes::old_games::SortHabitat::View;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr double kThreeGrownMs = 1000 + 200 + 1250 + 100;  // the start wait and the three growing in
constexpr double kSettlesMs = 2000 + 800 + 1300;  // a placing, the wait and the next growing in

class SortHabitatFixture : public dragtest::DragGameFixture<SortHabitat> {
protected:
    SortHabitatFixture() : DragGameFixture(Scenes::Games::old::SortHabitat::kSceneName) { run.advance(kThreeGrownMs); }

    enum Where { Own, Other, Neither };
    engine::Vec2 spot(const View& v, const View::Dino& d, Where where) const {
        const bool sky = d.type == "sky";
        if (where == Neither) return {d.x, v.pathY};
        return (where == Own) == sky ? engine::Vec2{v.skyX, v.skyY} : engine::Vec2{v.landX, v.landY};
    }
    // Drops the first dinosaur that can be dragged into its habitat (or elsewhere).
    void dropFirst(Where where = Own) {
        const View v = game().shown();
        for (const auto& d : v.onPath)
            if (d.draggable && d.visible) {
                drag({d.x, d.y}, spot(v, d, where));
                return;
            }
        ADD_FAILURE() << "no dinosaur to drag";
    }
};

TEST_F(SortHabitatFixture, OnlyItsOwnZoneTakesADinosaur) {
    const struct {
        const char* what;
        Where where;
        bool right;
    } cases[] = {{"its own zone", Own, true}, {"the other zone", Other, false}, {"neither", Neither, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run.enter(kMenu);
        run.enter(sceneName());
        run.advance(kThreeGrownMs);
        const View before = game().shown();
        const int rights = plays("right"), wrongs = plays("wrong");
        dropFirst(c.where);
        run.advance(500);
        EXPECT_EQ(plays("right"), rights + (c.right ? 1 : 0));
        EXPECT_EQ(plays("wrong"), wrongs + (c.right ? 0 : 1));
        const View after = game().shown();
        EXPECT_EQ(after.rights, c.right ? 1 : 0);
        EXPECT_EQ(after.freeSky + after.freeLand, c.right ? 11 : 12);
        if (!c.right) {
            EXPECT_NEAR(after.onPath[0].x, before.onPath[0].x, 0.01) << "flown back to where its drag began";
            EXPECT_NEAR(after.onPath[0].y, before.onPath[0].y, 0.01);
        }
    }
}

TEST_F(SortHabitatFixture, ADinosaurCanBeDraggedWhileItGrowsIn) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(1000 + 200);  // the first has just become visible
    const View v = game().shown();
    ASSERT_TRUE(v.onPath[0].visible);
    drag({v.onPath[0].x, v.onPath[0].y}, spot(v, v.onPath[0], Own));
    EXPECT_EQ(plays("right"), 1);
}

TEST_F(SortHabitatFixture, TheTwelfthDropTakesTheHomeButtonAwayAndThreeCloseDropsEndItOnce) {
    int gameOvers = 0, disables = 0;
    game().addEventListener("onGameOver", [&gameOvers](engine::Event&) { return ++gameOvers, false; });
    game().addEventListener("disableHome", [&disables](engine::Event&) { return ++disables, false; });
    for (int n = 1; n <= 9; ++n) {
        dropFirst();
        run.advance(kSettlesMs);
        ASSERT_EQ(game().shown().rights, n);
    }
    ASSERT_EQ(game().shown().onPath.size(), 3u) << "the last three";
    EXPECT_EQ(game().shown().dinosLeft, 0);
    for (int n = 0; n < 3; ++n) {
        dropFirst();
        run.advance(300);
    }
    EXPECT_EQ(disables, 1);
    // The home button is dead; the back key still pauses.
    run.tap(*scene()->homeButton());
    EXPECT_EQ(scene()->pausePanel(), nullptr);
    run.driver.back();
    ASSERT_NE(scene()->pausePanel(), nullptr);
    run.advance(1000);  // its buttons have risen
    run.tap(*scene()->pausePanel()->button("Resume"));
    run.advance(2000 + 1200 + 500);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(game().shown().freeSky + game().shown().freeLand, 0);
}

TEST_F(SortHabitatFixture, APauseHoldsTheGrowingThePlacingAndTheSeconds) {
    dropFirst();
    run.advance(200);
    scene()->openPausePanel();
    const int seconds = game().seconds();
    const View held = game().shown();
    run.advance(4000);
    EXPECT_EQ(game().seconds(), seconds);
    EXPECT_EQ(game().shown().onPath.size(), held.onPath.size()) << "no new dinosaur grows in";
    EXPECT_EQ(plays("more-appearing"), 3);
}

TEST_F(SortHabitatFixture, LeavingWithAFingerOnADinosaurLeavesNoFocus) {
    const View v = game().shown();
    leaveWhileHolding({v.onPath[0].x, v.onPath[0].y}, {v.onPath[0].x, v.onPath[0].y - 100});
}

TEST_F(SortHabitatFixture, PlayedFromTheMenuTwelveDinosaursEndItAndAReplayStartsWithEveryPlaceFree) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(kThreeGrownMs);
    for (int n = 1; n <= 12; ++n) {
        dropFirst();
        run.advance(kSettlesMs);
    }
    auto* panel = gameOverPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, Classes::old_games::SortHabitat::kStars.starsFor(game().seconds()));
    EXPECT_EQ(plays("wrong"), 0);
    replayThenHome(
        [this] {
            const View v = game().shown();
            EXPECT_EQ(v.freeSky, 6);
            EXPECT_EQ(v.freeLand, 6);
            EXPECT_EQ(v.rights, 0);
        });
}

}  // namespace
