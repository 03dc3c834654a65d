// The audio service inside a runtime: installed once, found by type, stepped in the audio phase
// of each frame, and quiet once the runtime is gone.
#include "AudioFixture.hpp"
#include "engine/Runtime.hpp"

using namespace engine;

namespace {

class AudioInRuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.path() / "Sounds");
        ASSERT_TRUE(engine::test::writeTone(folder.path() / engine::test::kMp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 11025));
        RuntimeConfig cfg;
        cfg.folders.resource = folder.path().string();
        cfg.folders.data = (folder.path() / "data").string();
        cfg.folders.temp = (folder.path() / "temp").string();
        runtime = std::make_unique<Runtime>(cfg);
    }
    engine::test::TempFolder folder;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(AudioInRuntimeFixture, InstalledOnceAndFoundByType) {
    EXPECT_EQ(audio(*runtime), nullptr);
    Audio& a = installAudio(*runtime, AudioBackend::Virtual);
    EXPECT_EQ(audio(*runtime), &a);
    EXPECT_EQ(&installAudio(*runtime, AudioBackend::Device), &a) << "a second install gives the first";
    EXPECT_EQ(a.backend(), AudioBackend::Virtual);
}

TEST_F(AudioInRuntimeFixture, SoundsComeFromTheResourceFolderAndEndInTheFrameLoop) {
    Audio& a = installAudio(*runtime, AudioBackend::Virtual);
    const SoundHandle sound = a.loadWhole(engine::test::kMp3);
    ASSERT_DOUBLE_EQ(a.durationMs(sound), 250);

    // Started by a timer at 100 ms, as a game would; ends in the frame at or after 350 ms.
    double endedAt = -1;
    runtime->timers().performWithDelay(100, [&](TimerEvent&) {
        a.play(sound, {.channel = 8, .onComplete = [&](const AudioCompletion& c) {
                           EXPECT_TRUE(c.completed);
                           endedAt = runtime->now();
                       }});
    });
    runtime->advance(330);  // whole frames: up to 333.3 ms
    EXPECT_LT(endedAt, 0);
    runtime->advance(30);
    EXPECT_GE(endedAt + 1e-6, 350);
    EXPECT_LT(endedAt, 350 + Clock::kFrameMs);
}

TEST_F(AudioInRuntimeFixture, NoCallbackRunsOnceTheRuntimeIsGone) {
    Audio& a = installAudio(*runtime, AudioBackend::Virtual);
    bool called = false;
    a.play(a.loadWhole(engine::test::kMp3), {.channel = 3, .loops = -1, .onComplete = [&](const AudioCompletion&) { called = true; }});
    a.stop(3);  // reported at the next frame, which never comes
    runtime.reset();
    EXPECT_FALSE(called);
}

}  // namespace
