// The sound service on the virtual backend: the channel plan, the cursors, single effects,
// sequences, music and the registry.
#include <gtest/gtest.h>

#include "Classes/Sound/SoundControl.hpp"
#include "frame_fixture.hpp"

namespace {

using Classes::Sound::SoundControl;
using frametest::AppRun;
using frametest::TempFolder;
using frametest::TestResources;

// Drives the sound service on a backend that plays nothing aloud, and reads the result back
// channel by channel. Music sits on channel 1, loops take 2 to 6, sequences 7, and effects rotate
// over 8 to 32, so most tests predict a channel and look at what is on it. Sounds run on the
// runtime's time: an end, and the completion event that follows it, arrives only when a test
// advances or steps.
class SoundFixture : public ::testing::Test {
protected:
    // The app's own start is not run here, so the context and its preferences are set up by hand;
    // switching sounds on or off is checked against both.
    SoundFixture() : run(data.path(), res.folder.path()) {
        resetCtx(run.rt);
        ctx().preference = &run.rt.preferences();
        sc = std::make_shared<SoundControl>(run.rt);
        sc->construct();
        sc->prepare_effect({{"button", "Assets/Sounds/Button.mp3"},
                            {"swipe", "Assets/Sounds/Slide.mp3"},
                            {"yay", "Assets/Sounds/yay.mp3"},
                            {"a", "Assets/Sounds/a.mp3"},
                            {"b", "Assets/Sounds/b.mp3"},
                            {"loop", "Assets/Sounds/loop.mp3"}});
        // Counts single effects and whole sequences alike, since both report their end on the
        // service itself.
        sc->addEventListener("onSoundComplete", [this](engine::Event&) { ++completions; return false; });
    }
    engine::Audio& audio() { return run.audio(); }
    // A silent channel gives an empty string, so comparing with a path checks both that the
    // channel plays and what it plays.
    std::string fileOn(int ch) { return audio().isActive(ch) ? audio().pathOf(audio().soundOn(ch)) : ""; }
    // Past the end of a 1000 ms effect, with its completion delivered.
    void letEffectsEnd() { run.rt.advance(TestResources::kEffectMs + 50); }

    TestResources res;
    TempFolder data;
    AppRun run;
    std::shared_ptr<SoundControl> sc;
    int completions = 0;
};

TEST_F(SoundFixture, EffectsRotateOverChannelsEightToThirtyTwo) {
    // No time passes in this loop, so every earlier effect is still sounding and each call must
    // move on to the next channel.
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(sc->effectCursor(), 8 + i);
        sc->play_effect("button");
        EXPECT_EQ(fileOn(8 + i), "Assets/Sounds/Button.mp3");
    }
    EXPECT_EQ(sc->effectCursor(), 8) << "after 25 effects the cursor is back at 8";
    for (int ch = 1; ch < 8; ++ch) EXPECT_FALSE(audio().isActive(ch)) << ch;
    // The 26th lands on channel 8 whether or not it is free.
    sc->play_effect("yay");
    EXPECT_EQ(fileOn(8), "Assets/Sounds/yay.mp3");
    EXPECT_EQ(sc->effectCursor(), 9);
}

TEST_F(SoundFixture, SwipePlaysAtHalfAndOthersAtNineTenths) {
    sc->play_effect("swipe");
    sc->play_effect("button");
    EXPECT_DOUBLE_EQ(audio().volume(8), 0.5);
    EXPECT_DOUBLE_EQ(audio().volume(9), 0.9);
    // Both kinds of effect share one cursor, which is why this third play lands on channel 10.
    sc->play_effect_single("swipe");
    EXPECT_DOUBLE_EQ(audio().volume(10), 0.9) << "single effects always play at 0.9";
}

TEST_F(SoundFixture, UnknownNamePlaysNothingButMovesTheCursor) {
    sc->play_effect("never-registered");
    EXPECT_FALSE(audio().isActive(8));
    // The channel is used up although nothing started on it; the next effect goes to 9.
    EXPECT_EQ(sc->effectCursor(), 9);
}

TEST_F(SoundFixture, EffectsPlayWhileSoundsAreDisabled) {
    sc->disable_sounds();
    sc->play_effect("button");
    EXPECT_TRUE(audio().isActive(8));
    sc->play_effect_single("yay");
    // The plain effect above took channel 8, so 9 is where this one would have played. The sound
    // switch holds back single effects but not plain ones.
    EXPECT_FALSE(audio().isActive(9)) << "single effects are gated";
}

TEST_F(SoundFixture, CompletionOfEffectsIsSentOnTheService) {
    sc->play_effect("button");
    sc->play_effect_single("yay");
    EXPECT_EQ(completions, 0);
    letEffectsEnd();
    EXPECT_EQ(completions, 2);
}

TEST_F(SoundFixture, SingleEffectPlaysOnceUntilItEnds) {
    sc->play_effect_single("yay");
    // The name is still held, so the call is refused before it takes a channel: the later play
    // lands on 9, not 10.
    sc->play_effect_single("yay");
    EXPECT_TRUE(audio().isActive(8));
    EXPECT_FALSE(audio().isActive(9)) << "the second call plays nothing";
    EXPECT_EQ(sc->singleName(), "yay");
    letEffectsEnd();
    EXPECT_FALSE(sc->singleName());
    sc->play_effect_single("yay");
    EXPECT_EQ(fileOn(9), "Assets/Sounds/yay.mp3") << "after it ended it plays again";
}

TEST_F(SoundFixture, SingleEffectCutOffByTheRotationIsNotStuck) {
    sc->play_effect_single("yay");  // channel 8
    for (int i = 0; i < 25; ++i) sc->play_effect("button");  // the last one takes channel 8
    EXPECT_EQ(fileOn(8), "Assets/Sounds/Button.mp3");
    // The end of a cut-off sound is delivered with the next frame, and that is what releases the
    // name.
    run.rt.step();
    EXPECT_FALSE(sc->singleName());
    sc->play_effect_single("yay");
    // The first single and the 25 effects make 26 plays, one full round and one more, so the
    // cursor stands at 9.
    EXPECT_EQ(fileOn(9), "Assets/Sounds/yay.mp3");
}

TEST_F(SoundFixture, SingleEffectCutOffByTheMusicIsNotStuck) {
    sc->play_effect_single("yay");
    sc->play_music("Assets/Sounds/bg1.mp3");  // stops every channel
    EXPECT_FALSE(audio().isActive(8));
    // Stopping all channels also ends the single effect, but its name is released only once this
    // frame has run. The effect cursor is not reset by the music, so the next play goes to channel
    // 9.
    run.rt.step();
    EXPECT_FALSE(sc->singleName());
    sc->play_effect_single("yay");
    EXPECT_TRUE(audio().isActive(9));
}

TEST_F(SoundFixture, SingleEffectThatStartedNothingHoldsNoName) {
    sc->play_effect_single("late");  // not registered yet: nothing plays, so no end will come
    EXPECT_FALSE(audio().isActive(8));
    // Checked without a frame in between: the name has to be clear as soon as the call returns, or
    // it would block the effect for good.
    EXPECT_FALSE(sc->singleName());
    sc->prepare_effect({{"late", "Assets/Sounds/yay.mp3"}});
    sc->play_effect_single("late");
    // Channel 9, because the failed attempt had already used up channel 8.
    EXPECT_EQ(fileOn(9), "Assets/Sounds/yay.mp3") << "the name was not silenced";
    EXPECT_EQ(sc->singleName(), "late");
}

TEST_F(SoundFixture, AnySingleEndClearsTheName) {
    // The name is one slot: the end of an earlier single frees a later one (kept as designed).
    sc->play_effect_single("a");
    // "a" runs from 0 to 1000 ms and "yay" from 500 to 1500, so at 1100 ms the first has ended and
    // the second is still playing.
    run.rt.advance(500);
    sc->play_effect_single("yay");
    run.rt.advance(600);  // "a" ends, "yay" still plays
    EXPECT_TRUE(audio().isActive(9));
    EXPECT_FALSE(sc->singleName());
}

TEST_F(SoundFixture, LoopsStartOnChannelThreeAndWrapToTwo) {
    std::vector<int> channels;
    for (int i = 0; i < 6; ++i) channels.push_back(sc->play_loop("loop"));
    // The cursor goes 3, 4, 5, 6, then back to 2, so the sixth loop takes channel 3 from the first
    // one.
    EXPECT_EQ(channels, (std::vector<int>{3, 4, 5, 6, 2, 3}));
    // Five times the length of the file, so a sound played only once would be over by now.
    run.rt.advance(5000);
    EXPECT_TRUE(audio().isActive(4)) << "loops are endless";
    sc->stop_loop(4);
    EXPECT_FALSE(audio().isActive(4));
    sc->stop_loop(std::nullopt);
    sc->stop_loop(0);  // not "every channel"
    // Neither an absent channel nor 0 stops anything, so the loop on 5 is still running.
    EXPECT_TRUE(audio().isActive(5));
    // The cursor is the channel last given out, here that of the sixth loop, and stopping a loop
    // does not move it.
    EXPECT_EQ(sc->get_channel(), 3);
}

// The module's loop functions, as games call them: through the run's service, nothing without one.
TEST_F(SoundFixture, LoopFunctionsGoThroughTheRunsService) {
    // The free functions find the service through the context, which the fixture leaves without
    // one.
    ctx().sound_controls = sc;
    const std::optional<int> channel = Classes::Sound::playLoop("loop");
    ASSERT_TRUE(channel);
    EXPECT_TRUE(audio().isActive(*channel));
    Classes::Sound::stopLoop(channel);
    EXPECT_FALSE(audio().isActive(*channel));
    ctx().sound_controls = nullptr;
    EXPECT_FALSE(Classes::Sound::playLoop("loop"));
    Classes::Sound::stopLoop(3);  // no service: nothing to stop, nothing fails
}

// The form that also gives the source: the same channel rotation, and a pitch that reaches the
// play while it runs and nothing once the loop is stopped.
TEST_F(SoundFixture, LoopWithSourceGivesThePlaysPitch) {
    const int plain = sc->play_loop("loop");
    const Classes::Sound::LoopPlay loop = sc->play_loop_with_source("loop");
    // Both forms advance the same cursor: the plain loop gets 3, this one 4.
    EXPECT_EQ(loop.channel, plain + 1);
    ASSERT_TRUE(loop.source.isPlaying());
    EXPECT_EQ(loop.source.channel(), loop.channel);
    // A copy of the source still steers the same play, as the pitch read from the channel shows.
    engine::AudioSource source = loop.source;
    source.setPitch(0.4);
    EXPECT_DOUBLE_EQ(audio().pitch(loop.channel), 0.4);
    EXPECT_DOUBLE_EQ(audio().pitch(plain), 1.0) << "the other loop keeps its pitch";
    sc->stop_loop(loop.channel);
    // The play has ended, so the source has nothing left to steer: the new pitch is dropped and
    // reading it gives the neutral 1.0.
    source.setPitch(2);
    EXPECT_DOUBLE_EQ(source.pitch(), 1.0);

    ctx().sound_controls = nullptr;
    EXPECT_FALSE(Classes::Sound::playLoopWithSource("loop").source.isPlaying()) << "no service";
}

TEST_F(SoundFixture, SecondLoopFamilyIsGatedAndSkipsChannelTwo) {
    for (int i = 0; i < 4; ++i) sc->play_loop("loop");  // cursor at 6
    // From 6 the first family would go on to 2; this one wraps straight to 3, so it uses 3 to 6.
    EXPECT_EQ(sc->play_loop2("loop"), 3);
    sc->disable_sounds();
    EXPECT_EQ(sc->play_loop2("loop"), std::nullopt);
    // The refused call gave no channel and left the shared cursor where it was.
    EXPECT_EQ(sc->get_channel(), 3);
}

TEST_F(SoundFixture, LoopVolumeSetsTheChannel) {
    const int ch = sc->play_loop("loop");
    sc->setLoopVolume(ch, 0.3);
    EXPECT_DOUBLE_EQ(audio().volume(ch), 0.3);
}

TEST_F(SoundFixture, SequencePlaysTwoSoundsOnChannelSeven) {
    sc->play_effectseq({"a", "b"});
    EXPECT_EQ(fileOn(7), "Assets/Sounds/a.mp3");
    // "a" ends at 1000 ms and its end starts "b" on the same channel. The next 1050 ms carry "b"
    // past its own end.
    letEffectsEnd();
    EXPECT_EQ(fileOn(7), "Assets/Sounds/b.mp3");
    // The end of the first sound is not reported; a sequence sends one completion, after its
    // second sound.
    EXPECT_EQ(completions, 0);
    letEffectsEnd();
    EXPECT_FALSE(audio().isActive(7));
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundFixture, NewSequenceStopsTheOldOneWithoutItsSecondSound) {
    sc->play_effectseq({"a", "b"});
    // Stops the first sequence in the middle of "a". If that stop counted as a normal end, "b"
    // would start and take channel 7 from the new sequence.
    run.rt.advance(300);
    sc->play_effectseq({"yay", "button"});
    letEffectsEnd();
    EXPECT_EQ(fileOn(7), "Assets/Sounds/Button.mp3");
}

TEST_F(SoundFixture, MusicOfTheSamePathChangesNothing) {
    sc->play_effect("button");
    sc->play_music("Assets/Sounds/bg1.mp3");
    EXPECT_FALSE(audio().isActive(8)) << "new music stops every channel";
    // Lifts the gain off the silence the fade-in begins with, so a restart by the next call would
    // show as a drop to 0.
    run.rt.advance(1000);
    const double gain = audio().gain(1);
    sc->play_music("Assets/Sounds/bg1.mp3");
    EXPECT_DOUBLE_EQ(audio().gain(1), gain) << "not restarted";
    sc->play_music("Assets/Sounds/bg2.mp3");
    EXPECT_EQ(fileOn(1), "Assets/Sounds/bg2.mp3");
    // Read before any time passes, when the fade-in of the new track has not yet begun to rise.
    EXPECT_DOUBLE_EQ(audio().gain(1), 0) << "fading in from silence";
}

TEST_F(SoundFixture, MusicWithNoPathAndNoneRememberedDoesNothing) {
    sc->play_music();
    EXPECT_FALSE(audio().isActive(1));
    sc->set_stream("Assets/Sounds/bg2.mp3");
    EXPECT_FALSE(audio().isActive(1)) << "set_stream only remembers";
    sc->play_music();
    EXPECT_EQ(fileOn(1), "Assets/Sounds/bg2.mp3");
}

TEST_F(SoundFixture, EnableRestartsTheRememberedMusicAndDisablePausesIt) {
    sc->play_music("Assets/Sounds/bg1.mp3");
    run.rt.advance(6000);
    // Switching off only pauses the track, but switching on plays it again from its fade-in
    // instead of resuming it. Each switch is written to the context and to the preferences, and
    // the two must agree.
    sc->disable_sounds();
    EXPECT_TRUE(audio().isPaused(1));
    EXPECT_EQ(ctx().sound, "off");
    EXPECT_EQ(run.rt.preferences().get("sound"), "off");
    sc->enable_sounds();
    EXPECT_FALSE(audio().isPaused(1));
    EXPECT_DOUBLE_EQ(audio().gain(1), 0) << "restarted from its fade-in";
    EXPECT_EQ(ctx().sound, "on");
    EXPECT_EQ(run.rt.preferences().get("sound"), "on");
}

TEST_F(SoundFixture, MusicFadesDownOnlyWhenEnabledAndUpAlways) {
    sc->play_music("Assets/Sounds/bg1.mp3");
    sc->decrease_music();
    // 600 ms is enough for either fade to finish: down to 0.15, then back up to 0.4.
    run.rt.advance(600);
    EXPECT_NEAR(audio().volume(1), 0.15, 1e-9);
    sc->increase_music();
    run.rt.advance(600);
    EXPECT_NEAR(audio().volume(1), 0.4, 1e-9);
    sc->disable_sounds();
    // With sounds off the request is ignored; otherwise the volume would be at 0.15 again after
    // the wait.
    sc->decrease_music();
    run.rt.advance(600);
    EXPECT_NEAR(audio().volume(1), 0.4, 1e-9);
}

TEST_F(SoundFixture, DisposingUnknownNamesLeavesTheRegistry) {
    const auto before = sc->registeredCount();
    sc->dispose_sounds({"nothing", "none"});
    EXPECT_EQ(sc->registeredCount(), before);
    // Names that are not registered are passed over, so only "a" leaves the registry.
    sc->dispose_sounds({"a", "nothing"});
    EXPECT_EQ(sc->registeredCount(), before - 1);
    EXPECT_FALSE(sc->isRegistered("a"));
    sc->play_effect("a");
    EXPECT_FALSE(audio().isActive(8));
}

TEST_F(SoundFixture, RegisteringAgainReplacesWithoutGrowingTheLoadedSet) {
    const auto loaded = audio().decodedCount();
    // Repeated so that a file left behind by each replacement would add up.
    for (int i = 0; i < 10; ++i) {
        sc->prepare_effect({{"star", "Assets/Sounds/star.mp3"}});
        sc->prepare_effect({{"star", "Assets/Sounds/star-game.mp3"}});
        sc->prepare_effect({{"yay", "Assets/Sounds/yay.mp3"}});  // the same file again
    }
    // Only the last "star" file is new: the one it replaced is released each round, and
    // registering "yay" with its own file adds nothing.
    EXPECT_EQ(audio().decodedCount(), loaded + 1);
    sc->play_effect("star");
    EXPECT_EQ(fileOn(8), "Assets/Sounds/star-game.mp3") << "the last registration plays";
}

TEST_F(SoundFixture, ReplacedSoundStillPlayingIsNotCutOff) {
    sc->prepare_effect({{"star", "Assets/Sounds/star.mp3"}});
    sc->play_effect("star");
    // From here the name stands for the new file, while channel 8 goes on with the old one. Only
    // the next play, on channel 9, picks up the replacement.
    sc->prepare_effect({{"star", "Assets/Sounds/star-game.mp3"}});
    run.rt.advance(500);
    EXPECT_TRUE(audio().isActive(8));
    EXPECT_NEAR(audio().positionMs(8), 500, 20) << "still the first sound, playing on";
    letEffectsEnd();
    sc->play_effect("star");
    EXPECT_EQ(fileOn(9), "Assets/Sounds/star-game.mp3");
}

TEST_F(SoundFixture, FileSharedByTwoNamesSurvivesReplacingOne) {
    sc->prepare_effect({{"pop", "Assets/Sounds/a.mp3"}});  // "a" holds the same file
    // "pop" gives up its file here, but "a" still holds the same one, so it must stay loaded. The
    // completion below shows that it also plays to its end.
    sc->prepare_effect({{"pop", "Assets/Sounds/b.mp3"}});
    sc->play_effect("a");
    EXPECT_EQ(fileOn(8), "Assets/Sounds/a.mp3");
    letEffectsEnd();
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundFixture, DisposeStopsTheMusicAndFreesEverything) {
    sc->play_music("Assets/Sounds/bg1.mp3");
    ASSERT_TRUE(sc->isLoaded());
    // Clears the music along with the effects, so no decoded sound is left at all. Playing a name
    // afterwards has to stay silent without failing.
    sc->dispose();
    EXPECT_FALSE(sc->isLoaded());
    EXPECT_FALSE(audio().isActive(1));
    EXPECT_TRUE(sc->isRemoved());
    EXPECT_EQ(audio().decodedCount(), 0u);
    sc->play_effect("button");
    EXPECT_FALSE(audio().isActive(8));
}

TEST_F(SoundFixture, MissingFilePlaysSilenceAndEnds) {
    sc->prepare_effect({{"ghost", "Assets/Sounds/not-there.mp3"}});
    sc->play_effect_single("ghost");
    // One frame is enough, without waiting out any length: a file that cannot be found ends at
    // once and releases the name, so a later call is not blocked.
    run.rt.step();
    EXPECT_FALSE(sc->singleName());
}

}  // namespace
