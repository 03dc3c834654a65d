// Sound files and synthesis: each format written and read back whole, and a tune that loops
// without a seam.
#include <gtest/gtest.h>

#include <cmath>

#include "Support.hpp"
#include "audio/SoundFile.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

// Renders a mono 440 Hz sine; for stereo, each sample is written twice as an interleaved pair, so
// frames() stays the same while the sample count doubles.
Audio tone(double seconds, int channels) {
    Audio a = synth::render(seconds, [](double t) { return 0.5 * std::sin(synth::kTau * 440 * t); });
    if (channels == 2) {
        Audio s;
        s.channels = 2;
        for (float v : a.samples) s.samples.insert(s.samples.end(), {v, v});
        return s;
    }
    return a;
}

TEST(SoundFile, EachFormatKeepsEveryFrame) {
    test::TempDir dir;
    for (const char* ext : {".wav", ".mp3", ".ogg"})
        for (int channels : {1, 2}) {
            Audio a = tone(0.5, channels);
            std::string name = "t";
            name += std::to_string(channels);
            name += ext;
            auto file = dir / name;
            writeSound(a, file);
            Audio b = readSound(file);
            // At 44100 Hz half a second is 22050 frames, not a multiple of MP3's 1152-sample
            // frame, so padding left in by a codec would break this equality.
            EXPECT_EQ(b.channels, channels) << ext;
            EXPECT_EQ(b.rate, 44100) << ext;
            EXPECT_EQ(b.frames(), a.frames()) << ext << " " << channels;
        }
}

TEST(SoundFile, WavKeepsTheSamplesAndClipsWhatIsTooLoud) {
    test::TempDir dir;
    // The step at 5 ms puts sample 10 (about 0.2 ms) in the quiet half and the last sample in the
    // half beyond full scale.
    Audio a = synth::render(0.01, [](double t) { return t < 0.005 ? 0.25 : 3.0; });
    writeSound(a, dir / "a.wav");
    Audio b = readSound(dir / "a.wav");
    EXPECT_NEAR(b.samples[10], 0.25, 1e-3);
    EXPECT_NEAR(b.samples.back(), 1.0, 1e-3);
}

TEST(SoundFile, ProblemsAreReportedWithTheFile) {
    test::TempDir dir;
    // A plain try block, because the message is checked too; ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        writeSound(tone(0.1, 1), dir / "no/such/folder/a.wav");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/folder/a.wav"), std::string::npos);
    }
    EXPECT_THROW(writeSound(tone(0.1, 1), dir / "a.aiff"), std::runtime_error);
    test::writeFile(dir / "bad.wav", "not a sound at all");
    EXPECT_THROW(readSound(dir / "bad.wav"), std::runtime_error);
}

TEST(Loop, IsExactlyItsLengthAndRingsOnAcrossTheSeam) {
    using synth::Instrument;
    // a long bell struck just before the end of a four-beat loop at 120 bpm (2 s)
    std::vector<synth::Note> notes = {{3.75, 1, 72, 0.8, Instrument::Bell}};
    Audio a = synth::renderLoop(notes, 4, 120);
    // 2 s at 44100 Hz; fatal on mismatch, since the loops below index by frame and channel.
    ASSERT_EQ(a.frames(), 88200u);
    ASSERT_EQ(a.channels, 2);
    double startEnergy = 0;
    // The first 50 ms of the left channel. The only note starts at beat 3.75, so sound here can
    // only be its wrapped tail.
    for (size_t i = 0; i < 2205; ++i) startEnergy += std::abs(a.samples[2 * i]);
    EXPECT_GT(startEnergy, 10) << "the bell's tail continues at the start of the loop";
    // across the seam the wave moves no more than it does from one sample to the next inside
    double largestStep = 0;
    // Starts at 1 to leave out the step from last frame to first, which is compared afterwards.
    for (size_t i = 1; i < a.frames(); ++i)
        largestStep = std::max(largestStep, double(std::abs(a.samples[2 * i] - a.samples[2 * (i - 1)])));
    EXPECT_LE(std::abs(a.samples[0] - a.samples[2 * (a.frames() - 1)]), largestStep + 1e-6);
}

TEST(Synth, FadesAndNormalizing) {
    Audio a = synth::render(0.1, [](double) { return 0.3; });
    synth::normalize(a, 0.8);
    EXPECT_NEAR(a.samples[100], 0.8, 1e-6);
    synth::fadeEdges(a, 0.01, 0.01);
    EXPECT_EQ(a.samples.front(), 0.0f);
    EXPECT_LT(a.samples.back(), 0.01f);
    // The middle lies 50 ms in, outside both 10 ms fades, so it keeps the normalized level.
    EXPECT_NEAR(a.samples[a.frames() / 2], 0.8, 1e-6);
}

}  // namespace
}  // namespace assetgen
