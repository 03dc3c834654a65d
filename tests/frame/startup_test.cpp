// The main step: its order, the music from one start to the next, the banner slot and the
// two variants of advertising and analytics.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/Ads.hpp"
#include "Classes/AdsSimulator.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "frame_fixture.hpp"

namespace {

using frametest::AppRun;
using frametest::logLinesWith;
using frametest::RunOptions;
using frametest::TempFolder;
using frametest::TestResources;

// The two folders belong to the fixture and not to a run, so they outlive every AppRun a test
// makes in its body. That lets one test start the app several times on the same preferences.json,
// or write settings before a start and read them back after it.
class StartupFixture : public ::testing::Test {
protected:
    TestResources res;
    TempFolder data;

    // Starts the app once on the shared data folder and gives the music file it played ("" none).
    std::string startOnce(RunOptions o = {}) {
        // The run is local, so the app has ended before the caller makes its next start on the
        // same folder. The result is the whole log line, which is why callers search it for the
        // path. The blank after "ch=1" keeps channels such as 12 from matching.
        AppRun run(data.path(), res.folder.path(), o);
        run.start();
        const auto plays = logLinesWith(run.audio().log, {"play", "ch=1 "});
        return plays.empty() ? std::string() : plays.front();
    }
    // Opens the preferences file anew, so a test sees what the app has written to disk even while
    // its run is still alive. A key that isn't there gives a null value.
    engine::Value stored(const std::string& key) {
        engine::Preferences prefs((std::filesystem::path(data.path()) / "preferences.json").string());
        return prefs.get(key).value_or(engine::Value());
    }
    // Belongs before the app is started, since the startup steps are what read these values.
    void store(const engine::Value& values) {
        engine::Preferences prefs((std::filesystem::path(data.path()) / "preferences.json").string());
        prefs.save(values);
    }
};

TEST_F(StartupFixture, StepsRunInTheirOrder) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    // Compared as a whole, so an added, lost or swapped step fails. "simulator variants" is in the
    // list although this run is on a device.
    const std::vector<std::string> expected = {
        "configuration", "status bar hidden", "default anchor top-left", "utils", "preference",
        "backbutton.initlistener", "sound_controls.construct", "prepare_effect", "bgSound", "play_music",
        "grayRect", "simulator variants", "device variants", "immersive", "enter Scenes.scene-landing"};
    EXPECT_EQ(ctx().startupSteps, expected);

    // What the steps left behind bears the order out.
    const auto& calls = run.rt.system().calls;
    const auto statusBar = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.find("statusBar") != std::string::npos; });
    const auto immersive = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.find("immersiveSticky") != std::string::npos; });
    // Without these checks a missing immersive call would pass: its iterator would be the end,
    // which lies behind every real position.
    ASSERT_NE(statusBar, calls.end());
    ASSERT_NE(immersive, calls.end());
    EXPECT_LT(statusBar - calls.begin(), immersive - calls.begin());
    EXPECT_EQ(engine::defaultAnchor().x, 0);
    EXPECT_EQ(engine::defaultAnchor().y, 0);

    // Six effects are loaded before the music starts.
    const auto& log = run.audio().log;
    // Both parts are needed: the channel alone would also match a line about channel 1 that isn't
    // a play.
    const auto music = std::find_if(log.begin(), log.end(), [](auto& l) { return l.find("ch=1 ") != std::string::npos && l.find("play") != std::string::npos; });
    ASSERT_NE(music, log.end());
    for (const auto& [name, file] : interfaceEffects()) {
        const auto load = std::find_if(log.begin(), log.end(), [&](auto& l) { return l.find(file) != std::string::npos; });
        ASSERT_NE(load, log.end()) << file;
        EXPECT_LT(load - log.begin(), music - log.begin()) << file;
        EXPECT_TRUE(ctx().sound_controls->isRegistered(name));
    }

    // The slot is made before the scene layer, so scenes cover it at first.
    engine::Group& stage = run.rt.stage();
    ASSERT_NE(run.rt.scenes().layer(), nullptr);
    // A lower index in the stage lies further back.
    EXPECT_LT(stage.indexOf(ctx().grayRect.get()), stage.indexOf(run.rt.scenes().layer()));
    EXPECT_EQ(run.rt.scenes().currentName(), "Scenes.scene-landing");
    const auto& scenes = run.rt.scenes().log;
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "goto Scenes.scene-landing");
    EXPECT_EQ(scenes[1], "create Scenes.scene-landing");

    // On a device the plugin is prepared for ads, then for analytics.
    ASSERT_NE(ctx().adsPlugin, nullptr);
    const auto& pluginCalls = ctx().adsPlugin->calls;
    ASSERT_GE(pluginCalls.size(), 2u);
    EXPECT_EQ(pluginCalls[0], "init");
    EXPECT_EQ(pluginCalls[1], "ainit");
}

// Three starts are needed to see the change in both directions: nothing stored plays track 1, a
// stored 1 plays 2, and a stored 2 goes back to 1. The number kept is that of the track just
// played, not of the next one.
TEST_F(StartupFixture, MusicAlternatesFromStartToStart) {
    EXPECT_NE(startOnce().find("Assets/Sounds/bg1.mp3"), std::string::npos);
    EXPECT_EQ(stored("bgSound"), 1);
    EXPECT_NE(startOnce().find("Assets/Sounds/bg2.mp3"), std::string::npos);
    EXPECT_EQ(stored("bgSound"), 2);
    EXPECT_NE(startOnce().find("Assets/Sounds/bg1.mp3"), std::string::npos);
    EXPECT_EQ(stored("bgSound"), 1);
}

TEST_F(StartupFixture, MusicStreamsOnChannelOneAtSixTenthsFadingIn) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    EXPECT_EQ(ctx().backgroundMusic, "Assets/Sounds/bg1.mp3");
    EXPECT_TRUE(run.audio().isActive(1));
    // The volume is the level set for the channel and already reads 0.6 while the fade runs; the
    // gain is the level reached so far, here 0.6 * 2500 / 5000 = 0.3.
    EXPECT_DOUBLE_EQ(run.audio().volume(1), 0.6);
    run.rt.advance(2500);
    EXPECT_NEAR(run.audio().gain(1), 0.3, 0.01);  // half way through the 5 s fade-in
    run.rt.advance(30000);
    EXPECT_TRUE(run.audio().isActive(1)) << "the music loops endlessly";
}

TEST_F(StartupFixture, StoredTrackValuesOtherThanOneOrTwoStay) {
    struct Case { engine::Value stored; const char* file; engine::Value after; };
    // The stored value goes into the file name as it is, so 7 gives bg7.mp3, and only the numbers
    // 1 and 2 switch to the other track. The check is on the chosen name, not on whether such a
    // file exists.
    const Case cases[] = {
        {7, "Assets/Sounds/bg7.mp3", 7},
        {"2", "Assets/Sounds/bg2.mp3", "2"},  // a text is not the number 2
        {1.5, "Assets/Sounds/bg1.5.mp3", 1.5},
        {true, "Assets/Sounds/bg1.mp3", 1},  // neither number nor text: counted as absent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // All cases share one data folder, so each has to replace the value the case before left
        // there.
        store({{"bgSound", c.stored}});
        AppRun run(data.path(), res.folder.path());
        run.start();
        EXPECT_EQ(ctx().backgroundMusic, c.file);
        EXPECT_EQ(stored("bgSound"), c.after);
    }
}

TEST_F(StartupFixture, StoredOffKeepsTheMusicOffButSoundsEnabled) {
    store({{"sound", "off"}});
    AppRun run(data.path(), res.folder.path());
    run.start();
    EXPECT_EQ(ctx().sound, "off");
    EXPECT_FALSE(run.audio().isActive(1));
    // No line at all for channel 1: the music isn't started and then silenced, it is never played.
    EXPECT_TRUE(logLinesWith(run.audio().log, {"ch=1 "}).empty());
    EXPECT_TRUE(ctx().sound_controls->isEnabled());
    EXPECT_EQ(stored("bgSound"), 1) << "the track still alternates";
}

TEST_F(StartupFixture, BannerSlotSpansTheTopAndGrowsFromOnePointSeven) {
    struct Case { int w, h; double height; };
    // Height over width decides: 1024/768 = 1.33 and 960/600 = 1.6 stay below 1.7 and get 70,
    // while 960/540 = 1.78 and 780/360 = 2.17 get 115.
    for (const Case& c : {Case{768, 1024, 70}, Case{540, 960, 115}, Case{360, 780, 115}, Case{600, 960, 70}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        AppRun run(data.path(), res.folder.path(), {c.w, c.h, "simulator"});
        run.start();
        const auto& slot = *ctx().grayRect;
        const auto b = slot.contentBounds();
        EXPECT_DOUBLE_EQ(b.xMin, 0);
        EXPECT_DOUBLE_EQ(b.yMin, 0);
        EXPECT_NEAR(b.width(), run.rt.content().width, 1e-9);
        EXPECT_DOUBLE_EQ(b.height(), c.height);
        EXPECT_TRUE(slot.isVisible);
        EXPECT_EQ(slot.fillColor(), engine::Color::rgb255(200, 200, 200));
        // The ads object has to report the same height as the slot that was drawn.
        EXPECT_DOUBLE_EQ(ctx().ads->getHeight(), c.height);
    }
}

TEST_F(StartupFixture, SimulatorGetsStandInsAndDoesNotCountStarts) {
    AppRun run(data.path(), res.folder.path(), {540, 960, "simulator"});
    run.start();
    EXPECT_NE(dynamic_cast<Classes::AdsSimulator*>(ctx().ads.get()), nullptr);
    EXPECT_EQ(ctx().adsPlugin, nullptr);
    EXPECT_EQ(adsplugin::find(run.rt), nullptr);
    ctx().analytics->logEvent("select_content", {{"content_type", "x"}});  // does nothing
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.path()) / "analytics.jsonl"));
    // Null means the key was never written, which differs from a count of 0.
    EXPECT_TRUE(stored("run_count").is_null());
}

TEST_F(StartupFixture, DeviceAnalyticsGoThroughThePlugin) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    EXPECT_NE(dynamic_cast<Classes::Ads*>(ctx().ads.get()), nullptr);
    // The data folder has seen no start before, so the first one counts 1.
    EXPECT_EQ(stored("run_count"), 1);
    ctx().analytics->logEvent("select_content", {{"content_type", "Menu Selection"}, {"item_id", "More Apps Show"}});
    // The plugin's call log keeps the event's name without its parameters.
    EXPECT_EQ(ctx().adsPlugin->calls.back(), "LogEvent select_content");
}

TEST_F(StartupFixture, EverySystemEventRestoresImmersiveMode) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    // Counts afresh over the whole log at each call: one from the startup, then one for each of
    // the three events makes 4.
    const auto immersiveCalls = [&] {
        const auto& c = run.rt.system().calls;
        return std::count_if(c.begin(), c.end(), [](auto& l) { return l.find("immersiveSticky") != std::string::npos; });
    };
    EXPECT_EQ(immersiveCalls(), 1);
    run.rt.system().dispatchSystemEvent(engine::SystemEventType::Suspend);
    run.rt.system().dispatchSystemEvent(engine::SystemEventType::Resume);
    run.rt.system().dispatchSystemEvent(engine::SystemEventType::Other);
    EXPECT_EQ(immersiveCalls(), 4);
}

TEST_F(StartupFixture, BackOnTheLandingIsTakenAndChangesNothing) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    // True means the app took the key. Android handles an untaken back key itself and may leave
    // the app, so both phases matter.
    EXPECT_TRUE(run.rt.input().key("back", engine::KeyPhase::Down));
    EXPECT_TRUE(run.rt.input().key("back", engine::KeyPhase::Up));
    run.rt.advance(100);
    EXPECT_EQ(run.rt.scenes().currentName(), "Scenes.scene-landing");
}

TEST_F(StartupFixture, ScenesAreRecycledOnEveryChange) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    run.rt.scenes().registerScene("Scenes.other", [] { return std::make_unique<engine::Scene>(); });
    run.rt.advance(100);
    ASSERT_TRUE(run.rt.scenes().gotoScene("Scenes.other"));
    // Leaves time for the change of scene to finish before the landing is looked up.
    run.rt.advance(1000);
    ASSERT_EQ(run.rt.scenes().currentName(), "Scenes.other");
    const auto* landing = run.rt.scenes().find("Scenes.scene-landing");
    // Either outcome will do: the scene is gone altogether, or it is still known but has no view.
    // The null test has to come first.
    EXPECT_TRUE(landing == nullptr || landing->view() == nullptr) << "the landing's view is gone";
}

TEST_F(StartupFixture, ContextGoesWithItsRuntime) {
    // The app's runtime ends without anyone clearing the context: it must not outlive it.
    engine::RuntimeConfig c;
    c.folders.data = data.path();
    c.folders.resource = res.folder.path();
    // Held by pointer so that the test can end the runtime midway and still look at the context
    // afterwards.
    auto rt = std::make_unique<engine::Runtime>(c);
    engine::installAudio(*rt, engine::AudioBackend::Virtual);
    startApp(*rt);
    // Shows that a context was there, without which the last check would prove nothing.
    ASSERT_TRUE(hasCtx());
    rt.reset();
    EXPECT_FALSE(hasCtx());
}

}  // namespace
