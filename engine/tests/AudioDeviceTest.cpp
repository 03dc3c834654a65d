// The device backend. OpenAL Soft reads ALSOFT_DRIVERS once per process, so each case runs in
// a fresh child process (gtest's "threadsafe" death-test style re-runs this binary) and reports
// through its exit code.
#include "AudioFixture.hpp"

using namespace engine;

namespace {

// Runs the service on OpenAL Soft itself, once with no driver that opens and once with the null
// driver. Each test gives EXPECT_EXIT a function that sets ALSOFT_DRIVERS before building an
// Audio, drives it by a simulated clock, gathers results in ChildChecks and leaves through finish.
// The parent sees only the exit code and stderr, so those two carry the verdict. SetUp must choose
// the death-test style before EXPECT_EXIT is reached.
class AudioDeviceDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Runs in the child: exits 0 when every check holds, else prints what failed and exits 1.
struct ChildChecks {
    bool ok = true;
    // Notes a failure and goes on, so one run prints everything that is wrong. Later checks cannot
    // rely on earlier ones having held.
    void check(bool condition, const std::string& what) {
        if (condition) return;
        std::fprintf(stderr, "failed: %s\n", what.c_str());
        ok = false;
    }
    [[noreturn]] void finish(const char* success) {
        if (ok) std::fprintf(stderr, "%s\n", success);
        // _Exit runs no destructors and may leave streams unflushed, hence the flush here. The
        // callers close their Audio in an inner block before they call finish.
        std::fflush(stderr);
        std::_Exit(ok ? 0 : 1);
    }
};

void fallBackWhenNoDeviceOpens(AudioBackend which) {
    // No driver has this name, so OpenAL finds no output. It has to be set before the first Audio
    // is built.
    setenv("ALSOFT_DRIVERS", "nonexistent", 1);
    engine::test::TempFolder folder;
    engine::test::writeTone(folder.path() / "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4410);
    Clock clock;
    ChildChecks c;
    std::vector<std::string> lines;
    {
        // Opened before the Audio, so that a line logged while the service is being built is taken
        // in.
        LogCapture capture;
        Audio a(clock, folder.path().string(), which);
        c.check(a.backend() == AudioBackend::Virtual, "runs on the virtual backend");
        c.check(a.keepLog, "the virtual backend keeps its log");
        bool completed = false;
        a.play(a.loadWhole("tone.wav"), {.channel = 2, .onComplete = [&](const AudioCompletion& e) { completed = e.completed; }});
        // 4410 frames at 44100 a second last 100 ms, so this single step lands on the end.
        clock.advance(100);
        a.step(100);
        c.check(completed, "the sound completes by the clock");
        lines = capture.lines;
    }
    c.check(lines.size() == 1, "exactly one log line, got " + std::to_string(lines.size()));
    // A failed count above does not stop the function, so the empty case is guarded again before
    // indexing.
    c.check(!lines.empty() && lines[0] == "audio: no device (OpenAL opened no output); running silent",
            "the line reads: " + (lines.empty() ? std::string("(none)") : lines[0]));
    c.finish("fell back");
}

TEST_F(AudioDeviceDeathTest, AutoFallsBackToVirtualWithOneLine) {
    EXPECT_EXIT(fallBackWhenNoDeviceOpens(AudioBackend::Auto), ::testing::ExitedWithCode(0), "fell back");
}

TEST_F(AudioDeviceDeathTest, DeviceAlsoFallsBackRatherThanFail) {
    EXPECT_EXIT(fallBackWhenNoDeviceOpens(AudioBackend::Device), ::testing::ExitedWithCode(0), "fell back");
}

void playOnTheNullDevice() {
    // The null driver opens like a device but plays to nowhere, so no sound card is needed.
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::test::TempFolder folder;
    engine::test::writeTone(folder.path() / "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100);
    engine::test::writeTone(folder.path() / "music.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100 * 3, 2);
    Clock clock;
    ChildChecks c;
    // Outlives the Audio, so lines logged while it closes count too.
    LogCapture capture;
    {
        Audio a(clock, folder.path().string(), AudioBackend::Device);
        c.check(a.backend() == AudioBackend::Device, "the null device counts as a device");
        c.check(!a.keepLog, "no log kept on the device by default");
        const int effect = a.play(a.loadWhole("tone.wav"), {.channel = 8, .volume = 0.9});
        const int music = a.play(a.openStream("music.mp3"), {.channel = 1, .loops = -1, .fadeInMs = 500});
        c.check(effect == 8 && music == 1, "both start");
        c.check(a.deviceIsPlaying(8) && a.deviceIsPlaying(1), "the sources play");
        a.setPitch(8, 1.5);
        a.fadeTo(1, 0.3, 200);
        a.pause(1);
        c.check(!a.deviceIsPlaying(1), "pause reaches the source");
        a.resume(1);
        bool completed = false;
        a.play(a.loadWhole("tone.wav"), {.channel = 9, .onComplete = [&](const AudioCompletion& e) { completed = e.completed; }});
        // 120 frames move the clock by 2000 ms without waiting. Channel 9 ends at 1000 and channel
        // 8, at pitch 1.5, near 667, while the looping stream goes on.
        for (int i = 0; i < 120; ++i) {
            clock.advance(Clock::kFrameMs);
            a.step(Clock::kFrameMs);
        }
        c.check(completed, "the end is decided by the clock");
        c.check(!a.isActive(8) && !a.deviceIsPlaying(8), "the effect ended on the device too");
        c.check(a.isActive(1) && a.deviceIsPlaying(1), "the stream still plays");
        a.stopAll();
        c.check(!a.deviceIsPlaying(1), "stop reaches the source");
        c.check(a.deviceErrors() == 0, "no OpenAL error, got " + std::to_string(a.deviceErrors()));
    }
    c.check(capture.lines.empty(), "nothing logged, got: " + (capture.lines.empty() ? std::string() : capture.lines[0]));
    c.finish("played");
}

TEST_F(AudioDeviceDeathTest, NullDeviceOpensAndPlaysWithoutError) {
    EXPECT_EXIT(playOnTheNullDevice(), ::testing::ExitedWithCode(0), "played");
}

}  // namespace
