// The start countdown, frame by frame: the digits and their colours, the sounds and the one
// completion, the veils swallowing input while they last, a pause freezing the sweep; and the
// pie pictures it draws.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/Countdown.hpp"
#include "Classes/Graphics/PieChart.hpp"
#include "engine/Input.hpp"
#include "kit/kit_fixture.hpp"
#include "kit/kit_sound.hpp"

namespace {

using engine::TouchPhase;

// Steps the start countdown one frame at a time, because its digits last a number of frames and
// not a span of time. A digit takes 50 frames while its sweep runs down by 2 percent a frame; the
// first two changes each remove a veil, and the third ends the countdown with the whistle and the
// completion event. The fixture supplies tones for both sounds and clears the log before the test
// starts, so the recorded times belong to the countdown alone.
class MedalCountdownFixture : public kittest::KitFixture {
protected:
    void SetUp() override {
        sound.addTone("Assets/Sounds/Countdown/countdown.mp3", 200);
        sound.addTone("Assets/Sounds/Countdown/whistle.mp3", 200);
        sound.audio().log.clear();
    }
    // Runs exactly n frames, so a test can stop on the frame just before a change and on the
    // change itself.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    kittest::KitSound sound{rt};
};

// The percentage decides what is built: nothing at 0, a plain circle at 100 and a slice between
// them. A half pie of radius 250 at (300, 400) spans x from 300 to 550 and y from 150 to 650.
TEST(MedalPie, NothingAtZeroADiscAtAHundredAndASliceClockwiseFromTwelve) {
    kittest::KitRun run;
    auto empty = Classes::Graphics::PieChart::create(250, 0, engine::Color::white());
    auto again = Classes::Graphics::PieChart::create(250, 0, engine::Color::white());
    EXPECT_NE(empty, again) << "a new object each call";
    EXPECT_EQ(static_cast<engine::Group&>(*empty).numChildren(), 0);
    auto full = Classes::Graphics::PieChart::create(250, 100, engine::Color::white());
    auto& disc = static_cast<engine::Group&>(*full);
    ASSERT_EQ(disc.numChildren(), 1);
    EXPECT_TRUE(dynamic_cast<engine::Circle*>(disc.child(1).get()));
    full->x = 300;
    full->y = 400;
    const engine::Bounds db = full->contentBounds();
    EXPECT_NEAR((db.xMin + db.xMax) / 2, 300, 1e-6) << "centred on its origin";
    EXPECT_NEAR((db.yMin + db.yMax) / 2, 400, 1e-6);

    auto half = Classes::Graphics::PieChart::create(250, 50, engine::Color::white());
    half->x = 300;
    half->y = 400;
    const engine::Bounds hb = half->contentBounds();
    EXPECT_NEAR(hb.xMin, 300, 1e-6) << "the right half: clockwise from twelve";
    EXPECT_NEAR(hb.xMax, 550, 1e-6);
    EXPECT_NEAR(hb.yMin, 150, 1e-6);
    EXPECT_NEAR(hb.yMax, 650, 1e-6);
}

TEST_F(MedalCountdownFixture, ThreeDigitsOfFiftyFramesThenTheWhistleAndOneCompletion) {
    int reached = 0;
    // Made before the countdown so that it lies beneath it; a touch that gets past the veils is
    // counted here.
    auto under = engine::newRect(nullptr, 0, 0, run.W(), run.H());
    under->anchorX = under->anchorY = 0;
    engine::addTouchListener(*under, [&](engine::TouchEvent&) { return ++reached, true; });
    auto cd = Classes::Countdown::construct();
    std::vector<double> completes;
    cd->addEventListener(Classes::Countdown::kCompleteEvent, [&](engine::Event&) { return completes.push_back(rt.now()), true; });
    const auto touchCentre = [&] {
        rt.input().touch(TouchPhase::Began, run.W() / 2, run.H() / 2);
        rt.input().touch(TouchPhase::Ended, run.W() / 2, run.H() / 2);
    };
    EXPECT_EQ(cd->digit->text->text(), "3");
    EXPECT_EQ(cd->veils.size(), 2u);
    EXPECT_EQ(cd->child(1), cd->sweep) << "the sweep is the rearmost";
    // The pie itself fills clockwise from twelve. Mirrored, it loses its share from twelve
    // clockwise as the percentage falls, like the hand of a clock.
    EXPECT_EQ(cd->sweep->xScale, -1);

    // The frames add up: the checks fall after frames 49, 50, 99 and 100, the last frame of a
    // digit and the first of the next. Veils and opacity drop together, from 2 and 0.6 to 0 and
    // 0.2.
    const struct { int frames; const char* digit; engine::Color colour; std::size_t veils; double alpha; } steps[] = {
        {49, "3", engine::Color::rgb255(255, 0, 0), 2, 0.6},
        {1, "2", engine::Color::rgb255(0, 0, 255), 1, 0.4},
        {49, "2", engine::Color::rgb255(0, 0, 255), 1, 0.4},
        {1, "1", engine::Color::rgb255(0, 255, 0), 0, 0.2},
    };
    for (const auto& s : steps) {
        // Touches before the frames of the step run, so the four touches meet 2, 2, 1 and 1 veils
        // and none meets an open screen.
        touchCentre();
        frames(s.frames);
        EXPECT_EQ(cd->digit->text->text(), s.digit) << "after " << rt.frameCount() << " frames";
        EXPECT_EQ(cd->digit->text->fillColor(), s.colour) << s.digit;
        EXPECT_EQ(cd->veils.size(), s.veils);
        EXPECT_NEAR(cd->sweepAlpha(), s.alpha, 1e-9);
    }
    EXPECT_EQ(reached, 0) << "the veils swallow the touches";
    EXPECT_EQ(cd->percent(), 100) << "the frame of the change draws an empty sweep";
    EXPECT_EQ(static_cast<engine::Group&>(*cd->sweep).numChildren(), 0);
    touchCentre();
    EXPECT_GT(reached, 0) << "after the second change no veil remains";

    // Frame 149 is still the third digit; frame 150 ends it.
    frames(49);
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(sound.timesOf("Assets/Sounds/Countdown/whistle.mp3").empty());
    frames(1);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(sound.timesOf("Assets/Sounds/Countdown/whistle.mp3").size(), 1u) << "the whistle before the event";
    EXPECT_TRUE(cd->dial->isRemoved());
    // One sound for each of the three digits.
    EXPECT_EQ(sound.timesOf("Assets/Sounds/Countdown/countdown.mp3").size(), 3u);
    frames(100);
    EXPECT_EQ(completes.size(), 1u) << "once";
    EXPECT_EQ(cd->numChildren(), 1) << "one empty sweep left";
    // Cleaning also takes both sound names out of the shared sound controls.
    cd->clean();
    EXPECT_FALSE(ctx().sound_controls->isRegistered("countdown"));
    EXPECT_FALSE(ctx().sound_controls->isRegistered("whistle"));
}

TEST_F(MedalCountdownFixture, APauseFreezesTheSweepAndTheDigit) {
    auto cd = Classes::Countdown::construct();
    // Twenty frames into the second digit, so the sweep is partly run down and a restart of it
    // would show.
    frames(70);
    EXPECT_EQ(cd->digit->text->text(), "2");
    const double p = cd->percent();
    cd->pause();
    frames(200);
    EXPECT_EQ(cd->percent(), p);
    EXPECT_EQ(cd->digit->text->text(), "2");
    cd->resume();
    frames(1);
    // One frame after the resume takes the usual 2 percent; the 200 paused frames took nothing.
    EXPECT_EQ(cd->percent(), p - 2) << "on from the same percentage";
    cd->clean();
}

}  // namespace
