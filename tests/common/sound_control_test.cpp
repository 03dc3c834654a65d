// The sound controller variant on the virtual backend: its channel plan, the switch over
// everything, music at 0.3, files under lang_dir, and calls after dispose.
#include <gtest/gtest.h>

#include "common/comp_sound-control.hpp"
#include "common_fixture.hpp"
#include "engine/Log.hpp"
#include "frame/frame_fixture.hpp"

namespace {

namespace sc = common::comp_sound_control;
using commontest::BareRun;
using commontest::Folder;

// Checks the sound controller by reading the log of a virtual audio backend, where each line gives
// a time, a kind of call and its channel, file and volume. The fixture writes short tones,
// constructs the controller, prepares the effects and then empties the log, so a test sees only
// its own calls. Channel 1 carries music, 2 to 6 carry loops and 8 to 32 carry effects. Switching
// off or disposing changes what later calls do, so the order of calls within a test matters.
class SoundVariant : public ::testing::Test {
protected:
    SoundVariant() : run(res.path()) {
        // The tones must exist before prepare_effect is called. Effects last 1000 ms and music
        // 20000 ms, so music does not end by itself during a test.
        for (const char* f : {"a.mp3", "b.mp3", "swipe.mp3", "loop.mp3"}) frametest::writeTone(run.resource(f), 1000);
        frametest::writeTone(run.resource("m1.mp3"), 20000);
        frametest::writeTone(run.resource("m2.mp3"), 20000);
        sc::construct();
        sc::prepare_effect({{"a", "a.mp3"}, {"b", "b.mp3"}, {"swipe", "swipe.mp3"}, {"loop", "loop.mp3"}});
        audio().log.clear();
    }
    engine::Audio& audio() { return *engine::audio(run.rt); }
    // The audio log's lines of these kinds, without their times.
    std::vector<std::string> logOf(std::initializer_list<const char*> kinds) {
        std::vector<std::string> out;
        for (const auto& line : audio().log) {
            // Cuts off everything up to the first space, which is the time, so that expected lines
            // need no clock values.
            const std::string rest = line.substr(line.find(' ') + 1);
            for (const char* k : kinds)
                if (rest.rfind(std::string(k) + " ", 0) == 0) out.push_back(rest);
        }
        return out;
    }
    std::string file(const char* name) { return run.resource(name); }

    // Declared before run, which is built from its path.
    Folder res;
    BareRun run;
};

TEST_F(SoundVariant, FilesLieUnderLangDirWhichTheFirstPrepareSetsToTheResourceFolder) {
    EXPECT_EQ(ctx().lang_dir, std::optional<std::string>(run.rt.system().folders.resource));
    // Set after the first prepare. The second one must keep this folder and not go back to the
    // resource folder.
    ctx().lang_dir = run.resource("de");
    frametest::writeTone(run.resource("de/a.mp3"), 500);
    sc::prepare_effect({{"a", "a.mp3"}});
    sc::play_effect("a");
    // Channel 8 is the first one used for effects, and this is the first effect played.
    EXPECT_EQ(audio().pathOf(audio().soundOn(8)), run.resource("de/a.mp3"));
}

TEST_F(SoundVariant, EffectsRotateEightToThirtyTwoAllAtNineTenths) {
    // Channels 8 to 32 are 25, so the 25th call lands on 32 and the 26th wraps to 8. The clock
    // stands still meanwhile, so the wrap does not wait for the first tone to end.
    for (int i = 1; i <= 26; ++i) sc::play_effect(i == 25 ? "swipe" : "a");
    const auto plays = logOf({"play"});
    ASSERT_EQ(plays.size(), 26u);
    EXPECT_EQ(plays[0], "play ch=8 file=" + file("a.mp3") + " loops=0 vol=0.9 fade=0");
    EXPECT_EQ(plays[24], "play ch=32 file=" + file("swipe.mp3") + " loops=0 vol=0.9 fade=0") << "no quieter swipe";
    EXPECT_EQ(plays[25], "play ch=8 file=" + file("a.mp3") + " loops=0 vol=0.9 fade=0");
}

TEST_F(SoundVariant, LoopsGoThreeToSixThenTwoAndTheSecondKindWrapsToThree) {
    std::vector<std::optional<int>> channels;
    for (int i = 0; i < 6; ++i) channels.push_back(sc::play_loop("loop"));
    EXPECT_EQ(channels, (std::vector<std::optional<int>>{3, 4, 5, 6, 2, 3}));
    while (sc::get_channel() != 6) sc::play_loop("loop");
    // Both kinds of loop share one position. From 6, play_loop would go on to 2, as seen above,
    // but play_loop2 skips it and takes 3.
    EXPECT_EQ(sc::play_loop2("loop"), std::optional<int>(3));
    sc::stop_loop(std::nullopt);  // nothing given: nothing stopped
    EXPECT_TRUE(logOf({"stop"}).empty());
}

TEST_F(SoundVariant, WithTheSwitchOffNothingPlaysButIncreaseMusicStillFades) {
    sc::disable_sounds();
    EXPECT_EQ(run.rt.preferences().get("sound"), std::optional<engine::Value>("off"));
    EXPECT_EQ(ctx().sound, std::optional<std::string>("off"));
    // Drops whatever the switching off itself logged, so that only the calls below are judged.
    audio().log.clear();
    sc::play_effect("a");
    sc::play_effect_single("a");
    sc::play_effectseq({"a", "b"});
    EXPECT_FALSE(sc::play_loop("loop"));
    EXPECT_FALSE(sc::play_loop2("loop"));
    sc::decrease_music();
    sc::increase_music();
    // The single line comes from increase_music; decrease_music stays silent while the switch is
    // off.
    EXPECT_EQ(logOf({"play", "fade", "stop"}), (std::vector<std::string>{"fade ch=1 to=0.4 ms=500"}));
}

TEST_F(SoundVariant, MusicWithANewFileTheSameFileAndNone) {
    sc::play_loop("loop");
    sc::play_music(file("m1.mp3"));
    sc::play_music(file("m1.mp3"));  // the same: nothing
    sc::disable_sounds();
    sc::enable_sounds();  // the remembered music from its start
    const std::string m1 = file("m1.mp3");
    // Starting music shows as a stop on channel 0 and a play on channel 1 with a 5000 ms fade.
    // That pair appears twice, for the first call and for switching on again, so the repeated call
    // added nothing.
    EXPECT_EQ(logOf({"play", "stop", "pause"}),
              (std::vector<std::string>{"play ch=3 file=" + file("loop.mp3") + " loops=-1 vol=1 fade=0", "stop ch=0",
                                        "play ch=1 file=" + m1 + " loops=-1 vol=0.3 fade=5000", "pause ch=1", "stop ch=0",
                                        "play ch=1 file=" + m1 + " loops=-1 vol=0.3 fade=5000"}));
    EXPECT_EQ(run.rt.preferences().get("sound"), std::optional<engine::Value>("on"));
}

// The single name is the last one started: "a" again while it plays is ignored, but after a
// "b" the name is "b", so "a" plays again.
TEST_F(SoundVariant, ASingleEffectIsNotStartedAgainWhileItIsTheLastOneStarted) {
    sc::play_effect_single("a");
    sc::play_effect_single("a");
    sc::play_effect_single("b");
    sc::play_effect_single("a");
    // Passes the 1000 ms length of the tones, so nothing is playing any more when a is asked for
    // again.
    run.rt.advance(1100);
    sc::play_effect_single("a");  // every one ended: plays
    std::vector<std::string> files;
    // Takes the five characters after the last slash, which is exactly a.mp3 or b.mp3; a longer
    // name would be cut short.
    for (const auto& line : logOf({"play"})) files.push_back(line.substr(line.rfind('/') + 1, 5));
    EXPECT_EQ(files, (std::vector<std::string>{"a.mp3", "b.mp3", "a.mp3", "a.mp3"}));
}

TEST_F(SoundVariant, CallsBetweenDisposeAndConstructDoNothingAndSaySo) {
    sc::dispose();
    audio().log.clear();
    engine::LogCapture log;
    sc::play_effect("a");
    sc::play_effect_single("a");
    EXPECT_FALSE(sc::play_loop("loop"));
    sc::prepare_effect({{"a", "a.mp3"}});
    EXPECT_TRUE(logOf({"play", "load"}).empty());
    // One line for each of the four refused calls, prepare_effect among them.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.contains("construct first"));
    sc::construct();
    // The effects are prepared again after the new construct, before one is played.
    sc::prepare_effect({{"a", "a.mp3"}});
    sc::play_effect("a");
    EXPECT_EQ(logOf({"play"}).size(), 1u);
}

}  // namespace
