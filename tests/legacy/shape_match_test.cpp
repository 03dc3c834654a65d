// The shape-match game on its legacy scene: the drops on its own hole, another's and none with
// their sounds, no drag while a carrier walks in, a pause, leaving with a finger down, and the
// whole game played from the menu by its test view: five of each shape, each fifth at the last
// place of its cave, the stars, then Replay and Home.
#include <gtest/gtest.h>

#include <map>

#include "Classes/_____OLD___Games/ShapeMatch/ShapeMatch.hpp"
#include "Classes/_____OLD___Games/ShapeMatch/config.hpp"
#include "Scenes/Games/___OLD/ShapeMatch.hpp"
#include "legacy/drag_games_fixture.hpp"

namespace {

using Classes::old_games::ShapeMatch::ShapeMatch;
using Classes::old_games::ShapeMatch::View;
namespace config = Classes::old_games::ShapeMatch::config;
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr double kArrivesMs = Classes::old_games::ShapeMatch::kWalkInMs + 100;
constexpr double kPlacedMs = 900;  // the wait and the move into the cave

class ShapeMatchFixture : public dragtest::DragGameFixture<ShapeMatch> {
protected:
    ShapeMatchFixture() : DragGameFixture(Scenes::Games::old::ShapeMatch::kSceneName) { run.advance(kArrivesMs); }

    static const View::Hole& holeFor(const View& v, const std::string& type, bool own) {
        for (const auto& h : v.holes)
            if ((h.type == type) == own) return h;
        return v.holes.front();
    }
    // A point on the ground's side of the screen that no hole is near.
    engine::Vec2 nowhere() const { return {run.rt.content().width - 120, run.rt.content().height * 0.35}; }
    void dropAt(engine::Vec2 to) {
        const View v = game().shown();
        drag({v.x, v.y}, to);
    }
};

TEST_F(ShapeMatchFixture, OnlyItsOwnCavesHoleTakesACarrier) {
    enum Where { Own, Another, None };
    const struct {
        const char* what;
        Where where;
        bool right;
    } cases[] = {{"its own hole", Own, true}, {"another's hole", Another, false}, {"no hole", None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run.enter(kMenu);
        run.enter(sceneName());
        run.advance(kArrivesMs);
        const View before = game().shown();
        ASSERT_TRUE(before.draggable);
        const int rights = plays("right-placed"), wrongs = plays("wrong-placed");
        const View::Hole& hole = holeFor(before, before.shape, c.where != Another);
        dropAt(c.where == None ? nowhere() : engine::Vec2{hole.x, hole.y});
        run.advance(kPlacedMs);
        EXPECT_EQ(plays("right-placed"), rights + (c.right ? 1 : 0));
        EXPECT_EQ(plays("wrong-placed"), wrongs + (c.right ? 0 : 1));
        const View after = game().shown();
        if (c.right) {
            ASSERT_EQ(after.placed.size(), 1u);
            EXPECT_EQ(after.placed[0].shape, before.shape);
        } else {
            EXPECT_TRUE(after.placed.empty());
            EXPECT_NEAR(after.x, before.x, 0.01) << "back home";
            EXPECT_NEAR(after.y, before.y, 0.01);
            dropAt({holeFor(after, after.shape, true).x, holeFor(after, after.shape, true).y});
            run.advance(kPlacedMs);
            EXPECT_EQ(game().shown().placed.size(), 1u) << "and it can be dragged again";
        }
    }
}

TEST_F(ShapeMatchFixture, ACarrierWalkingInCannotBeDragged) {
    const View v = game().shown();
    dropAt({holeFor(v, v.shape, true).x, holeFor(v, v.shape, true).y});
    run.advance(kPlacedMs);
    run.advance(600);  // the next one is on its way
    const View walking = game().shown();
    ASSERT_FALSE(walking.draggable);
    const int picks = plays("pick-up");
    drag({walking.x, walking.y}, {walking.x - 100, walking.y - 200});
    EXPECT_EQ(plays("pick-up"), picks);
    EXPECT_EQ(run.rt.input().focus(0), nullptr);
    run.advance(kArrivesMs);
    EXPECT_TRUE(game().shown().draggable);
    EXPECT_NEAR(game().shown().x, run.rt.content().width / 2, 0.01) << "it walked on to the middle";
}

TEST_F(ShapeMatchFixture, APauseHoldsThePlacingTheWayHomeAndTheSecondsButNotTheWalk) {
    View v = game().shown();
    dropAt(nowhere());
    scene()->openPausePanel();
    const int seconds = game().seconds();
    run.advance(2000);
    EXPECT_EQ(game().seconds(), seconds);
    EXPECT_NEAR(game().shown().x, nowhere().x, 0.01) << "the way home holds";
    run.tap(*scene()->pausePanel()->button("Resume"));
    run.advance(800);
    v = game().shown();
    dropAt({holeFor(v, v.shape, true).x, holeFor(v, v.shape, true).y});
    run.advance(kPlacedMs);
    // The next carrier walks in whatever the game does.
    run.advance(300);
    scene()->openPausePanel();
    const double walkingX = game().shown().x;
    run.advance(kArrivesMs);
    EXPECT_LT(game().shown().x, walkingX);
    EXPECT_NEAR(game().shown().x, run.rt.content().width / 2, 0.01);
}

TEST_F(ShapeMatchFixture, LeavingWithAFingerOnTheCarrierLeavesNoFocus) {
    const View v = game().shown();
    leaveWhileHolding({v.x, v.y}, {v.x - 50, v.y - 80});
}

TEST_F(ShapeMatchFixture, PlayedFromTheMenuFiveOfEachShapeFillTheCavesThenTheStarsReplayAndHome) {
    run.enter(kMenu);
    run.enter(sceneName());
    run.advance(kArrivesMs);
    std::map<std::string, int> shapes;
    for (int n = 0; n < 15; ++n) {
        const View v = game().shown();
        ASSERT_TRUE(v.draggable) << "carrier " << n;
        ++shapes[v.shape];
        EXPECT_EQ(v.shapesLeft, 14 - n);
        dropAt({holeFor(v, v.shape, true).x, holeFor(v, v.shape, true).y});
        run.advance(kPlacedMs + kArrivesMs);
    }
    EXPECT_EQ(shapes, (std::map<std::string, int>{{"circle", 5}, {"rectangle", 5}, {"triangle", 5}}));
    const View end = game().shown();
    for (const auto& hole : end.holes) EXPECT_EQ(hole.placed, 5) << hole.type;
    // The fifth of each shape lies at the fifth offset from its cave's hole.
    for (const auto& hole : end.holes) {
        const View::Placed* fifth = nullptr;
        for (const auto& p : end.placed)
            if (p.shape == hole.type) fifth = &p;
        ASSERT_NE(fifth, nullptr);
        const engine::Vec2 offset = config::placeOffset(hole.type, 5);
        // The hole's position is its top-left corner, 10 up and left of its centre.
        EXPECT_NEAR(fifth->x, hole.x - 10 + offset.x, 0.01) << hole.type;
        EXPECT_NEAR(fifth->y, hole.y - 10 + offset.y, 0.01) << hole.type;
    }
    auto* panel = gameOverPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stars, Classes::old_games::ShapeMatch::kStars.starsFor(game().seconds()));
    EXPECT_EQ(plays("wrong-placed"), 0);

    replayThenHome([this] { EXPECT_EQ(game().shown().shapesLeft, 14) << "a fresh game"; });
}

}  // namespace
