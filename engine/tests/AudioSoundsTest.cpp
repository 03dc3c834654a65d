// Loading sounds and streams: lengths, bad files, shared data and deferred freeing.
#include <fstream>

#include "AudioFixture.hpp"

using namespace engine;
using engine::test::AudioFixture;
using engine::test::Completions;

namespace {

// Follows sounds from loading to freeing, through the handles that name them. loadWhole and
// openStream give a handle, and decodedCount tells how many pieces of sound data the service still
// holds. SetUp has already loaded wav and mp3, so that count starts at 2. Data is given back once
// no handle and no playing channel needs it, and the free lines in the log show when.
class AudioSoundsFixture : public AudioFixture {};

TEST_F(AudioSoundsFixture, LengthsComeFromTheFiles) {
    EXPECT_DOUBLE_EQ(audio->durationMs(wav), 1000);
    EXPECT_DOUBLE_EQ(audio->durationMs(mp3), 250);
    const SoundHandle stream = audio->openStream(engine::test::kMp3);
    EXPECT_DOUBLE_EQ(audio->durationMs(stream), 250);
    EXPECT_EQ(audio->pathOf(stream), engine::test::kMp3);
    EXPECT_DOUBLE_EQ(audio->durationMs(SoundHandle{}), 0);

    const auto stereo = folder.path() / "stereo.wav";
    // The 22050 counts frames, not samples, so with two channels the length is still 22050 / 44100
    // = 0.5 s.
    ASSERT_TRUE(engine::test::writeTone(stereo, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2));
    const SoundHandle absolute = audio->loadWhole(stereo.string());
    EXPECT_DOUBLE_EQ(audio->durationMs(absolute), 500) << "absolute paths are taken as they are";
}

TEST_F(AudioSoundsFixture, BadFilesGiveOneLineAndPlaySilenceThatCompletes) {
    std::ofstream(folder.path() / "Sounds/garbage.mp3") << "this is not a sound file at all";
    std::ofstream(folder.path() / "Sounds/empty.wav");
    std::filesystem::create_directories(folder.path() / "Sounds/folder.wav");
    struct Case {
        const char* path;
        bool stream;
    };
    // The missing path comes twice, as a whole sound and as a stream, and must be reported both
    // times. The last case is an empty path.
    const Case cases[] = {{"Sounds/missing.mp3", false}, {"Sounds/missing.mp3", true}, {"Sounds/garbage.mp3", false},
                          {"Sounds/empty.wav", true},    {"Sounds/folder.wav", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.stream ? " as stream" : ""));
        LogCapture capture;
        const SoundHandle h = c.stream ? audio->openStream(c.path) : audio->loadWhole(c.path);
        ASSERT_EQ(capture.lines.size(), 1u);
        std::string quoted(1, '"');
        quoted.append(c.path).push_back('"');
        EXPECT_TRUE(capture.contains(quoted)) << capture.lines[0];
        EXPECT_TRUE(capture.contains("plays as silence"));
        EXPECT_TRUE(audio->isLoaded(h));
        EXPECT_DOUBLE_EQ(audio->durationMs(h), 0);

        Completions done;
        // Silence takes its channel like any other sound. With length 0 it is over in the next
        // step and counts as completed, which leaves channel 8 free for the next case.
        EXPECT_EQ(audio->play(h, {.channel = 8, .onComplete = done.handler()}), 8);
        frame();
        ASSERT_EQ(done.seen.size(), 1u);
        EXPECT_TRUE(done.seen[0].completed);
        EXPECT_EQ(capture.lines.size(), 1u) << "playing it says nothing more";
    }
    EXPECT_EQ(audio->decodedCount(), 2u) << "only the good files are held";
}

TEST_F(AudioSoundsFixture, SamePathSharesDataUntilTheLastHandleGoes) {
    const SoundHandle again = audio->loadWhole(engine::test::kWav);
    EXPECT_NE(again, wav);
    EXPECT_EQ(audio->decodedCount(), 2u);
    const SoundHandle asStream = audio->openStream(engine::test::kWav);
    EXPECT_EQ(audio->decodedCount(), 3u) << "a stream is kept apart from the whole sound";

    // Nothing is freed yet, because the second handle still holds the same data.
    audio->unload(wav);
    EXPECT_FALSE(audio->isLoaded(wav));
    EXPECT_TRUE(audio->isLoaded(again));
    EXPECT_EQ(audio->decodedCount(), 3u);
    audio->unload(again);
    audio->unload(asStream);
    // The count falls from 3 to 1: the WAV's whole and stream data go, the MP3 stays. That makes
    // two free lines for three unloads.
    EXPECT_EQ(audio->decodedCount(), 1u);
    EXPECT_EQ(logWith("free").size(), 2u);
    EXPECT_EQ(audio->play(wav), 0) << "an unloaded handle plays nothing";
}

TEST_F(AudioSoundsFixture, UnloadWhilePlayingIsDeferredUntilTheChannelStops) {
    Completions done;
    audio->play(wav, {.channel = 5, .onComplete = done.handler()});
    audio->play(wav, {.channel = 6, .loops = -1});
    runFor(100);
    // The handle is dead at once, but the data stays because channels 5 and 6 are still playing
    // it.
    audio->unload(wav);
    EXPECT_FALSE(audio->isLoaded(wav));
    EXPECT_TRUE(audio->isActive(5));
    EXPECT_EQ(audio->decodedCount(), 2u);
    runFor(1000);
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_TRUE(done.seen[0].completed) << "the play runs to its end";
    EXPECT_EQ(audio->decodedCount(), 2u) << "channel 6 still plays it";
    // Freeing does not wait for a step as completions do: the data goes within this stop, so the
    // log line carries the current time, 1100.
    audio->stop(6);
    EXPECT_EQ(audio->decodedCount(), 1u);
    EXPECT_EQ(audio->log.back(), "t=1100 free file=Sounds/one-second.wav");
}

TEST_F(AudioSoundsFixture, MusicStreamOnChannelOne) {
    const SoundHandle music = audio->openStream(engine::test::kMp3);
    Completions done;
    EXPECT_EQ(audio->play(music, {.channel = 1, .loops = -1, .fadeInMs = 5000, .volume = 0.6, .onComplete = done.handler()}), 1);
    // This is 80 passes of the 250 ms file. The fade is over at 5000, so the gain has settled at
    // the play's volume.
    runFor(20000);
    EXPECT_TRUE(audio->isActive(1));
    EXPECT_EQ(audio->soundOn(1), music);
    EXPECT_DOUBLE_EQ(audio->gain(1), 0.6);
    EXPECT_TRUE(done.seen.empty());
    audio->stopAll();
    frame();
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_FALSE(done.seen[0].completed);
    // One line covers the whole run, since repeats are not logged as new plays.
    EXPECT_EQ(logWith("play"),
              (std::vector<std::string>{"t=0 play ch=1 file=Sounds/quarter.mp3 loops=-1 vol=0.6 fade=5000"}));
}

}  // namespace
