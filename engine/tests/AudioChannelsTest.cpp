// Channels on the virtual backend: where plays land, how they end, and what is reported.
#include "AudioFixture.hpp"

using namespace engine;
using engine::test::AudioFixture;
using engine::test::Completions;

namespace {

// Drives the audio service by a simulated clock and checks its answers, its callbacks and its own
// log. A test starts plays, then moves time with frame, runFor or jump, which advance the clock
// and then step the service. Completions are delivered in that step, so a stopped or cut-off play
// reaches its callback only after one. Where a test advances the clock alone, it looks at what the
// service works out from the time without a step.
class AudioChannelsFixture : public AudioFixture {};

TEST_F(AudioChannelsFixture, ChannelPlanIsLoggedAsPlayed) {
    const SoundHandle music = audio->openStream(engine::test::kWav);
    audio->play(music, {.channel = 1, .loops = -1, .fadeInMs = 5000, .volume = 0.6});
    EXPECT_EQ(audio->play(wav, {.channel = 3, .loops = -1}), 3);
    EXPECT_EQ(audio->play(mp3, {.channel = 8, .volume = 0.9}), 8);
    frame();
    // Channel 9 is idle here. The volume stays with the channel, and the next play on it, which
    // gives none, starts at vol=0.5.
    audio->setVolume(9, 0.5);
    EXPECT_EQ(audio->play(mp3, {.channel = 9}), 9);
    EXPECT_EQ(audio->play(mp3), 2) << "channel 0 takes the first free one from 1 up";
    audio->stop(3);
    runFor(300);

    // Times are cut to whole milliseconds: one frame of 1000/60 ms reads t=16, two read t=33.
    // Channel 3 is stopped at 16 but reported in the step at 33. Channels 9 and 2 both start at
    // 16.67 and end at 266.67, and are listed by channel number, not by start.
    const std::vector<std::string> expected = {
        "t=0 stream sound=3 file=Sounds/one-second.wav ms=1000",
        "t=0 play ch=1 file=Sounds/one-second.wav loops=-1 vol=0.6 fade=5000",
        "t=0 play ch=3 file=Sounds/one-second.wav loops=-1 vol=1 fade=0",
        "t=0 play ch=8 file=Sounds/quarter.mp3 loops=0 vol=0.9 fade=0",
        "t=16 volume ch=9 v=0.5",
        "t=16 play ch=9 file=Sounds/quarter.mp3 loops=0 vol=0.5 fade=0",
        "t=16 play ch=2 file=Sounds/quarter.mp3 loops=0 vol=1 fade=0",
        "t=16 stop ch=3",
        "t=33 complete ch=3 file=Sounds/one-second.wav completed=0",
        "t=250 complete ch=8 file=Sounds/quarter.mp3 completed=1",
        "t=266 complete ch=2 file=Sounds/quarter.mp3 completed=1",
        "t=266 complete ch=9 file=Sounds/quarter.mp3 completed=1",
    };
    EXPECT_EQ(audio->log, expected);
}

// A sound of length L started at t ends in the first step at which now >= t + L.
struct EndCase {
    const char* name;
    bool quarter;  // the 0.25 s MP3, else the 1 s WAV
    int loops;
    double pitch;
    // Length times passes divided by pitch, where loops counts the repeats after the first pass:
    // 250 * 2 / 0.5 = 1000 for the MP3 at half pitch.
    double expectedMs;
};

TEST_F(AudioChannelsFixture, NaturalEndFallsInTheFirstStepPastTheEnd) {
    const EndCase cases[] = {
        {"wav once", false, 0, 1.0, 1000},   {"mp3 once", true, 0, 1.0, 250},
        {"wav and two more", false, 2, 1.0, 3000}, {"wav at double pitch", false, 0, 2.0, 500},
        {"mp3 at half pitch", true, 1, 0.5, 1000},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        runFor(50);  // start mid-run, off the frame grid of 0
        Completions done{.clock = &clock};
        const double start = clock.now();
        const int ch = audio->play(c.quarter ? mp3 : wav, {.channel = 5, .loops = c.loops, .onComplete = done.handler()});
        audio->setPitch(ch, c.pitch);
        double before = start;
        // The limit makes a completion that never comes fail the size check below instead of
        // hanging the test.
        while (done.seen.empty() && clock.now() < start + 10000) {
            before = clock.now();
            frame();
        }
        ASSERT_EQ(done.seen.size(), 1u);
        EXPECT_TRUE(done.seen[0].completed);
        EXPECT_EQ(done.seen[0].channel, 5);
        // These two checks bracket the end: the reporting step is at or past it, the step before
        // was short of it. The WAV started at 50 must be reported at 1050, with the previous step
        // at 1033.3. The 1e-6 absorbs rounding in the summed frame times.
        EXPECT_GE(done.at[0] + 1e-6, start + c.expectedMs);
        EXPECT_LT(before + 1e-6, start + c.expectedMs);
        EXPECT_FALSE(audio->isActive(5));
    }
}

TEST_F(AudioChannelsFixture, EndIsExactBetweenFramesToo) {
    audio->play(wav, {.channel = 4});
    jump(999.999);
    EXPECT_TRUE(audio->isActive(4));
    // Only the clock moves here, so isActive has to judge by the time itself and not by what the
    // last step left behind.
    clock.advance(0.001);
    EXPECT_FALSE(audio->isActive(4)) << "the channel is free once the clock passes the end, even before the step";
    EXPECT_EQ(audio->firstFreeChannel(4), 4);
}

TEST_F(AudioChannelsFixture, PlayOnBusyChannelCutsTheOldOneOffAsNotCompleted) {
    Completions first, second;
    audio->play(wav, {.channel = 8, .onComplete = first.handler()});
    runFor(100);
    audio->play(mp3, {.channel = 8, .onComplete = second.handler()});
    EXPECT_TRUE(first.seen.empty()) << "reported in the step, not inside play";
    frame();
    ASSERT_EQ(first.seen.size(), 1u);
    EXPECT_FALSE(first.seen[0].completed);
    EXPECT_EQ(first.seen[0].sound, wav);
    EXPECT_EQ(audio->soundOn(8), mp3);
    runFor(250);
    ASSERT_EQ(second.seen.size(), 1u);
    EXPECT_TRUE(second.seen[0].completed);
    EXPECT_EQ(first.seen.size(), 1u);
}

TEST_F(AudioChannelsFixture, StopReportsInChannelOrderAndOnlyPlayingChannels) {
    Completions done;
    for (int ch : {12, 3, 30}) audio->play(wav, {.channel = ch, .onComplete = done.handler()});
    audio->play(mp3, {.channel = 20, .onComplete = done.handler()});
    runFor(500);  // channel 20 has ended by itself
    ASSERT_EQ(done.seen.size(), 1u);
    audio->stop(12);
    audio->stop(7);  // idle: nothing to report
    // Stops what is left, 3 and 30, in channel order. Channel 12 was stopped by an earlier call
    // and so is reported before them.
    audio->stopAll();
    frame();
    ASSERT_EQ(done.seen.size(), 4u);
    const int order[] = {20, 12, 3, 30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(done.seen[i].channel, order[i]);
        EXPECT_EQ(done.seen[i].completed, i == 0);
    }
    for (int ch = 1; ch <= Audio::kChannels; ++ch) EXPECT_FALSE(audio->isActive(ch)) << ch;
    EXPECT_EQ(logWith("stop").size(), 3u);
}

TEST_F(AudioChannelsFixture, CompletionsArriveInTheOrderTheyHappened) {
    Completions done;
    audio->play(wav, {.channel = 4, .onComplete = done.handler()});
    audio->setPitch(4, 1000.0 / 260);  // ends at 260 ms
    audio->play(mp3, {.channel = 10, .onComplete = done.handler()});  // ends at 250 ms
    audio->play(wav, {.channel = 2, .onComplete = done.handler()});
    clock.advance(270);  // no step in between: the ends are found late, and a stop comes first
    audio->stop(2);
    audio->step(270);
    ASSERT_EQ(done.seen.size(), 3u);
    // The order follows the time of each event, 250, 260 and 270 ms, and neither the channel
    // number nor the order of the plays.
    EXPECT_EQ(done.seen[0].channel, 10);
    EXPECT_EQ(done.seen[1].channel, 4);
    EXPECT_EQ(done.seen[2].channel, 2);
    EXPECT_TRUE(done.seen[0].completed && done.seen[1].completed);
    EXPECT_FALSE(done.seen[2].completed);
}

TEST_F(AudioChannelsFixture, EndlessLoopNeverCompletesUntilStopped) {
    Completions done;
    audio->play(mp3, {.channel = 2, .loops = -1, .onComplete = done.handler()});
    runFor(60000);
    EXPECT_TRUE(done.seen.empty());
    EXPECT_TRUE(audio->isActive(2));
    // The position counts within the current pass, so after 240 passes it is still below one
    // length.
    EXPECT_LT(audio->positionMs(2), 250.0);
    audio->stop(2);
    frame();
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_FALSE(done.seen[0].completed);
}

TEST_F(AudioChannelsFixture, CompletionCanStartTheNextSoundOnTheSameChannel) {
    Completions last{.clock = &clock};
    // The callback runs inside the step that finds the end at 250 ms, and its play must get
    // channel 7 there and then.
    audio->play(mp3, {.channel = 7, .onComplete = [&](const AudioCompletion& c) {
                          ASSERT_TRUE(c.completed);
                          EXPECT_EQ(audio->play(wav, {.channel = 7, .onComplete = last.handler()}), 7);
                      }});
    runFor(1300);
    ASSERT_EQ(last.seen.size(), 1u);
    EXPECT_TRUE(last.seen[0].completed);
    EXPECT_NEAR(last.at[0], 1250, engine::Clock::kFrameMs);
    const auto plays = logWith("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].rfind("t=250 play ch=7 file=Sounds/one-second.wav", 0), 0u) << plays[1];
}

TEST_F(AudioChannelsFixture, ZeroLengthSoundStartedInACallbackReportsInTheNextStep) {
    // Takes in the line logged for none.wav, which does not exist and so loads as silence of
    // length 0.
    LogCapture quiet;
    const SoundHandle none = audio->loadWhole("Sounds/none.wav");
    int chained = 0;
    // The lambda captures this variable by reference, so the copy given to each play can start the
    // next one. The cap of 5 ends the chain even if every report came in the same step; the check
    // would then see 5 instead of hanging.
    std::function<void(const AudioCompletion&)> again = [&](const AudioCompletion&) {
        if (++chained < 5) audio->play(none, {.channel = 6, .onComplete = again});
    };
    audio->play(none, {.channel = 6, .onComplete = again});
    frame();
    EXPECT_EQ(chained, 1) << "one completion per step, so a chain of silent sounds cannot spin";
    frame();
    EXPECT_EQ(chained, 2);
}

TEST_F(AudioChannelsFixture, PauseHoldsPositionFadeInAndEnd) {
    Completions done{.clock = &clock};
    audio->play(wav, {.channel = 4, .fadeInMs = 600, .onComplete = done.handler()});
    jump(300);
    audio->pause(4);
    jump(5000);
    EXPECT_TRUE(audio->isActive(4));
    EXPECT_TRUE(audio->isPaused(4));
    // Both values are frozen at the moment of the pause: 300 ms played, and 300 of the 600 ms fade
    // gives half the gain.
    EXPECT_DOUBLE_EQ(audio->positionMs(4), 300);
    EXPECT_DOUBLE_EQ(audio->gain(4), 0.5);
    // Channel 0 means all channels here, while setPitch refuses it.
    audio->resume(0);
    EXPECT_FALSE(audio->isPaused(4));
    // The clock stands at 5300 with 700 ms left to play. 699 is one short, and the last 1 ends it
    // at 6000: 1000 of sound plus 5000 of pause.
    jump(699);
    EXPECT_TRUE(done.seen.empty());
    jump(1);
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_DOUBLE_EQ(done.at[0], 6000);
}

TEST_F(AudioChannelsFixture, PitchIsRecordedAndBelongsToOnePlay) {
    audio->play(wav, {.channel = 3, .loops = -1});
    audio->setPitch(3, 1.5);
    EXPECT_DOUBLE_EQ(audio->pitch(3), 1.5);
    jump(100);
    EXPECT_DOUBLE_EQ(audio->positionMs(3), 150);

    // The source stands for the play now on channel 3, not for the channel. Once another play
    // takes over, it reports not playing and its setPitch does nothing.
    AudioSource source = audio->source(3);
    ASSERT_TRUE(source.isPlaying());
    source.setPitch(0.5);
    EXPECT_DOUBLE_EQ(audio->pitch(3), 0.5);
    jump(100);
    // 100 ms at 1.5 gave 150, and 100 ms at 0.5 add 50. Applying the new pitch to the whole 200 ms
    // would give 100 instead.
    EXPECT_DOUBLE_EQ(audio->positionMs(3), 200) << "a new pitch goes on from where the sound is";
    EXPECT_EQ(logWith("pitch"), (std::vector<std::string>{"t=0 pitch ch=3 p=1.5", "t=100 pitch ch=3 p=0.5"}));

    audio->play(mp3, {.channel = 3});
    EXPECT_DOUBLE_EQ(audio->pitch(3), 1.0) << "a new play starts at pitch 1";
    EXPECT_FALSE(source.isPlaying());
    source.setPitch(2.0);  // the old loop's source: no effect on the new play
    EXPECT_DOUBLE_EQ(audio->pitch(3), 1.0);
    EXPECT_EQ(logWith("pitch").size(), 2u);
}

TEST_F(AudioChannelsFixture, FirstFreeChannelAndAFullHouse) {
    for (int i = 1; i <= Audio::kChannels; ++i) ASSERT_EQ(audio->play(wav, {.loops = -1}), i);
    EXPECT_EQ(audio->firstFreeChannel(), 0);
    EXPECT_EQ(audio->play(mp3), 0);
    // A play that finds no room is recorded in the service's own log, unlike the bad arguments in
    // the next test.
    EXPECT_EQ(audio->log.back(), "t=0 play ch=0 file=Sounds/quarter.mp3 failed=no free channel");
    audio->stop(9);
    audio->stop(20);
    EXPECT_EQ(audio->firstFreeChannel(), 9);
    // The search goes up from the given channel and does not wrap: from 21 it gives 0 although 9
    // is free. A start below 1 finds the same channel as a start at 1.
    EXPECT_EQ(audio->firstFreeChannel(10), 20);
    EXPECT_EQ(audio->firstFreeChannel(21), 0);
    EXPECT_EQ(audio->firstFreeChannel(-4), 9);
}

TEST_F(AudioChannelsFixture, BadArgumentsGiveOneLineAndChangeNothing) {
    audio->play(wav, {.channel = 5, .loops = -1});
    const std::vector<std::string> before = audio->log;
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"play on 33", [&] { EXPECT_EQ(audio->play(wav, {.channel = 33}), 0); }, "play on channel 33"},
        {"play unknown", [&] { EXPECT_EQ(audio->play(SoundHandle{999}), 0); }, "unknown sound (999)"},
        {"play none", [&] { EXPECT_EQ(audio->play(SoundHandle{}), 0); }, "unknown sound (0)"},
        {"stop -1", [&] { audio->stop(-1); }, "stop on channel -1"},
        {"pause 40", [&] { audio->pause(40); }, "pause on channel 40"},
        {"pitch 0", [&] { audio->setPitch(5, 0); }, "pitch must be above 0"},
        {"pitch nan", [&] { audio->setPitch(5, std::nan("")); }, "pitch must be above 0"},
        {"pitch all", [&] { audio->setPitch(0, 2); }, "setPitch on channel 0"},
        {"volume nan", [&] { audio->setVolume(5, std::nan("")); }, "volume must be a number"},
        {"fade inf", [&] { audio->fadeTo(5, 0.5, INFINITY); }, "fade needs"},
        {"unload unknown", [&] { audio->unload(SoundHandle{77}); }, "unload of an unknown sound (77)"},
        {"query 0", [&] { EXPECT_FALSE(audio->isActive(0)); }, "isActive on channel 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        c.call();
        ASSERT_EQ(capture.lines.size(), 1u);
        EXPECT_TRUE(capture.contains(c.message)) << capture.lines[0];
    }
    // Refusals go to the general log, so the audio log must not gain a line. Channel 5 was the
    // target of the bad pitch, volume and fade calls, so it is the one that would show a change.
    EXPECT_EQ(audio->log, before);
    EXPECT_TRUE(audio->isActive(5));
    EXPECT_DOUBLE_EQ(audio->pitch(5), 1.0);
    EXPECT_DOUBLE_EQ(audio->volume(5), 1.0);
}

}  // namespace
