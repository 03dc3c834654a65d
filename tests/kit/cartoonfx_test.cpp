// The particle presets: counts, staggers and flight times of every burst, tints, the star
// burst's travel, confetti around a box, and the end fireworks with their end call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "Assets/Images/Fx/FX.hpp"
#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Sheet.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

namespace FX = Classes::Games::CartoonFX;
namespace Overlay = Classes::Util::Overlay;
using kittest::Particles;
using kittest::particlesOf;

// Particles change on frames and not at exact times, so the checks below stand a frame or two to
// either side of each moment.
constexpr double kFrame = engine::Clock::kFrameMs;


// White is the fill of a particle that was given no tint.
bool isUntinted(const engine::DisplayObject& p) { return p.fillColor() == engine::Color::white(); }
// Casting to a reference throws when the particle is not a sheet image, so a wrong kind of
// particle fails the test and cannot pass unseen.
int frameOf(const engine::DisplayObject& p) { return dynamic_cast<const engine::SheetImage&>(p).frameIndex(); }
// The result is dereferenced without a check, so the name must exist in the effects sheet.
int fxFrame(const char* name) { return *Assets::Images::Fx::FX().getFrameIndex(name); }

class CartoonFXFixture : public kittest::KitFixture {
protected:
    // Runs the burst to a given time from its making.
    void runTo(double ms) { rt.advance(ms - (rt.now() - t0)); }
    // The time the burst under test was made. A test that makes several bursts must set it just
    // before each one, since runTo() advances by what is missing: with t0 at 2000 and the clock at
    // 2300, runTo(500) advances 200 ms.
    double t0 = 0;
};

// What a preset promises: how many particles, the wait between one start and the next, and how
// long each one flies, both in milliseconds.
struct BurstCase {
    const char* preset;
    std::function<std::shared_ptr<engine::Group>()> make;
    int count;
    double step, time;
};

TEST_F(CartoonFXFixture, EveryBurstStaggersItsParticlesAndEachRemovesItselfWhenItLands) {
    const BurstCase cases[] = {
        {"micro stars", [] { return FX::emitMicroStarsFromPoint(100, 100); }, 10, 10, 1200},
        {"small stars", [] { return FX::emitSmallStarsFromPoint(100, 100); }, 15, 20, 800},
        {"small circles", [] { return FX::emitSmallCirclesFromPoint(100, 100); }, 20, 30, 1200},
        {"small hearts", [] { return FX::emitSmallHeartsFromPoint(100, 100); }, 20, 30, 2400},
        {"stars with colour", [] { return FX::emitSmallStarsFromPointWithColor(100, 100, "red"); }, 30, 20, 800},
        {"circles with colour", [] { return FX::emitSmallCirclesFromPointWithColor(100, 100); }, 25, 5, 750},
        {"hearts", [] { return FX::emitHearts(); }, 10, 160, 2500},
        {"cards stars", [] { return FX::emitCardsStars(100, 100); }, 20, 10, 1200},
    };
    for (const auto& c : cases) {
        t0 = rt.now();
        auto group = c.make();
        const Particles ps = particlesOf(*group);
        ASSERT_EQ(static_cast<int>(ps.size()), c.count) << c.preset;
        for (const auto& p : ps) EXPECT_FALSE(p->isVisible) << c.preset << ": hidden until its flight starts";

        // The first particle waits one step as well, so the last starts after count * step: 10 *
        // 160 = 1600 ms for the hearts, which then land at 1600 + 2500 = 4100 ms.
        const double lastStart = c.count * c.step;
        // Where the step is shorter than a frame, the first start can show no sooner than the next
        // frame, so the longer of the two is waited out, plus one frame.
        runTo(std::max(c.step, kFrame) + kFrame);
        EXPECT_TRUE(ps.front()->isVisible) << c.preset;
        runTo(lastStart - kFrame);
        if (lastStart - kFrame > c.step) {
            EXPECT_FALSE(ps.back()->isVisible) << c.preset << ": the last waits";
        }
        runTo(lastStart + kFrame);
        EXPECT_TRUE(ps.back()->isVisible) << c.preset;
        // Two frames before its landing the last particle must still be there, and one frame after
        // it every particle must be gone; together these pin the flight time.
        runTo(lastStart + c.time - 2 * kFrame);
        EXPECT_FALSE(ps.back()->isRemoved()) << c.preset << ": the last is still flying";
        runTo(lastStart + c.time + kFrame);
        for (const auto& p : ps) EXPECT_TRUE(p->isRemoved()) << c.preset;
        EXPECT_FALSE(group->isRemoved()) << c.preset << ": the groups stay, empty";
        EXPECT_TRUE(particlesOf(*group).empty()) << c.preset;
    }
}

TEST_F(CartoonFXFixture, UntintedCirclesAreAllOneKindAndStayOpaqueToTheEnd) {
    std::set<int> kinds;
    // With even odds, twelve bursts would all show one kind only 2 times in 4096, so the closing
    // check for both kinds hardly depends on luck.
    for (int burst = 0; burst < 12; ++burst) {
        t0 = rt.now();
        auto group = FX::emitSmallCirclesFromPoint(200, 300);
        const Particles ps = particlesOf(*group);
        ASSERT_EQ(ps.size(), 20u);
        const int kind = frameOf(*ps.front());
        kinds.insert(kind);
        EXPECT_TRUE(kind == fxFrame("particle-star-small") || kind == fxFrame("particle-circle"));
        for (const auto& p : ps) {
            // Compared with the first particle of the same burst: the kind is drawn once for the
            // burst and not for each particle.
            EXPECT_EQ(frameOf(*p), kind);
            EXPECT_TRUE(isUntinted(*p));
        }
        // Twenty particles 30 ms apart put the last start at 600, and a flight of 1200 brings it
        // down at 1800. One frame before that its alpha must still be 1, so there is no fading on
        // the way.
        runTo(600 + 1200 - kFrame);
        EXPECT_DOUBLE_EQ(ps.back()->alpha(), 1);
        runTo(1800 + kFrame);
        EXPECT_TRUE(ps.back()->isRemoved());
    }
    EXPECT_EQ(kinds.size(), 2u) << "stars or circles at even odds, drawn per burst";
}

TEST_F(CartoonFXFixture, TintsComeFromTheGivenListsOrNamesAndNothingGivenLeavesParticlesUntinted) {
    // Each row has the burst to make and the one colour that all of its particles must have, or no
    // colour where they must stay white. An empty list and an unknown name count as nothing given;
    // the cards burst has a fixed tint that the caller does not pass.
    const struct {
        const char* what;
        std::function<std::shared_ptr<engine::Group>()> make;
        std::optional<std::string> every;  // none: untinted
    } cases[] = {
        {"one colour", [] { return FX::emitSmallStarsFromPoint(50, 50, std::vector<std::string>{"00ff00"}); }, "00ff00"},
        {"no colours", [] { return FX::emitSmallStarsFromPoint(50, 50); }, std::nullopt},
        {"an empty list", [] { return FX::emitSmallHeartsFromPoint(50, 50, std::vector<std::string>{}); }, std::nullopt},
        {"green", [] { return FX::emitSmallStarsFromPointWithColor(50, 50, "green"); }, "83d996"},
        {"yellow", [] { return FX::emitSmallStarsFromPointWithColor(50, 50, "yellow"); }, "ffe0b8"},
        {"no name", [] { return FX::emitSmallStarsFromPointWithColor(50, 50); }, std::nullopt},
        {"another name", [] { return FX::emitSmallStarsFromPointWithColor(50, 50, "purple"); }, std::nullopt},
        {"cards", [] { return FX::emitCardsStars(50, 50); }, "bbcd62"},
    };
    for (const auto& c : cases) {
        for (const auto& p : particlesOf(*c.make())) {
            if (c.every)
                EXPECT_EQ(p->fillColor(), Classes::KitParts::colorOf(*c.every)) << c.what;
            else
                EXPECT_TRUE(isUntinted(*p)) << c.what;
        }
    }
    std::set<std::string> seen;
    const std::vector<std::string> three{"ff0000", "00ff00", "0000ff"};
    // Twenty hearts share three colours, so a given colour is missed with a chance of (2/3)^20,
    // about 0.0003. The set gathers which colours turned up at all.
    for (const auto& p : particlesOf(*FX::emitSmallHeartsFromPoint(50, 50, three)))
        for (const auto& hex : three)
            if (p->fillColor() == Classes::KitParts::colorOf(hex)) seen.insert(hex);
    EXPECT_EQ(seen.size(), 3u) << "each particle draws its own colour from the list";
}

TEST_F(CartoonFXFixture, AStarBurstMakesTheCallersNegativeTravelPositiveAndLandsWithinIt) {
    // All the fields that matter are set by hand here, so that every limit checked below follows
    // from a number in this test.
    FX::Burst b;
    b.count = 40;
    b.time = 300;
    b.xSpawn = 200;
    b.ySpawn = 200;
    b.xSpawnVar = 3;
    b.ySpawnVar = 2;
    // Given as negative on purpose: the travel is a distance to both sides, and its sign must not
    // matter.
    b.xMax = -30;
    b.yMax = -40;
    b.rotation = 90;
    b.sizeMin = 2;
    b.sizeMax = 4;
    b.pImage = "particle-star-small";
    b.endAlpha = 0.25;
    auto group = FX::emitSmallStars(b);
    // The burst is passed by reference and written to, so a caller who uses the same Burst again
    // finds 30 and 40 in it.
    EXPECT_EQ(b.xMax, 30);
    EXPECT_EQ(b.yMax, 40);
    const Particles ps = particlesOf(*group);
    std::vector<engine::Vec2> starts;
    for (const auto& p : ps) {
        // Positions are noted before the clock moves, because the travel can only be measured from
        // where each star began.
        starts.push_back({p->x, p->y});
        EXPECT_GE(p->x, 197);
        EXPECT_LE(p->x, 203);
        EXPECT_GE(p->y, 198);
        EXPECT_LE(p->y, 202);
        // Sizes are given in tenths: sizeMin 2 and sizeMax 4 become scales of 0.2 to 0.4.
        EXPECT_GE(p->xScale, 0.2);
        EXPECT_LE(p->xScale, 0.4);
    }
    // Longer than the 300 ms of a flight, so every star has landed; the exact end alpha checked
    // below depends on that.
    rt.advance(400);
    bool travelledBothWays = false;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const double dx = ps[i]->x - starts[i].x, dy = ps[i]->y - starts[i].y;
        EXPECT_LE(std::abs(dx), 30);
        EXPECT_LE(std::abs(dy), 40);
        EXPECT_LE(std::abs(ps[i]->rotation), 90);
        EXPECT_DOUBLE_EQ(ps[i]->alpha(), 0.25);
        // One star with a negative dx is enough to show that the travel goes both ways and is not
        // merely drawn from 0 to 30.
        travelledBothWays = travelledBothWays || dx < 0;
    }
    EXPECT_TRUE(travelledBothWays);
}

TEST_F(CartoonFXFixture, ConfettiAroundABoxStartOnItsEdgesAndFlyOutward) {
    // The arguments are left, right, top and bottom, so the box is 400 wide and 300 high.
    auto around = FX::emitConfettiAround(10, 410, 20, 320);
    ASSERT_EQ(around->numChildren(), 8);
    // What is expected of one side of the box: the coordinate its particles share at the start,
    // the exact way its confetti go, and how far its circles may stray in x.
    struct Edge {
        const char* name;
        double fixedX, fixedY;    // NaN: spread along that axis
        double dx, dy;            // confetti offset
        double circlesAcross;     // circle travel across the edge
        bool acrossIsX;
    };
    const double nan = std::nan("");
    // The rows must stay in the order in which the burst adds its sides, since row e is matched
    // with the confetti in groups[2 * e] and the circles in groups[2 * e + 1]. y grows downward,
    // so -150 sends the top confetti up and out of the box.
    const Edge edges[] = {
        {"top", nan, 20, 0, -150, 0, true},
        {"bottom", nan, 320, 0, 150, 0, true},
        {"right", 410, nan, 90, 0, 90, true},
        {"left", 10, nan, -90, 0, 90, true},
    };
    std::vector<std::vector<engine::Vec2>> starts;
    std::vector<Particles> groups;
    // Children count from 1 while the vectors count from 0, so child i ends up at index i - 1.
    for (int i = 1; i <= 8; ++i) {
        groups.push_back(particlesOf(static_cast<engine::Group&>(*around->child(i))));
        ASSERT_EQ(groups.back().size(), 20u);
        std::vector<engine::Vec2> s;
        // The starts are copied before any time passes; every later check measures from them.
        for (const auto& p : groups.back()) s.push_back({p->x, p->y});
        starts.push_back(std::move(s));
    }
    for (int e = 0; e < 4; ++e) {
        for (int kind = 0; kind < 2; ++kind) {
            // Both kinds, confetti and circles, must start on the edge itself: one coordinate
            // equal to the edge, the other anywhere along it.
            for (const auto& p : starts[2 * e + kind]) {
                if (std::isnan(edges[e].fixedX)) {
                    EXPECT_GE(p.x, 10) << edges[e].name;
                    EXPECT_LE(p.x, 410) << edges[e].name;
                    EXPECT_EQ(p.y, edges[e].fixedY) << edges[e].name;
                } else {
                    EXPECT_EQ(p.x, edges[e].fixedX) << edges[e].name;
                    EXPECT_GE(p.y, 20) << edges[e].name;
                    EXPECT_LE(p.y, 320) << edges[e].name;
                }
            }
        }
        for (const auto& p : groups[2 * e]) {
            auto* rect = dynamic_cast<engine::Rect*>(p.get());
            ASSERT_NE(rect, nullptr) << edges[e].name << ": confetti are rectangles";
            // Widths come in steps of 5 from 10 upward. The size is checked before scaling; the
            // scale has its own range of 0.4 to 0.8.
            EXPECT_EQ(std::fmod(rect->width(), 5), 0);
            EXPECT_GE(rect->width(), 10);
            EXPECT_LE(rect->height(), 30);
            EXPECT_GE(p->xScale, 0.4);
            EXPECT_LE(p->xScale, 0.8);
            const auto& palette = FX::confettiPalette();
            // Each piece may take any colour of the palette, so the test asks only that its fill
            // is one of them.
            EXPECT_TRUE(std::any_of(palette.begin(), palette.end(), [&p](const std::string& hex) {
                return p->fillColor() == Classes::KitParts::colorOf(hex);
            })) << edges[e].name;
        }
        for (const auto& p : groups[2 * e + 1]) EXPECT_EQ(frameOf(*p), fxFrame("particle-circle"));
    }
    rt.advance(900 - kFrame);
    EXPECT_FALSE(groups[0].back()->isVisible) << "the last confetti leaves at 900 ms";
    rt.advance(2 * kFrame);
    EXPECT_TRUE(groups[0].back()->isVisible);
    // Subtracting the clock itself works because the burst was made at time zero; after an earlier
    // advance the start would have to be taken off as well.
    rt.advance(2400 - rt.now() - 2 * kFrame);
    EXPECT_FALSE(groups[7].back()->isRemoved()) << "the last circle lands at 2400 ms";
    // From two frames before 2400 to one frame after it, when the last circle has landed too.
    rt.advance(3 * kFrame);
    for (int e = 0; e < 4; ++e) {
        for (std::size_t i = 0; i < 20; ++i) {
            const auto& c = *groups[2 * e][i];  // removed, but it keeps where it landed
            // Confetti do not draw their travel at random: each one ends exactly the offset of its
            // side away from its start, so equality can be asked for.
            EXPECT_DOUBLE_EQ(c.x - starts[2 * e][i].x, edges[e].dx) << edges[e].name;
            EXPECT_DOUBLE_EQ(c.y - starts[2 * e][i].y, edges[e].dy) << edges[e].name;
            EXPECT_DOUBLE_EQ(c.alpha(), 1);
            const auto& circle = *groups[2 * e + 1][i];
            // Circles do draw theirs, so only limits hold: no sideways movement at all above and
            // below the box, up to 90 beside it, and up to 120 in y everywhere.
            EXPECT_LE(std::abs(circle.x - starts[2 * e + 1][i].x), edges[e].circlesAcross) << edges[e].name;
            EXPECT_LE(std::abs(circle.y - starts[2 * e + 1][i].y), 120) << edges[e].name;
        }
    }
    EXPECT_TRUE(particlesOf(*around).empty());
}

// The older presets' confetti around a box: the same bursts, but their circles take pastel
// tints (the older star core tints what it is given no colour for).
TEST_F(CartoonFXFixture, TheOlderPresetsShareTheConfetti) {
    auto around = Classes::Fx::CartoonFX::emitConfettiAround(0, 100, 0, 50);
    EXPECT_EQ(around->numChildren(), 8);
    // Eight groups of twenty; the particles are collected through the nested groups and not just
    // from the first level.
    EXPECT_EQ(particlesOf(*around).size(), 160u);
    const auto& palette = Classes::Fx::CartoonFX::pastelPalette();
    for (int side = 0; side < 4; ++side) {
        // Circles are the even children, 2, 4, 6 and 8, each one following the confetti of its
        // side.
        for (const auto& circle : particlesOf(static_cast<engine::Group&>(*around->child(2 * side + 2)))) {
            EXPECT_EQ(frameOf(*circle), fxFrame("particle-circle"));
            EXPECT_TRUE(std::any_of(palette.begin(), palette.end(), [&circle](const std::string& hex) {
                return circle->fillColor() == Classes::KitParts::colorOf(hex);
            }));
        }
    }
}

TEST_F(CartoonFXFixture, StarsAroundMakesTwoBandsOfStarsAndCircles) {
    auto around = FX::emitSmallStarsAround(200, 50, 100, 30);
    ASSERT_EQ(around->numChildren(), 4);
    // The arguments 200, 50, 100 and 30 stand for a, b, c and d. In x all bands span a +- b, 150
    // to 250. In y the first is 100 +- 30 and the second 30 +- 30, which does not depend on c.
    const struct { double yMin, yMax; } bands[] = {{70, 130}, {0, 60}};  // c +- d, then d +- d
    for (int i = 0; i < 4; ++i) {
        const Particles ps = particlesOf(static_cast<engine::Group&>(*around->child(i + 1)));
        ASSERT_EQ(ps.size(), 40u);
        for (const auto& p : ps) {
            // The check is on where particles start, as no time has passed since the burst was
            // made.
            EXPECT_GE(p->x, 150);
            EXPECT_LE(p->x, 250);
            // i / 2 pairs the groups: the first two children belong to the first band and the last
            // two to the second.
            EXPECT_GE(p->y, bands[i / 2].yMin) << i;
            EXPECT_LE(p->y, bands[i / 2].yMax) << i;
        }
    }
}

TEST_F(CartoonFXFixture, FireworksPopMovesTheEffectCursorAndSoundsNothing) {
    // The recorder must be in place before the bursts, or a sound they played would go unnoticed.
    kittest::KitSound sound(rt);
    const int cursor = ctx().sound_controls->effectCursor();
    FX::emitSmallCirclesFromPoint(10, 10);
    FX::emitMicroStarsFromPoint(10, 10);
    FX::emitSmallStarsFromPoint(10, 10);
    // Three bursts move the cursor by two, so one of them leaves it alone.
    EXPECT_EQ(ctx().sound_controls->effectCursor(), cursor + 2);
    EXPECT_TRUE(sound.played().empty());
}

// --- the end fireworks ------------------------------------------------------------------------------

class FireworksFixture : public CartoonFXFixture {
protected:
    // The fireworks start here, before the body of each test, with t0 taken just before. That
    // makes runTo(k * 200) the moment of burst k, and endCalls holds times counted from the same
    // start.
    void SetUp() override {
        game = engine::newGroup();
        t0 = rt.now();
        wait = FX::endFireworks(game, [this] { endCalls.push_back(rt.now() - t0); });
    }
    // The centre of the start area of the newest burst, before its particles move.
    engine::Vec2 newestBurst() const {
        double x = 0, y = 0;
        // Each burst is added as the last child, so the highest index is the newest. The group
        // must still hold particles, since the mean divides by their number.
        const Particles ps = particlesOf(static_cast<engine::Group&>(*game->child(game->numChildren())));
        for (const auto& p : ps) x += p->x, y += p->y;
        return {x / ps.size(), y / ps.size()};
    }
    std::shared_ptr<engine::Group> game;
    std::shared_ptr<Overlay::WaitGroup> wait;
    std::vector<double> endCalls;
};

TEST_F(FireworksFixture, TenBurstsOneAtEachPointEvery200MsThenOneEndCallAt4500) {
    std::vector<engine::Vec2> bursts;
    // One frame before its time burst k is missing, two frames after it is there. The assertion on
    // the count also makes sure that newestBurst() has a child to read.
    for (int k = 1; k <= 10; ++k) {
        runTo(k * 200 - kFrame);
        EXPECT_EQ(game->numChildren(), k - 1) << k;
        runTo(k * 200 + 2 * kFrame);
        ASSERT_EQ(game->numChildren(), k) << k;
        bursts.push_back(newestBurst());
    }
    // Each burst starts within 5 of its point (whole-number draws), one per point.
    std::vector<engine::Vec2> wanted;
    // The points are fractions of the screen, so they are multiplied by its width and height
    // before comparing.
    for (const auto& f : FX::fireworkPoints()) wanted.push_back({f.x * run.W(), f.y * run.H()});
    std::vector<int> matched;
    for (const auto& b : bursts) {
        // The mean of draws within 5 of a point is itself within 5, so a limit of 6 leaves a
        // little slack. A burst near no point adds nothing to matched.
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (std::abs(b.x - wanted[i].x) <= 6 && std::abs(b.y - wanted[i].y) <= 6) matched.push_back(static_cast<int>(i));
    }
    std::vector<int> sorted = matched;
    std::sort(sorted.begin(), sorted.end());
    // All ten indices once each: a point missed, or used twice, would change the sorted list.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A fair shuffle leaves ten points in order once in 10! = 3,628,800 runs.
    EXPECT_NE(matched, sorted) << "in shuffled order";
    for (const auto& p : particlesOf(*game)) EXPECT_TRUE(isUntinted(*p));

    // The last burst starts at 2000, so the end call comes 2500 ms after it and not straight away.
    runTo(4500 - kFrame);
    EXPECT_TRUE(endCalls.empty());
    EXPECT_TRUE(wait->isVisible == false && wait->gr == nullptr) << "invisible: input is not blocked";
    runTo(4500);
    ASSERT_EQ(endCalls.size(), 1u);
    EXPECT_NEAR(endCalls[0], 4500, 1e-6);
    runTo(10000);
    EXPECT_EQ(endCalls.size(), 1u);
    // The ten groups stay in the game after their particles are gone; they are removed only with
    // the game itself.
    EXPECT_EQ(game->numChildren(), 10);
}

TEST_F(FireworksFixture, PausingByTheGamesTagLeavesTheBurstsAndPausingEveryTweenLeavesTheEndCall) {
    // The waits do not carry the game's tag, so bursts go on through this pause: 200, 400, 600,
    // 800 and 1000 make five.
    rt.tweens().pauseTag("game");
    runTo(1000 + kFrame);
    EXPECT_EQ(game->numChildren(), 5);
    rt.tweens().pauseAll();
    runTo(4500);
    EXPECT_EQ(game->numChildren(), 5) << "the waits for bursts are paused";
    EXPECT_EQ(endCalls.size(), 1u) << "the end call rides on a timer";
}

TEST_F(FireworksFixture, CancellingEveryTweenDropsTheBurstsStillWaiting) {
    runTo(600 + kFrame);
    // Bursts at 200, 400 and 600 have been made; cancelling drops the other seven for good, yet
    // the end call still comes at its usual time.
    rt.tweens().cancelAll();
    runTo(4500);
    EXPECT_EQ(game->numChildren(), 3);
    EXPECT_EQ(endCalls.size(), 1u);
}

TEST_F(FireworksFixture, NoEndCallOnceTheGameIsCleanedOrRemoved) {
    // Two ways for a game to be over: marked as cleaned while the group still exists, or taken off
    // the display. Either must silence the end call.
    const std::function<void(engine::Group&)> endings[] = {
        [](engine::Group& g) { Overlay::markCleaned(g); },
        [](engine::Group& g) { g.removeSelf(); },
    };
    // Stops the wait made in SetUp, whose end call writes to the same endCalls and would otherwise
    // fall into the times checked below.
    wait->clean();  // the fixture's own
    for (const auto& end : endings) {
        game = engine::newGroup();
        endCalls.clear();
        // Taken anew for each ending, so that runTo() counts from these fireworks and not from the
        // ones before.
        t0 = rt.now();
        wait = FX::endFireworks(game, [this] { endCalls.push_back(rt.now() - t0); });
        runTo(1000 + kFrame);
        end(*game);
        // Well past 4500, when the end call would have come.
        runTo(6000);
        EXPECT_TRUE(endCalls.empty());
        // The wait has to finish even though it calls nobody: its clean is used up and its entry
        // among the global overlays is gone, so nothing of it outlives the game.
        EXPECT_FALSE(wait->hasClean()) << "the wait ended all the same";
        EXPECT_EQ(ctx().global_overlays.count(wait->identity()), 0u);
    }
}

}  // namespace
