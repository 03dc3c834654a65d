// The eight attention animations sampled at their key times, the one-at-a-time flag (a call
// dropped, freed by the end, a cancel and a removal), and the grid sprite's frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/Graphics/SpriteAnimation.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"
#include "kit/tween_samples.hpp"

namespace {

namespace SpriteAnimation = Classes::Graphics::SpriteAnimation;

using SpriteAnimationFixture = kittest::TweenSamplesFixture;
using kittest::Sample;

// Plays each animation in the table on the same object and compares its properties with the
// expected values at the listed times. Animation 7 is left out because its turn may go either way;
// the next test covers it.
TEST_F(SpriteAnimationFixture, EveryAnimationReachesItsTargetsAtItsKeyTimes) {
    const double W = run.W(), H = run.H();
    struct Case {
        int n;
        double total;
        std::vector<Sample> samples;  // from (100, 200), scale 1, rotation 0
    };
    // Samples stand in time order, as the clock is only run forward between them. For 4 and 8 the
    // value at 400 is the one just after the jump: 4 reappears at x -400 and then comes back to
    // 100.
    const Case cases[] = {
        {1, 1000, {{500, "xScale", 1.3}, {500, "yScale", 1.3}, {1000, "xScale", 1}}},
        {2, 1200, {{300, "xScale", 1.1}, {300, "rotation", 15}, {600, "yScale", 1.2}, {600, "rotation", -15},
                   {900, "xScale", 1.3}, {900, "rotation", 20}, {1200, "xScale", 1}, {1200, "rotation", 0}}},
        {3, 2600, {{500, "y", 140}, {800, "y", 170}, {1300, "y", 110}, {2100, "y", 280}, {2600, "y", 200}}},
        {4, 1600, {{400, "x", -400}, {600, "x", -400}, {1600, "x", 100}}},
        {5, 580, {{220, "rotation", 13}, {340, "rotation", -13}, {460, "rotation", 13}, {580, "rotation", 0}}},
        {6, 500, {{250, "xScale", 0}, {500, "xScale", -1}}},
        {8, 1600, {{400, "x", 600}, {400, "y", 600}, {1600, "x", 100}, {1600, "y", 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("animation " + std::to_string(c.n));
        // Animation 6 ends with xScale -1, so without this reset the next case would start
        // mirrored and miss its values.
        obj->x = 100, obj->y = 200, obj->xScale = obj->yScale = 1, obj->rotation = 0;
        // Sample times count from the call to play, so the clock goes back to 0 before it.
        now_ = 0;
        SpriteAnimation::play(c.n, obj);
        EXPECT_TRUE(SpriteAnimation::isStarted());
        for (const Sample& s : c.samples) {
            runTo(s.at);
            EXPECT_NEAR(value(s.property), s.value, 1e-6) << s.property << " at " << s.at;
        }
        runTo(c.total);
        EXPECT_FALSE(SpriteAnimation::isStarted()) << "free once the last tween ends";
    }
    // Animation 4 is on its way out just before it jumps, and 8 across, toward the far targets.
    obj->x = 100, obj->y = 200;
    now_ = 0;
    SpriteAnimation::play(4, obj);
    runTo(390);
    // The way from x 100 to W + 400 is W + 300 long, and 10 ms before the jump less than half may
    // be left. With a W of 1000 that means x past 750. The table can't show this, since its first
    // sample comes after the jump.
    EXPECT_LT(std::abs(value("x") - (W + 400)), (W + 300) * 0.5);
    // Animation 4 has to end first, or the call for 8 would be dropped.
    runTo(1600);
    now_ = 0;
    SpriteAnimation::play(8, obj);
    runTo(390);
    EXPECT_LT(std::abs(value("x") - (W - 600)), std::abs(100 - (W - 600)) * 0.5);
    EXPECT_LT(std::abs(value("y") - (H - 600)), std::abs(200 - (H - 600)) * 0.5);
    runTo(1600);
}

TEST_F(SpriteAnimationFixture, SpinAndFlipTurnFromWhereTheObjectStandsAndWobbleEndsUpright) {
    obj->rotation = 30;
    std::vector<double> ends;
    for (int i = 0; i < 8; ++i) {
        now_ = 0;
        const double before = obj->rotation;
        SpriteAnimation::play(7, obj);
        runTo(500);
        // The absolute value accepts a turn either way: from 30 the first may end at 390 or at
        // -330, and the next starts from there.
        EXPECT_NEAR(std::abs(obj->rotation - before), 360, 1e-6);
        ends.push_back(obj->rotation - before);
    }
    // Two flips leave it facing as before.
    for (int i = 0; i < 2; ++i) {
        // The first flip takes xScale from 1 to -1, the second back to 1; a fixed target of -1
        // would fail here.
        now_ = 0;
        SpriteAnimation::play(6, obj);
        runTo(500);
    }
    EXPECT_NEAR(obj->xScale, 1, 1e-6);
    now_ = 0;
    // Starting at 75 shows that the wobble ends at 0 itself, not at the angle it began with, which
    // the table's start at 0 can't tell apart.
    obj->rotation = 75;
    SpriteAnimation::play(2, obj);
    runTo(1200);
    EXPECT_NEAR(obj->rotation, 0, 1e-6);
}

TEST_F(SpriteAnimationFixture, ASecondCallWhileOneRunsIsDroppedEvenOnAnotherObject) {
    auto other = engine::newRect(nullptr, 50, 50, 10, 10);
    SpriteAnimation::play(3, obj);
    runTo(100);
    SpriteAnimation::play(1, other);
    // Had the second call been taken at 100, it would now be 400 ms into its 500 ms of growth and
    // well above 1.
    runTo(500);
    EXPECT_DOUBLE_EQ(other->xScale, 1) << "dropped, not queued";
    runTo(2600);
    EXPECT_FALSE(SpriteAnimation::isStarted());
    SpriteAnimation::play(1, other);
    // Started at 2600, animation 1 reaches its peak of 1.3 500 ms later.
    runTo(3100);
    EXPECT_NEAR(other->xScale, 1.3, 1e-6);
}

TEST_F(SpriteAnimationFixture, ACancelOrARemovalFreesTheFlag) {
    SpriteAnimation::play(3, obj);
    runTo(200);
    // Animation 3 has 2400 of its 2600 ms left, so only the cancel can have freed the flag.
    rt.tweens().cancelAll();  // what every older scene's hide does
    EXPECT_FALSE(SpriteAnimation::isStarted());

    auto other = engine::newRect(nullptr, 50, 50, 10, 10);
    SpriteAnimation::play(5, other);
    EXPECT_TRUE(SpriteAnimation::isStarted());
    other->removeSelf();
    EXPECT_FALSE(SpriteAnimation::isStarted());
    SpriteAnimation::play(1, obj);
    EXPECT_TRUE(SpriteAnimation::isStarted()) << "a later animation runs";
}

// The hint hand is 100 units wide: three columns of 33, the last unit no frame.
constexpr const char* kHundredWide = "Assets/Images/Games/tap-the-dino/hand-gesture-click.png";

TEST_F(SpriteAnimationFixture, AGridSpriteCutsWholeFramesAndPlaysItsSequence) {
    engine::SpriteSequence seq{.name = "walk", .start = 1, .count = 3, .time = 300, .loopCount = 1};
    auto sprite = SpriteAnimation::create(kHundredWide, 3, 1, 3, {seq}, engine::Color::rgb255(255, 0, 0));
    ASSERT_EQ(sprite->sheet()->frameCount(), 3);
    EXPECT_DOUBLE_EQ(sprite->width(), 33);
    EXPECT_DOUBLE_EQ(sprite->height(), 120);
    // Frames count from 1, so the third starts after two widths of 33.
    EXPECT_DOUBLE_EQ(sprite->sheet()->frame(3)->x, 66);
    EXPECT_FLOAT_EQ(sprite->fillColor().g, 0) << "tinted";
    EXPECT_FALSE(sprite->isPlaying()) << "the caller plays it";
    sprite->setSequence("walk");
    sprite->play();
    // Three frames in 300 ms give 100 ms each, so 150 falls in the second.
    sprite->advance(150);
    EXPECT_EQ(sprite->frame(), 2);
}

TEST(SpriteAnimationGrid, DoublingTakesTwiceTheSizeOnlyWhereHdPicturesAreUsed) {
    struct Case {
        bool hd, doubling;
        double frameWidth;
    };
    const Case cases[] = {{false, false, 33}, {false, true, 33}, {true, false, 33}, {true, true, 66}};
    for (const Case& c : cases) {
        // A run of its own for each case keeps one case's threshold out of the next; it must be
        // set before the sprite is created.
        kittest::KitRun run;
        run.rt.hdThreshold = c.hd ? 0 : 1e9;
        // Only one frame is asked for here, yet the width remains that of one of three columns.
        auto sprite = SpriteAnimation::create(kHundredWide, 3, 1, 1, {}, std::nullopt, c.doubling);
        EXPECT_DOUBLE_EQ(sprite->width(), c.frameWidth) << "hd " << c.hd << ", doubling " << c.doubling;
    }
}

}  // namespace
