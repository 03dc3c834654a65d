// The fruit slicing on its scene: the throws (where, how strong, the same change of speed for
// every size), one heart per fruit however it bounces below, the cut of a swipe begun beside a
// fruit, the tap cut and the halves' pushes by direction, a rendered cut, the trail's sparkles
// and blade sound, and the end: once, with the hearts left as stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/Games/FruitNinja/CutHelper.hpp"
#include "Classes/Games/FruitNinja/Fruit.hpp"
#include "Classes/Games/FruitNinja/Ninja.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"
#include "games/game_fixture.hpp"

namespace {

using Classes::Games::FruitNinja::CutGeometry;
using Classes::Games::FruitNinja::FollowEffect;
using Classes::Games::FruitNinja::Fruit;
using Classes::Games::FruitNinja::Ninja;
// Plays the fruit slicing scene in virtual time and checks it through positions, body velocities,
// played sounds and events. The shared fixture starts a run, enters the scene and collects the
// stars of its end events. A test then inserts and tosses a fruit, touches it through the driver
// and advances the run, because a cut lands only after a delay. Pausing the physics holds a fruit
// in place while that delay still runs. The checks of pure calculations need no run, and the stars
// test builds a new one for each count of lost hearts.
constexpr const char* kScene = "Scenes.Games.FruitNinja";

// Adds to a copy of the default preferences. The run saves them before the app starts, so they
// have to reach its constructor and cannot be set from a test body.
engine::Value quietPrefs() {
    engine::Value p = gametest::GameRun::defaultPrefs();
    p["sefteninja"] = "false";
    return p;
}

class FruitSlicingFixture : public ::testing::Test {
protected:
    explicit FruitSlicingFixture(gametest::Screen s = {}) : run(s, quietPrefs()) {
        run.enter(kScene);
        game().addEventListener("onGameEnd", [this](engine::Event& e) {
            ends.push_back(e["stars"].get<int>());
            return false;
        });
    }

    // Works only while the game scene is the current one: on another scene the cast gives null,
    // and this dereferences it.
    Ninja& game() { return *dynamic_cast<Ninja*>(run.gameScene()->game()); }
    double W() { return run.rt.content().width; }
    double H() { return run.rt.content().height; }
    engine::Physics& world() { return engine::physics(run.rt); }
    // A tossed fruit of `kind` held still at the middle of the screen, the world paused.
    std::shared_ptr<Fruit> stillFruit(int kind = 1) {
        auto f = Fruit::construct(kind);
        game().insert(f);
        // The toss comes first because the position and rotation are set by hand afterwards, and
        // the paused world then leaves them alone. A test that wants physics again has to resume
        // the world itself.
        f->toss();
        world().pause();
        f->x = W() / 2, f->y = H() / 2, f->rotation = 0;
        return f;
    }
    // The change of speed a toss gave, in metres per second.
    engine::Vec2 tossed(const Fruit& f) {
        // Velocities come in content units per second, 30 to the metre, so -600 reads as -20. The
        // result is the toss alone only if the world has not stepped since, as gravity would add
        // to it.
        const engine::Vec2 v = world().bodyOf(f)->linearVelocity();
        return {v.x / 30, v.y / 30};
    }

    gametest::GameRun run;
    std::vector<int> ends;
};

TEST_F(FruitSlicingFixture, FruitsStartAcrossTheMiddleNineTenthsWithTheirGravityScale) {
    for (int i = 0; i < 200; ++i) {
        auto f = Fruit::construct();
        // The range is 45% of the width to either side of the middle: on a content width of 640
        // that is 32 to 608.
        EXPECT_GE(f->x, W() / 2 - 0.45 * W() - 1e-9);
        EXPECT_LE(f->x, W() / 2 + 0.45 * W() + 1e-9);
        EXPECT_DOUBLE_EQ(f->y, H());
        EXPECT_GE(f->g(), 1.1);
        EXPECT_LE(f->g(), 2.0);
        // The scale comes in steps of 0.01, so a hundred times it must be whole: 1.37 gives 137.
        EXPECT_NEAR(f->g() * 100, std::round(f->g() * 100), 1e-6);
        f->removeSelf();
    }
}

struct ThrowCase {
    gametest::Screen screen;
    int uMin, uMax;
};
// GoogleTest finds this by its name and argument type, and prints a failing case as 640x960
// instead of its raw bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.screen.width << "x" << c.screen.height; }

class FruitThrowsFixture : public FruitSlicingFixture, public ::testing::WithParamInterface<ThrowCase> {
protected:
    // GetParam is static, so it can be called here although the parameter base is constructed
    // after the fixture base that needs the screen.
    FruitThrowsFixture() : FruitSlicingFixture(GetParam().screen) {}
};

// The upward push divided by the fruit's g is a whole u in the screen's range, for the smallest
// and the largest fruit alike: the impulse is mass times the change of speed.
TEST_P(FruitThrowsFixture, TheUpwardSpeedIsAWholeUOfTheScreensRangeForEverySize) {
    std::set<int> us;
    for (int kind : {1, 7}) {
        for (int i = 0; i < 120; ++i) {
            auto f = Fruit::construct(kind);
            game().insert(f);
            f->toss();
            const engine::Vec2 dv = tossed(*f);
            // Upward is negative. With g 1.2 and a change of -10.8 this is -10.8 / 0.54 = -20. No
            // time passes between toss and reading, so gravity has no part in it.
            const double u = dv.y / (0.45 * f->g());
            EXPECT_NEAR(u, std::round(u), 1e-4) << "kind " << kind;
            us.insert(static_cast<int>(std::round(u)));
            // The sideways push grows with g above 1: g 1.2 and a change of 0.7 give 0.7 / 0.1 =
            // 7. As g is at least 1.1, the divisor cannot be zero.
            const double r = dv.x / (0.5 * (f->g() - 1));
            EXPECT_NEAR(r, std::round(r), 1e-4);
            EXPECT_LE(std::abs(std::round(r)), 10);
            f->removeSelf();
        }
    }
    // The set is sorted, so its ends are the smallest and largest u seen. Both limits must really
    // be drawn, which is why there are 240 throws; fewer could miss one.
    EXPECT_EQ(*us.begin(), GetParam().uMin);
    EXPECT_EQ(*us.rbegin(), GetParam().uMax);
}

// The test name is built from the width alone with a fixed "x960". Another case needs a width of
// its own, since names must be unique, and a height of 960 for the name to be true.
INSTANTIATE_TEST_SUITE_P(Ratios, FruitThrowsFixture,
                         ::testing::Values(ThrowCase{{640, 960}, -23, -18}, ThrowCase{{600, 960}, -27, -20}),
                         [](const auto& info) { return std::to_string(info.param.screen.width) + "x960"; });

TEST_F(FruitSlicingFixture, AFruitCostsOneHeartHoweverOftenItBouncesBelow) {
    auto f = Fruit::construct(3);
    game().insert(f);
    f->toss();
    int lost = 0;
    f->addEventListener("onLiveDecrease", [&](engine::Event&) { return ++lost, false; });
    int bounces = 0;
    // Counts only the start of a contact with this fruit, so one long touch of the wall is one
    // bounce.
    engine::onCollision(*game().walls()->bottom, [&](engine::CollisionEvent& e) {
        if (e.phase == engine::CollisionPhase::Began && e.other == f) ++bounces;
    });
    // Starts already below the screen and moving down, so the fruit meets the bottom wall without
    // a whole flight first.
    f->x = W() / 2, f->y = H() + 120;
    world().bodyOf(*f)->setLinearVelocity(0, 600);
    const int misses = run.plays("miss1.mp3");
    run.advance(3000);
    // At least two bounces are required, or the single heart below would prove nothing about
    // repeated contacts.
    EXPECT_GE(bounces, 2);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(run.plays("miss1.mp3") - misses, 1);
}

TEST_F(FruitSlicingFixture, ASwipeBegunBesideAFruitCutsIt200MsAfterItsFirstEventOnIt) {
    auto f = stillFruit();
    const double cx = f->x, cy = f->y;
    run.driver.press(cx - 120, cy);
    run.advance(20);
    run.driver.move(cx - 10, cy + 5);  // the first event on the fruit
    const double first = run.rt.now();
    // The stroke's start is the first event on the fruit itself, not the press 120 to its left.
    EXPECT_EQ(f->cutStart()->x, cx - 10);
    run.advance(100);
    run.driver.move(cx + 25, cy - 12);
    run.advance(40);
    run.driver.move(cx + 200, cy - 12);  // off the fruit: not its event
    run.driver.release(cx + 200, cy - 12);
    while (run.rt.now() < first + 180) run.advance(10);
    // The finger was lifted about 140 ms after the first event, so a fruit still whole at 180
    // shows that the release does not cut. The two checks bracket the 200 ms with 20 on either
    // side.
    EXPECT_FALSE(f->isCut());
    while (run.rt.now() < first + 220) run.advance(10);
    EXPECT_TRUE(f->isCut());
    // The end is the last event on the fruit; the move and release at +200 did not replace it.
    EXPECT_EQ(f->cutEnd().x, cx + 25);
    EXPECT_EQ(f->cutEnd().y, cy - 12);
    EXPECT_EQ(run.plays("splatter1.mp3"), 1);
}

TEST(FruitSlicingCut, TheSlashAndTheHalvesFollowTheStroke) {
    const struct Case {
        engine::Vec2 start, end;
        // The length is held within 70 to 150: a tap gives 70 and a stroke of 300 gives 150, while
        // the diagonal's 100 times the root of 2, 141.42, passes unchanged.
        double slash, length, half;
        // In these cases mirrorX is set only for the leftward stroke, and mirrorY is clear only
        // for the one that rises; flat strokes count with the downward one.
        bool mirrorX, mirrorY;
    } cases[] = {
        {{0, 0}, {0, 0}, 0, 70, 0, false, true},          // a tap: flat, and no NaN
        {{0, 0}, {100, 0}, 0, 100, 180, false, true},     // rightward
        {{100, 0}, {0, 0}, 0, 100, 0, true, true},        // leftward
        {{0, 0}, {0, 300}, -90, 150, -90, false, true},   // downward, the length bounded
        {{0, 100}, {100, 0}, -45, 141.42, 135, false, false},
    };
    for (const Case& c : cases) {
        const CutGeometry g = CutGeometry::of(c.start, c.end);
        // A NaN fails this comparison too, so the tap case also guards the angle of a stroke
        // without direction.
        EXPECT_NEAR(g.slashRotation, c.slash, 1e-9);
        EXPECT_NEAR(g.slashLength, c.length, 0.01);
        EXPECT_NEAR(g.halfAngle, c.half, 1e-9);
        EXPECT_EQ(g.mirrorX, c.mirrorX);
        EXPECT_EQ(g.mirrorY, c.mirrorY);
    }
}

// The first half moves along the stroke and the second against it, on both axes.
TEST_F(FruitSlicingFixture, TheHalvesArePushedAlongAndAgainstTheStroke) {
    const struct Case {
        double dx, dy;
    } cases[] = {{30, 20}, {-30, 20}, {30, -20}, {-30, -20}};
    for (const Case& c : cases) {
        auto f = stillFruit();
        const double cx = f->x, cy = f->y;
        run.driver.press(cx, cy);
        run.driver.move(cx + c.dx, cy + c.dy);
        run.driver.release(cx + c.dx, cy + c.dy);
        // Longer than the 200 ms delay. The world is still paused, so the velocities read next are
        // the bare pushes, and the halves' can be compared as exact opposites.
        run.advance(250);
        ASSERT_TRUE(f->isCut());
        const engine::Vec2 v1 = world().bodyOf(*f->halves[0])->linearVelocity();
        const engine::Vec2 v2 = world().bodyOf(*f->halves[1])->linearVelocity();
        // A product above zero means that push and stroke have the same sign on that axis.
        EXPECT_GT(v1.x * c.dx, 0) << c.dx << "," << c.dy;
        EXPECT_GT(v1.y * c.dy, 0) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(v2.x, -v1.x);
        EXPECT_DOUBLE_EQ(v2.y, -v1.y);
        // The next case's fruit is tossed in a running world, as the first one was.
        world().resume();
    }
}

// Which content points a half paints: the frame drawn with and without it.
TEST_F(FruitSlicingFixture, ARenderedTapCutShowsTheTopInOneHalfAndTheBottomInTheOther) {
    if (!run.driver.attachRenderer()) GTEST_SKIP() << "no GL here";
    auto f = stillFruit(5);
    const double cx = f->x, cy = f->y;
    run.driver.tap(cx, cy);
    run.advance(250);
    ASSERT_TRUE(f->isCut());
    auto* renderer = run.rt.service<engine::Renderer>();
    const double scale = run.rt.content().scale;
    // Must equal the pixel width of the fixture's default screen, because it is the row length in
    // the index below.
    const int width = 540;
    // Leaves the half hidden again. With both hidden at the start, the two frames differ only by
    // the half being measured.
    const auto paints = [&](engine::DisplayObject& half, double x, double y) {
        half.isVisible = true;
        renderer->renderOnce();
        const auto with = renderer->readPixels();
        half.isVisible = false;
        renderer->renderOnce();
        const auto without = renderer->readPixels();
        // Four bytes a pixel, row by row: at scale 1 the point (270, 480) is at (480 * 540 + 270)
        // * 4 = 1037880.
        const std::size_t i = (static_cast<std::size_t>(std::lround(y * scale)) * width + std::lround(x * scale)) * 4;
        int diff = 0;
        // Sums the differences of the three colour channels, leaving out alpha; up to 30 in all
        // counts as unpainted.
        for (int k = 0; k < 3; ++k) diff += std::abs(int(with[i + k]) - int(without[i + k]));
        return diff > 30;
    };
    auto& top = *f->halves[0];
    auto& bottom = *f->halves[1];
    top.isVisible = bottom.isVisible = false;
    EXPECT_TRUE(paints(top, cx, cy - 25));
    EXPECT_FALSE(paints(top, cx, cy + 25));
    EXPECT_TRUE(paints(bottom, cx, cy + 25));
    EXPECT_FALSE(paints(bottom, cx, cy - 25));
}

TEST(FruitSlicingTrail, AtMostTenSparklesAMove) {
    const struct Case {
        double length;
        int sparkles;
    } cases[] = {{0, 0}, {5, 5}, {30, 10}, {300, 10}, {31, 8}, {41, 9}, {95, 10}};
    // The count does not simply grow with length: 30 gives 10, 31 drops to 8, and 95 is back at
    // 10.
    for (const Case& c : cases) EXPECT_EQ(FollowEffect::sparklesFor(c.length), c.sparkles) << c.length;
}

TEST_F(FruitSlicingFixture, TheTrailLaysItsSparklesAndSoundsTheBladeOnlyAboveThirty) {
    FollowEffect& trail = *game().trail();
    // Calls the trail directly. Began sets a new starting point, so the jump from the previous
    // stroke is not measured, and the difference in children leaves out sparkles still alive from
    // earlier strokes.
    const auto stroke = [&](double from, double length) {
        engine::TouchEvent e;
        e.phase = engine::TouchPhase::Began, e.x = from, e.y = 300;
        trail.update(e);
        const int before = trail.numChildren();
        e.phase = engine::TouchPhase::Moved, e.x = from + length;
        trail.update(e);
        return trail.numChildren() - before;
    };
    EXPECT_EQ(stroke(100, 0), 0);
    EXPECT_EQ(stroke(100, 5), 5);
    EXPECT_EQ(stroke(100, 30), 10);
    EXPECT_EQ(run.plays("blade4.mp3"), 0);
    EXPECT_EQ(stroke(50, 300), 10);
    run.advance(20);
    EXPECT_EQ(run.plays("blade4.mp3"), 1);
    EXPECT_EQ(stroke(50, 300), 10);  // still playing: not again
    run.advance(20);
    EXPECT_EQ(run.plays("blade4.mp3"), 1);
    run.advance(400);
    EXPECT_EQ(trail.numChildren(), 0);  // each lives 300 ms
}

TEST_F(FruitSlicingFixture, TheClockAndTheLastHeartEndingTogetherEndTheGameOnce) {
    // Both events are sent by hand with no time between them. No heart is really taken, so the one
    // end reports all 3 stars.
    game().clock()->dispatchEvent("onTimerComplete");
    game().hearts()->dispatchEvent("onLivesLost");
    run.advance(20);
    EXPECT_EQ(ends, (std::vector<int>{3}));
    EXPECT_TRUE(game().isStopped());
    const int thrown = game().thrown();
    run.advance(4000);
    EXPECT_EQ(game().thrown(), thrown);
}

TEST(FruitSlicingStars, TheHeartsLeftAtLeastOne) {
    for (int lost = 0; lost <= 3; ++lost) {
        SCOPED_TRACE(lost);
        gametest::GameRun run({}, quietPrefs());
        run.enter(kScene);
        auto& game = *dynamic_cast<Ninja*>(run.gameScene()->game());
        std::vector<int> ends;
        game.addEventListener("onGameEnd", [&](engine::Event& e) { return ends.push_back(e["stars"].get<int>()), false; });
        for (int i = 0; i < lost; ++i) {
            game.hearts()->decrease();
            run.advance(1000);
        }
        // The third lost heart ends the game by itself; calling this then would blur which of the
        // two ended it.
        if (lost < 3) game.endGame();
        ASSERT_EQ(ends.size(), 1u);
        // For 0, 1, 2 and 3 lost hearts this is 3, 2, 1 and 1.
        EXPECT_EQ(ends[0], std::max(1, 3 - lost));
    }
}

TEST_F(FruitSlicingFixture, APauseHoldsTheClockAndTheThrowsAndCleanDropsTheTrail) {
    run.advance(5000);
    const int thrown = game().thrown(), elapsed = game().clock()->elapsed();
    game().pause();
    run.advance(10000);
    EXPECT_EQ(game().thrown(), thrown);
    EXPECT_EQ(game().clock()->elapsed(), elapsed);
    game().resume();
    run.advance(3100);
    EXPECT_GT(game().thrown(), thrown);
    run.driver.press(100, 400);
    run.driver.move(300, 400);
    EXPECT_EQ(game().trail()->numChildren(), 10);  // a swipe over the screen draws the trail
    run.driver.release(300, 400);
    // Sparkles live 300 ms, so those of the first swipe are gone before the clean.
    run.advance(400);
    game().clean();
    const int sparkles = game().trail()->numChildren();
    run.driver.press(100, 400);
    run.driver.move(300, 400);
    EXPECT_EQ(game().trail()->numChildren(), sparkles);
}

// The earlier cut test, which nothing loads: a stroke through an item lays one slash where it
// entered, as long as the crossing within 70 to 150; a stroke beside it lays none.
TEST_F(FruitSlicingFixture, TheUnloadedCutHelperMarksWhereAStrokeCrossesAnItem) {
    using Classes::Games::FruitNinja::CutHelper;
    auto f = stillFruit();
    EXPECT_FALSE(CutHelper::hasCoordsCollided(nullptr, 0, 0));
    EXPECT_TRUE(CutHelper::hasCoordsCollided(f.get(), f->x, f->y));
    auto helper = CutHelper::construct({f});
    // The stroke is fed as points 10 apart, here 200 above the fruit's centre and so clear of it.
    for (double dx = -200; dx <= 200; dx += 10) helper->checkForCollision(f->x + dx, f->y - 200);
    EXPECT_EQ(helper->numChildren(), 0);
    for (double dx = -200; dx <= 200; dx += 10) helper->checkForCollision(f->x + dx, f->y);
    // Stops the test if there is no slash, since the next line reads the first child; children
    // count from 1.
    ASSERT_EQ(helper->numChildren(), 1);
    // The crossing is only known to the nearest sampled points, 10 apart, hence the tolerance of
    // 12.
    EXPECT_NEAR(helper->child(1)->width(), std::clamp(f->contentBounds().xMax - f->contentBounds().xMin, 70.0, 150.0), 12);
}

}  // namespace
