// The frame-rate reading: a mean over the recent frames, capped at 60, fixed by a test.
#include <gtest/gtest.h>

#include "engine/FrameRate.hpp"
#include "engine/Runtime.hpp"

namespace {

using engine::FrameRate;

TEST(FrameRate, ReadsTheMeanOfTheRecentFramesCappedAtSixty) {
    // Frames of 20, 30 and 40 ms average 30 ms and read 33.3; averaging the three rates instead
    // would give about 36.1. Durations of 0 and -3 are ignored, leaving 50 ms alone, which reads
    // 20.
    const struct { const char* what; std::vector<double> frames; double fps; } cases[] = {
        {"nothing noted", {}, 60},
        {"full speed", {1000.0 / 60, 1000.0 / 60}, 60},
        {"faster than the step", {5, 5, 5}, 60},
        {"half speed", {1000.0 / 30, 1000.0 / 30}, 30},
        {"a mean, not the last frame", {20, 30, 40}, 1000.0 / 30},
        {"no measure dropped", {0, -3, 50}, 20},
    };
    for (const auto& c : cases) {
        FrameRate r;
        for (double ms : c.frames) r.noteFrame(ms);
        EXPECT_NEAR(r.fps(), c.fps, 1e-9) << c.what;
    }
}

TEST(FrameRate, ForgetsFramesOlderThanItsWindow) {
    FrameRate r;
    for (std::size_t i = 0; i < FrameRate::kWindow; ++i) r.noteFrame(100);
    EXPECT_NEAR(r.fps(), 10, 1e-9);
    // A second full window pushes out every 100 ms frame; any left over would pull the reading
    // below 20.
    for (std::size_t i = 0; i < FrameRate::kWindow; ++i) r.noteFrame(50);
    EXPECT_NEAR(r.fps(), 20, 1e-9) << "only the last window counts";
}

TEST(FrameRate, AFixedReadingWinsUntilClearedAndIsCapped) {
    engine::Runtime rt;
    EXPECT_EQ(rt.frameRate().fps(), 60) << "a headless runtime reads full speed";
    rt.frameRate().noteFrame(50);
    rt.frameRate().setFixed(30);
    EXPECT_EQ(rt.frameRate().fps(), 30);
    // The cap of 60 applies to a fixed reading too.
    rt.frameRate().setFixed(90);
    EXPECT_EQ(rt.frameRate().fps(), 60);
    // Frames noted earlier are kept while a reading is fixed, so the 50 ms one shows again as 20.
    rt.frameRate().setFixed(std::nullopt);
    EXPECT_NEAR(rt.frameRate().fps(), 20, 1e-9);
}

}  // namespace
