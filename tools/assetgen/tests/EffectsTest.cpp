// The games' sound building blocks: loops that join without a click, the guard against a
// filter gone unstable, and stock phrases that come out the same on every run; and single
// pictures written as JPEG when their path says so.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "PictureFile.hpp"
#include "Support.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

using namespace synth;

Audio sineOf(double hz, double seconds) {
    Oscillator o;
    return render(seconds, [&](double) { return o.sine(hz); });
}

TEST(Effects, SeamlessLoopKeepsItsLengthAndJoinsWhereACutWouldClick) {
    // 440.25 Hz does not fit a whole number of periods into one second: a plain cut jumps
    Audio tone = sineOf(440.25, 1.2);
    Audio loop = sfx::seamless(tone, 1.0, 0.2);
    ASSERT_EQ(loop.frames(), 44100u);
    double step = 2 * 3.14159265 * 440.25 / 44100;  // the largest step of the tone itself
    double plainJump = std::abs(tone.samples[44099] - tone.samples[0]);
    double loopJump = std::abs(loop.samples[44099] - loop.samples[0]);
    EXPECT_GT(plainJump, 3 * step);
    EXPECT_LT(loopJump, 1.5 * step);
    // away from the crossfade the sound is untouched
    EXPECT_FLOAT_EQ(loop.samples[30000], tone.samples[30000]);
}

TEST(Effects, FinishRefusesASoundThatWentUnstable) {
    Audio bad = sineOf(300, 0.1);
    bad.samples[100] = std::numeric_limits<float>::infinity();
    try {
        sfx::finish(bad);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("not finite"), std::string::npos) << e.what();
    }
}

TEST(Effects, LoopsKeepTheirEndsAndEffectsFadeThem) {
    Audio tone = sineOf(200, 0.2);
    tone.samples[0] = 0.5f;
    EXPECT_NEAR(sfx::finish(tone, 0.8, 0).samples[0], 0.5f * 0.8f / 1.0f, 1e-3);  // normalised, not faded
    EXPECT_EQ(sfx::finish(tone, 0.8, 0.02).samples[0], 0.0f);
}

TEST(Effects, StockPhrasesAreAudibleShortAndTheSameOnEveryRun) {
    struct Phrase {
        const char* name;
        Audio (*make)(SoundContext&);
    };
    for (auto [name, make] : {Phrase{"yay", [](SoundContext& s) { return sfx::yay(s); }},
                              Phrase{"yes", [](SoundContext& s) { return sfx::yes(s, 3); }},
                              Phrase{"no", [](SoundContext& s) { return sfx::uhOh(s); }},
                              Phrase{"splash", [](SoundContext& s) { return sfx::splash(s, 1); }},
                              Phrase{"crunch", [](SoundContext& s) { return sfx::crunch(s, 0.2, 2000, 6); }}}) {
        SoundContext first(name), second(name);
        Audio a = make(first), b = make(second);
        EXPECT_GT(a.seconds(), 0.1) << name;
        EXPECT_LT(a.seconds(), 1.5) << name;
        float peak = 0;
        for (float v : a.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.5f) << name;
        EXPECT_EQ(a.samples, b.samples) << name << " differs between two runs";
    }
}

TEST(PictureFile, WritesJpegForJpgPathsAndPngOtherwise) {
    test::TempDir dir;
    Surface s = newSurface(20, 10);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 1.0, 0.5, 0.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    for (const char* name : {"a.jpg", "a.png"}) {
        auto file = dir.path() / name;
        writePicture(s.get(), file);
        std::ifstream in(file, std::ios::binary);
        unsigned char magic[2] = {};
        in.read(reinterpret_cast<char*>(magic), 2);
        bool jpeg = magic[0] == 0xFF && magic[1] == 0xD8;
        EXPECT_EQ(jpeg, std::string(name) == "a.jpg") << name;
        Surface back = readPicture(file);
        ASSERT_EQ(cairo_image_surface_get_width(back.get()), 20) << name;
        ASSERT_EQ(cairo_image_surface_get_height(back.get()), 10) << name;
        cairo_surface_flush(back.get());
        uint32_t px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(back.get()))[5];
        EXPECT_NEAR(int((px >> 16) & 0xff), 255, 6) << name;
        EXPECT_NEAR(int((px >> 8) & 0xff), 128, 6) << name;
        EXPECT_NEAR(int(px & 0xff), 0, 6) << name;
    }
    EXPECT_THROW(readPicture(dir.path() / "missing.jpg"), std::runtime_error);
}

}  // namespace
}  // namespace assetgen
