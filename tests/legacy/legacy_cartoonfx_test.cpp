// The older kit's particle presets: the stagger of every burst, the end alpha of each preset,
// the pastel tints, the travel written back by the star core and exact in the confetti core,
// the confetti around a box, a holder removed in flight, and a pause by tag that holds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "kit/kit_fixture.hpp"

namespace {

namespace FX = Classes::Fx::CartoonFX;
using kittest::Particles;
using kittest::particlesOf;
constexpr double kFrame = engine::Clock::kFrameMs;

// The match is exact: the fill must equal one palette entry once that entry has been through the
// same colour conversion, so a colour close to a pastel fails.
bool isPastel(const engine::DisplayObject& p) {
    const auto& palette = FX::pastelPalette();
    return std::any_of(palette.begin(), palette.end(),
                       [&p](const std::string& hex) { return p.fillColor() == Classes::KitParts::colorOf(hex); });
}

class LegacyFXFixture : public kittest::KitFixture {
protected:
    // Runs the clock to `ms` after t0. Only the part still missing is advanced, so earlier steps
    // do not add up to a drift: with 53 ms gone, runTo(283) advances 230. Calls within one case
    // must therefore go forward in time.
    void runTo(double ms) { rt.advance(ms - (rt.now() - t0)); }
    // Start of the current case on the running clock; runTo measures from here, so set it again
    // before each new burst.
    double t0 = 0;
};

struct PresetCase {
    const char* preset;
    std::function<std::shared_ptr<engine::Group>()> make;
    int count;
    // In ms: the wait between one particle and the next, then the flight of a single particle once
    // it shows. endAlpha is the alpha a particle still has when it is removed.
    double step, time, endAlpha;
    std::optional<std::string> tint;  // none: pastel colours
};

TEST_F(LegacyFXFixture, EveryPresetStaggersItsParticlesAndEndsAtItsAlpha) {
    // The last two rows call the same preset: "blue" is a known name and gives one tint, while
    // "teal" is unknown and falls back to the pastel colours instead of failing.
    const PresetCase cases[] = {
        {"stars up and down", [] { return FX::emitSmallStarsFromPointUpAndDown(200, 300); }, 30, 20, 1200, 1, {}},
        {"circles", [] { return FX::emitSmallCirclesFromPoint(200, 300); }, 10, 30, 1200, 0, "9e691a"},
        {"stars", [] { return FX::emitSmallStarsFromPoint(200, 300); }, 15, 20, 800, 1, {}},
        {"hearts", [] { return FX::emitSmallHeartsFromPoint(200, 300); }, 15, 20, 800, 1, {}},
        {"stars in blue", [] { return FX::emitSmallStarsFromPointWithColor(200, 300, "blue"); }, 15, 20, 800, 1, "b9e1ff"},
        {"stars, no colour name", [] { return FX::emitSmallStarsFromPointWithColor(200, 300, "teal"); }, 15, 20, 800, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        // Taken before the burst is made, because the clock keeps the time of the earlier cases.
        t0 = rt.now();
        auto holder = c.make();
        ASSERT_EQ(holder->numChildren(), 1) << "one core group";
        const Particles ps = particlesOf(*holder);
        ASSERT_EQ(static_cast<int>(ps.size()), c.count);
        // No frame has run yet, so the whole burst already exists but is hidden; the tint is set
        // at creation, not when a particle shows.
        for (const auto& p : ps) {
            EXPECT_FALSE(p->isVisible);
            if (c.tint)
                EXPECT_EQ(p->fillColor(), Classes::KitParts::colorOf(*c.tint));
            else
                EXPECT_TRUE(isPastel(*p));
        }
        // Particle i shows at i x pDelay: the first one waits one step too.
        for (int i : {1, c.count / 2, c.count}) {
            // Looks one frame before and two frames after the particle's moment. For the circles,
            // particle 5 is due at 5 x 30 = 150 ms. Here i counts from 1 and ps from 0.
            runTo(i * c.step - kFrame);
            if (i * c.step - kFrame > 0) EXPECT_FALSE(ps[i - 1]->isVisible) << i;
            runTo(i * c.step + 2 * kFrame);
            EXPECT_TRUE(ps[i - 1]->isVisible) << i;
        }
        // The last particle shows at count x step and then flies for `time`: for the circles 10 x
        // 30 + 1200 = 1500 ms. One frame earlier it must still be there, with its alpha almost at
        // the end value.
        runTo(c.count * c.step + c.time - kFrame);
        EXPECT_FALSE(ps.back()->isRemoved());
        EXPECT_NEAR(ps.back()->alpha(), c.endAlpha, 0.02);
        runTo(c.count * c.step + c.time + kFrame);
        // ps was collected before the flight, so the particles can still be read after they have
        // left their group.
        for (const auto& p : ps) {
            EXPECT_TRUE(p->isRemoved());
            EXPECT_DOUBLE_EQ(p->alpha(), c.endAlpha);
        }
    }
}

TEST_F(LegacyFXFixture, TheStarCoreWritesTheTravelBackAndTheConfettiCoreMovesExactly) {
    FX::Burst stars;
    stars.count = 40;
    stars.time = 300;
    stars.xSpawn = 100;
    stars.ySpawn = 100;
    // The sign is what matters here: the star core turns -50 into 50 and stores that in the record
    // passed in, so a record used for a second burst carries the changed value.
    stars.xMax = -50;
    stars.pImage = "particle-star-small";
    auto group = FX::emitSmallStars(stars);
    EXPECT_EQ(stars.xMax, 50) << "the caller's record holds 50 afterwards";
    EXPECT_FALSE(stars.color) << "the palette is not written into the record";
    const Particles ps = particlesOf(*group);
    rt.advance(400);
    bool bothWays[2] = {false, false};
    // The comparison serves as the index: slot 1 is set by a star left of 100, slot 0 by one at
    // 100 or to the right. Both must be set, which shows that the negative travel became a range
    // and not a direction.
    for (const auto& p : ps) {
        EXPECT_LE(std::abs(p->x - 100), 50);
        bothWays[p->x < 100] = true;
    }
    EXPECT_TRUE(bothWays[0] && bothWays[1]) << "up to 50 either way";

    FX::Burst confetti;
    confetti.count = 12;
    confetti.time = 300;
    confetti.xSpawn = 200;
    confetti.ySpawn = 50;
    confetti.xSpawnVar = 30;
    // Unlike the stars, the confetti keeps the sign, and each piece travels the full distance: one
    // that starts at 200 ends at 110.
    confetti.xMax = -90;
    confetti.pImage = "rect";
    auto pieces = FX::emitConfetti(confetti);
    EXPECT_EQ(confetti.xMax, -90);
    const Particles flying = particlesOf(*pieces);
    ASSERT_EQ(flying.size(), 12u);
    // xSpawnVar scatters the pieces, so each start has to be noted before the clock moves; the
    // travel is checked against the piece's own start.
    std::vector<double> starts;
    for (const auto& p : flying) starts.push_back(p->x);
    rt.advance(600);
    EXPECT_TRUE(particlesOf(*pieces).empty()) << "landed and gone";
    for (std::size_t i = 0; i < flying.size(); ++i) EXPECT_DOUBLE_EQ(flying[i]->x - starts[i], -90) << i;
}

TEST_F(LegacyFXFixture, ConfettiAroundHoldsEightGroupsAllEmptyAt2400AndPastelCircles) {
    auto holder = FX::emitConfettiAround(40, 400, 100, 500);
    ASSERT_EQ(holder->numChildren(), 8);
    std::vector<Particles> groups;
    for (int i = 1; i <= 8; ++i) {
        groups.push_back(particlesOf(static_cast<engine::Group&>(*holder->child(i))));
        EXPECT_EQ(groups.back().size(), 20u);
    }
    // The groups alternate along the sides, and the circles sit at the odd places 1, 3, 5 and 7 of
    // this list, which are children 2, 4, 6 and 8 of the holder.
    for (int side = 0; side < 4; ++side)
        for (const auto& circle : groups[2 * side + 1]) EXPECT_TRUE(isPastel(*circle)) << "the older circles are tinted";
    // Two frames before 2400 something must still fly; three frames later, one frame past 2400,
    // each group has to be empty.
    rt.advance(2400 - 2 * kFrame);
    EXPECT_FALSE(particlesOf(*holder).empty());
    rt.advance(3 * kFrame);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(static_cast<engine::Group&>(*holder->child(i)).numChildren(), 0) << i;
    EXPECT_FALSE(holder->isRemoved()) << "the holder stays, empty";
}

TEST_F(LegacyFXFixture, StarsAroundMakesTwoBandsWithTheFourthArgumentAsBothTheBottomAndTheSpread) {
    auto holder = FX::emitSmallStarsAround(200, 50, 100, 30);
    ASSERT_EQ(holder->numChildren(), 4);
    // The bands follow from the arguments: 100 give or take 30 is 70 to 130, and 30 give or take
    // 30 is 0 to 60. The clock has not moved, so the positions checked are the spawn points.
    const struct { double yMin, yMax; std::size_t count; } groups[] = {{70, 130, 40}, {70, 130, 40}, {0, 60, 40}, {0, 60, 40}};
    for (int i = 0; i < 4; ++i) {
        const Particles ps = particlesOf(static_cast<engine::Group&>(*holder->child(i + 1)));
        ASSERT_EQ(ps.size(), groups[i].count);
        for (const auto& p : ps) {
            EXPECT_GE(p->y, groups[i].yMin) << i;
            EXPECT_LE(p->y, groups[i].yMax) << i;
            EXPECT_TRUE(isPastel(*p));
        }
    }
}

TEST_F(LegacyFXFixture, AHolderRemovedInFlightLeavesNothingBehind) {
    auto holder = FX::emitConfettiAround(10, 300, 10, 300);
    engine::Group* parent = engine::newGroup().get();
    parent->insert(holder);
    rt.advance(500);
    // Makes sure that the removal below really happens in mid-flight; with nothing flying the test
    // would prove nothing.
    const Particles inFlight = particlesOf(*holder);
    ASSERT_FALSE(inFlight.empty());
    holder->removeSelf();
    // With the test's own handle gone too, the next 3000 ms let any timer or tween left over from
    // the burst come due without its holder.
    holder.reset();
    rt.advance(3000);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(LegacyFXFixture, APauseByTagHoldsNoBurst) {
    auto holder = FX::emitSmallStarsFromPoint(100, 100);
    rt.tweens().pauseTag("game");
    // Fifteen steps of 20 ms and a flight of 800 make 1100 ms, plus two frames. If the burst
    // carried the "game" tag, its stars would still be hanging there.
    rt.advance(15 * 20 + 800 + 2 * kFrame);
    EXPECT_TRUE(particlesOf(*holder).empty());
}

}  // namespace
