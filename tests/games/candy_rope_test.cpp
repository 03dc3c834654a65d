// The candy catch's chain: how many segments by the screen's ratio, where they hang, the swing,
// and the swipe that cuts it: what a cut at segment k frees, swipes that do not cut, and the
// line that a tap or a vertical swipe does not lay.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/Games/CandyCatch/Candy.hpp"
#include "Classes/Games/CandyCatch/Rope.hpp"
#include "Classes/Games/GameObject.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::CandyCatch::Candy;
using Classes::Games::CandyCatch::Rope;
using Classes::Games::CandyCatch::segmentCountFor;

TEST(CandyRope, SegmentCountByRatio) {
    const std::pair<double, int> cases[] = {{1.0, 15}, {1.3, 15}, {1.5, 15}, {1.6, 23}, {1.7, 23},
                                            {1.9, 23}, {2.0, 27}, {2.1, 27}};
    for (const auto& [ratio, count] : cases) EXPECT_EQ(segmentCountFor(ratio), count) << ratio;
}

// A running app on a scene whose world runs and whose game does nothing, so that a chain can be
// built and swiped on its own.
class RopeFixture : public ::testing::Test {
protected:
    RopeFixture() {
        Scenes::Games::registerGameScene(
            run.rt.scenes(), {.scene = "Scenes.Games.Quiet", .build = [](Scenes::Games::SceneBase&) {
                                  return std::make_shared<Classes::Games::GameObject>();
                              }});
        run.enter("Scenes.Games.Quiet");
        ctx().ads->hideAd();  // the banner strip would take the touches at the top
    }

    std::shared_ptr<Rope> hangingRope(int candyKind = 1) {
        auto rope = Rope::construct();
        rope->addEventListener("onCut", [this](engine::Event&) { return ++cuts, true; });
        candy = Candy::construct(candyKind);
        rope->addCandy(candy);
        run.advance(1000);  // hangs still and settles
        return rope;
    }

    // y of a horizontal swipe that touches segment k (1-based) and neither neighbour.
    double yThrough(const Rope& rope, int k) {
        const auto& s = rope.segments();
        const double above = k > 1 ? s[k - 2]->contentBounds().yMax : s[k - 1]->contentBounds().yMin;
        const double below = k < static_cast<int>(s.size()) ? s[k]->contentBounds().yMin : s[k - 1]->contentBounds().yMax;
        EXPECT_GT(below - above, 5.5) << "no room for a line on segment " << k;
        // The line's box spans 3.5 above the finger to 1.5 below it.
        return (above + below) / 2 + 1;
    }
    void swipeAcross(const Rope& rope, double y) {
        const double x = rope.segments().front()->x;
        run.swipe({x - 40, y}, {x + 40, y});
        run.advance(50);
    }

    gametest::GameRun run;
    std::shared_ptr<Candy> candy;
    int cuts = 0;
};

TEST_F(RopeFixture, FifteenSegmentsHangFromTheHookWithTheCandyBelow) {
    ctx().aspectRatio = 1.5;
    auto rope = Rope::construct();
    ASSERT_EQ(rope->segments().size(), 15u);
    EXPECT_DOUBLE_EQ(rope->segments()[0]->y, 15.6 - 18);
    EXPECT_DOUBLE_EQ(rope->segments().back()->y, 216);
    const double x = rope->centreX() - rope->swingOffset();
    EXPECT_DOUBLE_EQ(rope->hook()->x, x);
    EXPECT_DOUBLE_EQ(rope->hook()->y, -20);
    for (const auto& s : rope->segments()) {
        EXPECT_EQ(s->name, "ropeSeg");
        EXPECT_DOUBLE_EQ(s->x, x);
        EXPECT_DOUBLE_EQ(s->width(), 8);
        EXPECT_DOUBLE_EQ(s->height(), 22);
    }
    for (std::size_t i = 0; i + 1 < rope->segments().size(); ++i) {
        const auto& j = rope->segments()[i]->thejoint;
        ASSERT_TRUE(j && j->isAlive());
        EXPECT_TRUE(j->limitsEnabled());
        EXPECT_DOUBLE_EQ(j->lowerLimit(), -5);
        EXPECT_DOUBLE_EQ(j->upperLimit(), 5);
    }
    EXPECT_FALSE(rope->segments().back()->thejoint);
    EXPECT_FALSE(rope->hookJoint()->limitsEnabled());

    for (int kind = 1; kind <= 6; ++kind) {
        auto c = Candy::construct(kind);
        rope->addCandy(c);
        EXPECT_DOUBLE_EQ(c->x, x);
        EXPECT_DOUBLE_EQ(c->y, 223 + c->frameHeight() / 2) << c->kindName();
        EXPECT_TRUE(rope->segments().back()->thejoint->isAlive());
        c->removeSelf();
    }
}

TEST_F(RopeFixture, TheSwingOffsetAndWhereTheHookStarts) {
    int negative = 0;
    const int ropes = 200;
    for (int i = 0; i < ropes; ++i) {
        auto rope = Rope::construct();
        const double d = rope->swingOffset();
        EXPECT_TRUE((d >= -100 && d <= -50) || (d >= 50 && d <= 100)) << d;
        EXPECT_EQ(d, std::floor(d));
        // A positive offset starts the hook left of the centre, a negative one right of it.
        EXPECT_EQ(rope->hook()->x < rope->centreX(), d > 0);
        negative += d < 0;
        rope->removeSelf();
    }
    EXPECT_NEAR(negative / static_cast<double>(ropes), 0.4, 0.1);
}

TEST_F(RopeFixture, TheHookSwingsThereAndBackInEightSeconds) {
    auto rope = hangingRope();
    const double d = rope->swingOffset(), c = rope->centreX();
    EXPECT_DOUBLE_EQ(rope->hook()->x, c - d);  // hangs still until animate
    rope->animate();
    run.advance(2000);
    EXPECT_NEAR(rope->hook()->x, c, 1);
    run.advance(2000);
    EXPECT_NEAR(rope->hook()->x, c + d, 1e-6);
    run.advance(4000);
    EXPECT_NEAR(rope->hook()->x, c - d, 1e-6);
    // The chain follows its hook.
    EXPECT_NEAR(rope->segments().front()->x, c - d, 15);
}

TEST_F(RopeFixture, ACutAtSegmentKDropsWhatHangsBelowIt) {
    for (int k : {1, 8, 23}) {
        SCOPED_TRACE("cut at segment " + std::to_string(k));
        cuts = 0;
        auto rope = hangingRope();
        ASSERT_EQ(rope->segments().size(), 23u);  // 540 x 960: ratio 1.7
        std::vector<double> before;
        for (const auto& s : rope->segments()) before.push_back(s->y);
        const double candyBefore = candy->y;
        swipeAcross(*rope, yThrough(*rope, k));
        EXPECT_EQ(cuts, 1);
        EXPECT_TRUE(rope->isCut());
        EXPECT_FALSE(rope->isListening());
        EXPECT_FALSE(rope->segments()[k - 1]->thejoint->isAlive());
        run.advance(700);
        for (int i = 1; i <= 23; ++i) {
            SCOPED_TRACE("segment " + std::to_string(i));
            const double moved = rope->segments()[i - 1]->y - before[i - 1];
            if (i <= k)
                EXPECT_LT(std::fabs(moved), 5);
            else
                EXPECT_GT(moved, 100);
        }
        EXPECT_GT(candy->y - candyBefore, 100);
        rope->removeSelf();
        candy->removeSelf();
    }
}

TEST_F(RopeFixture, ASwipeAcrossSeveralSegmentsCutsOnce) {
    auto rope = hangingRope();
    const double x = rope->segments().front()->x;
    run.swipe({x - 60, 60}, {x + 60, 250});  // a box over many segments
    run.advance(700);
    EXPECT_EQ(cuts, 1);
    int gone = 0;
    for (const auto& s : rope->segments()) gone += s->thejoint && !s->thejoint->isAlive();
    EXPECT_EQ(gone, 1);
}

TEST_F(RopeFixture, ASwipeOverTheCandyAloneDoesNotCut) {
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        cuts = 0;
        auto rope = hangingRope(kind);
        const double lastBottom = rope->segments().back()->contentBounds().yMax;
        const double candyBottom = candy->contentBounds().yMax;
        ASSERT_GT(candyBottom - lastBottom, 12);
        swipeAcross(*rope, (lastBottom + candyBottom) / 2 + 1);
        EXPECT_EQ(rope->cutLineCount(), 1);
        run.advance(500);
        EXPECT_EQ(cuts, 0);
        EXPECT_TRUE(rope->isListening());
        for (std::size_t i = 0; i < rope->segments().size(); ++i) EXPECT_TRUE(rope->segments()[i]->thejoint->isAlive());
        rope->removeSelf();
        candy->removeSelf();
    }
}

TEST_F(RopeFixture, ATapOrAVerticalSwipeLaysNoLine) {
    auto rope = hangingRope();
    engine::Physics& world = engine::physics(run.rt);
    const int bodies = world.bodyCount();
    const double x = rope->segments().front()->x;
    run.swipe({x, 100}, {x, 100});  // a tap on the chain
    run.swipe({x, 20}, {x, 300});   // straight down along it
    run.swipe({x + 0.5, 20}, {x, 300});
    EXPECT_EQ(rope->cutLineCount(), 0);
    EXPECT_EQ(world.bodyCount(), bodies);
    run.advance(500);
    EXPECT_EQ(cuts, 0);
    EXPECT_TRUE(rope->isListening());
    // A swipe of a unit's width makes a line again.
    run.swipe({x - 0.5, 100}, {x + 0.5, 104});
    EXPECT_EQ(rope->cutLineCount(), 1);
}

TEST_F(RopeFixture, TheLineFadesAndAfterTheCutNoLinesAreLaid) {
    auto rope = hangingRope();
    swipeAcross(*rope, yThrough(*rope, 10));
    ASSERT_EQ(cuts, 1);
    run.advance(150);
    EXPECT_EQ(rope->cutLineCount(), 0);
    swipeAcross(*rope, 100);
    EXPECT_EQ(rope->cutLineCount(), 0);
    EXPECT_EQ(cuts, 1);
}

TEST_F(RopeFixture, RemoveRopeFadesTheSegmentsAndKeepsTheGroup) {
    auto rope = hangingRope();
    rope->animate();
    rope->removeRope();
    rope->removeRope();  // again: harmless
    EXPECT_FALSE(rope->isListening());
    run.advance(250);
    EXPECT_NEAR(rope->segments().front()->alpha(), 0.5, 0.05);
    run.advance(300);
    for (const auto& s : rope->segments()) EXPECT_TRUE(s->isRemoved());
    EXPECT_TRUE(rope->hook()->isRemoved());
    EXPECT_FALSE(rope->isRemoved());
    EXPECT_EQ(candy->parent(), rope.get());
    rope->removeRope();  // after it has gone: nothing more
    run.advance(600);
}

}  // namespace
