// The OpenAL side on a loopback device, which mixes only when asked: the test renders the
// output frame by frame and listens to it, with no sound card and no waiting.
#include <gtest/gtest.h>

#include <memory>

#include "AudioDecode.hpp"
#include "AudioDevice.hpp"
#include "AudioTone.hpp"
#include "TempFolder.hpp"

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr int kFrame = kRate / 60;  // frames mixed in one 1/60 s frame
constexpr int kHeard = 500;         // the tones peak at 6000
constexpr int kQuiet = 50;          // silence, give or take the mixer's dither

class AudioLoopbackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::test::writeTone(folder.path() / "one.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate));
        ASSERT_TRUE(engine::test::writeTone(folder.path() / "half.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, kRate / 2, 2));
        std::string error;
        whole.filePath = (folder.path() / "one.wav").string();
        ASSERT_TRUE(decodeWhole(whole, error)) << error;
        stream.filePath = (folder.path() / "half.mp3").string();
        stream.stream = true;
        ASSERT_TRUE(probeStream(stream, error)) << error;
        device = AudioDevice::openLoopback(kRate, error);
        ASSERT_TRUE(device) << error;
    }
    void TearDown() override {
        if (device) {
            EXPECT_EQ(device->takeError(), 0);
        }
    }
    // Renders `ms` of output in frames, refilling streams each frame as the service does.
    // Gives the loudest sample of the last frame.
    int play(int ms, bool pump = true) {
        int last = 0;
        for (int done = 0; done < ms * kRate / 1000; done += kFrame) {
            last = device->render(kFrame);
            if (pump) device->pump();
        }
        return last;
    }

    engine::test::TempFolder folder;
    SoundData whole, stream;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioLoopbackFixture, WholeSoundIsHeardThenStops) {
    device->begin(8, whole, false, 1.0, 1.0);
    EXPECT_GT(play(500), kHeard);
    EXPECT_TRUE(device->sourcePlaying(8));
    play(600);
    EXPECT_FALSE(device->sourcePlaying(8));
    EXPECT_LT(play(50), kQuiet);
}

TEST_F(AudioLoopbackFixture, RepeatKeepsAWholeSoundGoingUntilEnded) {
    device->begin(3, whole, true, 1.0, 1.0);
    EXPECT_GT(play(3000), kHeard);
    EXPECT_TRUE(device->sourcePlaying(3));
    device->end(3);
    EXPECT_LT(play(50), kQuiet);
}

TEST_F(AudioLoopbackFixture, PitchChangesHowLongItLasts) {
    device->begin(5, whole, false, 1.0, 2.0);
    EXPECT_GT(play(400), kHeard);
    play(200);
    EXPECT_FALSE(device->sourcePlaying(5)) << "1 s at double speed is over after 0.5 s";
}

TEST_F(AudioLoopbackFixture, GainAndPauseSilenceIt) {
    device->begin(2, whole, true, 1.0, 1.0);
    device->setGain(2, 0.0);
    EXPECT_LT(play(100), kQuiet);
    device->setGain(2, 1.0);
    EXPECT_GT(play(100), kHeard);
    device->pause(2);
    EXPECT_LT(play(100), kQuiet);
    EXPECT_FALSE(device->sourcePlaying(2));
    device->resume(2);
    EXPECT_GT(play(100), kHeard);
}

TEST_F(AudioLoopbackFixture, LoopingStreamIsRefilledPastItsLength) {
    device->begin(1, stream, true, 1.0, 1.0);
    EXPECT_GT(play(4000), kHeard) << "eight passes of a 0.5 s file through four buffers";
    EXPECT_TRUE(device->sourcePlaying(1));
    EXPECT_GT(device->streamBuffersPending(1), 0);
}

TEST_F(AudioLoopbackFixture, StreamOnceDrainsAndFallsSilent) {
    device->begin(1, stream, false, 1.0, 1.0);
    EXPECT_GT(play(300), kHeard);
    play(500);
    EXPECT_FALSE(device->sourcePlaying(1));
    EXPECT_EQ(device->streamBuffersPending(1), 0);
    EXPECT_LT(play(50), kQuiet);
}

TEST_F(AudioLoopbackFixture, StarvedStreamStartsAgainOnTheNextRefill) {
    device->begin(1, stream, true, 1.0, 1.0);
    play(1500, false);  // one long frame: the four queued buffers run out
    EXPECT_FALSE(device->sourcePlaying(1));
    device->pump();
    EXPECT_TRUE(device->sourcePlaying(1));
    EXPECT_GT(play(200), kHeard);
}

}  // namespace
