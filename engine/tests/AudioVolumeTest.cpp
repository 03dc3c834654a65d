// Channel volumes, fades to a volume and fade-ins, sampled at chosen times of the clock.
#include "AudioFixture.hpp"

using namespace engine;
using engine::test::AudioFixture;

namespace {

class AudioVolumeFixture : public AudioFixture {
protected:
    // Samples `read` at each time (ms after now), moving the clock by exact amounts.
    std::vector<double> sampleAt(std::initializer_list<double> times, const std::function<double()>& read) {
        // Each time is measured from the clock at entry, so times must be given in ascending
        // order: {0, 100, 250} moves the clock by 0, 100 and 150. The clock stays at the last time
        // afterwards, and later steps of a test start from there.
        std::vector<double> out;
        const double start = clock.now();
        for (double t : times) {
            jump(start + t - clock.now());
            out.push_back(read());
        }
        return out;
    }
    static void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
        // Stops this helper before want is read past its end; the calling test itself goes on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "sample " << i;
    }
};

TEST_F(AudioVolumeFixture, FadeToRampsTheChannelVolumeAndStaysThere) {
    audio->play(wav, {.channel = 1, .loops = -1, .volume = 0.6});
    audio->fadeTo(1, 0.15, 500);
    // At 100 ms a fifth of the way is done: 0.6 - 0.45 x 0.2 = 0.51. The sample at 800 lies past
    // the end and must hold the target.
    expectNear(sampleAt({0, 100, 250, 500, 800}, [&] { return audio->volume(1); }), {0.6, 0.51, 0.375, 0.15, 0.15});
    EXPECT_NEAR(audio->gain(1), 0.15, 1e-9);

    audio->fadeTo(1, 0.4, 500);  // from wherever it is
    expectNear(sampleAt({250, 500}, [&] { return audio->volume(1); }), {0.275, 0.4});
    // The second fade is logged at t=800 because the first sampling left the clock there.
    EXPECT_EQ(logWith("fade"), (std::vector<std::string>{"t=0 fade ch=1 to=0.15 ms=500", "t=800 fade ch=1 to=0.4 ms=500"}));
}

TEST_F(AudioVolumeFixture, FadeMidwayCanBeRedirectedOrCancelled) {
    audio->play(wav, {.channel = 2, .loops = -1});
    audio->fadeTo(2, 0, 1000);
    jump(500);
    audio->fadeTo(2, 1, 250);  // 0.5 -> 1
    expectNear(sampleAt({125}, [&] { return audio->volume(2); }), {0.75});
    audio->setVolume(2, 0.2);  // ends the fade
    // The redirected fade would have ended within 250 ms, so the sample at 1000 shows that it does
    // not come back and overwrite the set volume.
    expectNear(sampleAt({0, 1000}, [&] { return audio->volume(2); }), {0.2, 0.2});
    // A fade of zero length takes effect at once: the clock is not moved before the check.
    audio->fadeTo(2, 0.7, 0);
    EXPECT_DOUBLE_EQ(audio->volume(2), 0.7);
}

TEST_F(AudioVolumeFixture, FadeInRampsFromSilenceToTheChannelVolume) {
    const SoundHandle music = audio->openStream(engine::test::kMp3);
    audio->play(music, {.channel = 1, .loops = -1, .fadeInMs = 5000, .volume = 0.6});
    expectNear(sampleAt({0, 1000, 2500, 5000, 9000}, [&] { return audio->gain(1); }), {0, 0.12, 0.3, 0.6, 0.6});
    EXPECT_DOUBLE_EQ(audio->volume(1), 0.6) << "the fade-in does not touch the channel's volume";
}

TEST_F(AudioVolumeFixture, FadeInFollowsAChannelFadeUnderIt) {
    audio->play(wav, {.channel = 1, .loops = -1, .fadeInMs = 1000, .volume = 1});
    audio->fadeTo(1, 0.5, 1000);
    // gain = fade-in share times channel volume: at 500 ms, 0.5 x 0.75
    expectNear(sampleAt({500, 1000}, [&] { return audio->gain(1); }), {0.375, 0.5});
}

TEST_F(AudioVolumeFixture, ChannelVolumePersistsAcrossPlaysAndAllChannels) {
    audio->setVolume(8, 0.9);
    audio->play(mp3, {.channel = 8});
    // Long enough for the unlooped sound to end by itself, which leaves the channel idle but its
    // volume kept.
    runFor(300);
    EXPECT_FALSE(audio->isActive(8));
    EXPECT_DOUBLE_EQ(audio->volume(8), 0.9);
    EXPECT_DOUBLE_EQ(audio->gain(8), 0.0) << "nothing is heard on an idle channel";
    audio->play(mp3, {.channel = 8});
    EXPECT_DOUBLE_EQ(audio->gain(8), 0.9);

    audio->play(mp3, {.channel = 9, .volume = 1.7});
    EXPECT_DOUBLE_EQ(audio->volume(9), 1.0) << "clamped to 0..1";
    // Channel 0 addresses all channels, for setting and for fading alike.
    audio->setVolume(0, 0.3);
    for (int ch = 1; ch <= Audio::kChannels; ++ch) EXPECT_DOUBLE_EQ(audio->volume(ch), 0.3) << ch;
    audio->fadeTo(0, 0.0, 100);
    jump(100);
    EXPECT_DOUBLE_EQ(audio->volume(17), 0.0);
    EXPECT_DOUBLE_EQ(audio->gain(8), 0.0);
}

TEST_F(AudioVolumeFixture, FadeOnAnIdleChannelSetsTheVolumeTheNextPlayGets) {
    audio->fadeTo(4, 0.25, 200);
    // The fade runs although nothing plays on the channel, so the play logged next starts with
    // vol=0.25.
    jump(200);
    audio->play(wav, {.channel = 4});
    EXPECT_EQ(audio->log.back(), "t=200 play ch=4 file=Sounds/one-second.wav loops=0 vol=0.25 fade=0");
}

}  // namespace
