// The advertising facade: start counting, the 60 s pacing, the order of the sources, the
// banner slot, and the simulator's variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Classes/Ads.hpp"
#include "Classes/AdsSimulator.hpp"
#include "adsplugin/AdsPlugin.hpp"
#include "engine/Log.hpp"
#include "frame_fixture.hpp"

namespace {

using frametest::AppRun;
using frametest::TempFolder;
using frametest::TestResources;

// Starts the whole app on a temporary data folder and watches the advertising facade through its
// state and the calls recorded by the plugin. A stored count of starts decides whether an
// interstitial is offered, a time stamp limits how often one is shown, and a fixed order picks the
// source. Tests that need a given count write the preferences before the app starts, since the
// start reads and raises it. The simulator has its own variant, which shows no interstitials but
// still moves the banner slot.
class AdsFacadeFixture : public ::testing::Test {
protected:
    TestResources res;
    TempFolder data;

    void storeRunCount(const engine::Value& v) {
        // The start adds one to this value, so storing 2 makes the next run the third, the first
        // that offers interstitials.
        engine::Preferences((std::filesystem::path(data.path()) / "preferences.json").string()).save({{"run_count", v}});
    }
};

// The calls the facade made on the plugin that name an interstitial source.
std::vector<std::string> sourceCalls(const adsplugin::AdsPlugin& p) {
    std::vector<std::string> out;
    // Banner calls such as showKIB are in the same list; matching the three source names leaves
    // them out.
    for (const auto& c : p.calls)
        if (c.find("SAV") != std::string::npos || c.find("SAI") != std::string::npos || c.find("AMI") != std::string::npos)
            out.push_back(c);
    return out;
}

TEST_F(AdsFacadeFixture, CountsStartsAndShowsNothingBeforeTheThird) {
    // Each pass opens the same data folder again, so the count carries over from one run to the
    // next.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        AppRun run(data.path(), res.folder.path());
        run.start();
        // Casting to a reference throws if the app made the other variant, so a wrong setup fails
        // here at once.
        auto& ads = dynamic_cast<Classes::Ads&>(*ctx().ads);
        EXPECT_EQ(ads.runCount(), start);
        EXPECT_EQ(run.rt.preferences().get("run_count"), start);
        ads.loadInterstitial();
        run.rt.advance(10000);  // every source is ready by now
        EXPECT_EQ(ads.hasInterstitial(), start >= 3);
        // Pacing and count are separate: on the first start this is already true, although
        // hasInterstitial is still false.
        EXPECT_TRUE(ads.canShowInterstitial()) << "the stamp starts 65 s in the past";
    }
}

// Stored counts are read into a checked range: a count past it stays high, so interstitials
// keep showing; one that is no count of starts starts afresh with one line.
TEST_F(AdsFacadeFixture, StoredRunCountIsReadIntoACheckedRange) {
    // The top of the range, where counting stops. One below it still counts up without a log line;
    // a stored value above it is brought down to it and logged.
    constexpr int kMost = 1000000000;
    struct Case {
        engine::Value stored;
        int runCount;
        bool logged;
    };
    const Case cases[] = {
        {41, 42, false},
        {kMost - 1, kMost, false},
        {kMost, kMost, false},  // counting stops at the top
        {2147483647, kMost, true},
        {1e300, kMost, true},
        {18446744073709551615ull, kMost, true},
        {-5, 1, true},
        {-1e300, 1, true},
        {2.5, 1, true},
        {"lots", 1, true},
        {engine::Value::array({3}), 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // A new folder for each case, so that no count is left from the one before.
        TempFolder fresh;
        engine::Preferences((std::filesystem::path(fresh.path()) / "preferences.json").string()).save({{"run_count", c.stored}});
        // Must be in place before the app starts, because the stored count is read and complained
        // about during the start.
        engine::LogCapture log;
        AppRun run(fresh.path(), res.folder.path());
        run.start();
        auto& ads = dynamic_cast<Classes::Ads&>(*ctx().ads);
        EXPECT_EQ(ads.runCount(), c.runCount);
        // The corrected count is also written back, so a bad stored value does not survive the
        // start.
        EXPECT_EQ(run.rt.preferences().get("run_count"), c.runCount);
        EXPECT_EQ(log.contains("run_count"), c.logged);
        ads.loadInterstitial();
        run.rt.advance(10000);
        EXPECT_EQ(ads.hasInterstitial(), c.runCount >= 3);
    }
}

TEST_F(AdsFacadeFixture, AtMostOneShowPerMinute) {
    storeRunCount(2);
    AppRun run(data.path(), res.folder.path());
    run.start();
    auto& ads = dynamic_cast<Classes::Ads&>(*ctx().ads);
    run.rt.clock().advance(3000);
    ads.loadInterstitial();
    run.rt.clock().advance(3000);
    // Read directly before the show, with no time passing in between, so the stamp must equal it
    // exactly.
    const double t = run.rt.now();
    ads.showInterstitial();
    EXPECT_DOUBLE_EQ(ads.showStamp(), t);
    EXPECT_FALSE(ads.canShowInterstitial());
    run.rt.clock().advance(60000);
    // The minute must be exceeded, not just reached: 60000 ms after the stamp is too early and
    // 60001 ms is enough.
    EXPECT_FALSE(ads.canShowInterstitial()) << "not at t + 60000 ms";
    run.rt.clock().advance(1);
    EXPECT_TRUE(ads.canShowInterstitial()) << "just after";
    ads.showInterstitial();
    // Confirms that the second show has closed the gate again, or the reset below would have
    // nothing to undo.
    ASSERT_FALSE(ads.canShowInterstitial());
    ads.resetTimer();
    EXPECT_TRUE(ads.canShowInterstitial()) << "the stamp is back 65 s in the past";
}

TEST_F(AdsFacadeFixture, ShowWithinTheMinuteDoesNothingAtAll) {
    storeRunCount(2);
    AppRun run(data.path(), res.folder.path());
    run.start();
    auto& ads = dynamic_cast<Classes::Ads&>(*ctx().ads);
    ads.showInterstitial();  // nothing ready: AMI is asked, the stamp is set all the same
    const double stamp = ads.showStamp();
    // Taken after the first show, whose own plugin calls must not be counted.
    const auto callsBefore = ctx().adsPlugin->calls.size();
    run.rt.clock().advance(30000);
    ads.showInterstitial();
    EXPECT_EQ(ads.showStamp(), stamp);
    // Within the minute the plugin is not even asked whether something is ready, since such
    // questions are recorded as calls too.
    EXPECT_EQ(ctx().adsPlugin->calls.size(), callsBefore);
}

TEST_F(AdsFacadeFixture, SourcesAreAskedAndShownInTheirOrder) {
    struct Case {
        const char* what;
        // One delay for each source in the order SAV, SAI, AMI. A source with -1 does not become
        // ready, and one with 1000 is ready within the 2000 ms waited below.
        std::array<double, 3> fillDelayMs;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"SAV ready", {1000, 1000, 1000}, {"hasSAV true", "showSAV"}},
        {"SAV not ready, SAI ready", {-1, 1000, 1000}, {"hasSAV false", "hasSAI true", "showSAI"}},
        {"neither ready: AMI asked anyway", {-1, -1, -1}, {"hasSAV false", "hasSAI false", "showAMI nothing ready"}},
        {"only AMI ready", {-1, -1, 1000}, {"hasSAV false", "hasSAI false", "showAMI"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder fresh;
        AppRun run(fresh.path(), res.folder.path());
        run.start();
        auto& plugin = *ctx().adsPlugin;
        // The delays must be set before loading, which is when the sources are asked to fill.
        plugin.settings().fillDelayMs = c.fillDelayMs;
        ctx().ads->loadInterstitial();
        run.rt.advance(2000);
        // Forgets the calls made while loading, so the list holds only what the show does. With
        // SAV ready it ends after two entries and SAI is not asked.
        plugin.calls.clear();
        ctx().ads->showInterstitial();
        // These are first starts, yet a ready source is shown: the count limits hasInterstitial
        // but not showInterstitial.
        EXPECT_EQ(sourceCalls(plugin), c.shown);
    }
}

TEST_F(AdsFacadeFixture, LoadingAsksTheThreeSourcesInOrder) {
    AppRun run(data.path(), res.folder.path());
    run.start();
    ctx().adsPlugin->calls.clear();
    ctx().ads->loadInterstitial();
    // Compares the whole unfiltered list, so any further plugin call made while loading would fail
    // the test.
    EXPECT_EQ(ctx().adsPlugin->calls, (std::vector<std::string>{"loadSAV", "loadSAI", "loadAMI"}));
}

TEST_F(AdsFacadeFixture, BannerSlotFollowsTheBannerAndComesToTheFront) {
    for (const char* environment : {"device", "simulator"}) {
        SCOPED_TRACE(environment);
        TempFolder fresh;
        AppRun run(fresh.path(), res.folder.path(), {540, 960, environment});
        run.start();
        engine::Group& stage = run.rt.stage();
        auto& slot = *ctx().grayRect;
        // A lower index on the stage is drawn earlier, so the slot starts out hidden beneath the
        // scenes.
        ASSERT_LT(stage.indexOf(&slot), stage.indexOf(run.rt.scenes().layer())) << "under the scenes at start";
        ctx().ads->showAds();
        EXPECT_TRUE(slot.isVisible);
        EXPECT_GT(stage.indexOf(&slot), stage.indexOf(run.rt.scenes().layer()));
        ctx().ads->hideAd();
        EXPECT_FALSE(slot.isVisible);
        // Hiding only turns off visibility; the slot keeps its place in front of the scenes.
        EXPECT_GT(stage.indexOf(&slot), stage.indexOf(run.rt.scenes().layer()));
        // The simulator run has no plugin, so the recorded calls are checked only where there is
        // one.
        if (auto* plugin = ctx().adsPlugin) {
            EXPECT_NE(std::find(plugin->calls.begin(), plugin->calls.end(), "showKIB"), plugin->calls.end());
            EXPECT_EQ(plugin->calls.back(), "hideKIB");
        }
    }
}

TEST_F(AdsFacadeFixture, SimulatorNeverShowsInterstitials) {
    AppRun run(data.path(), res.folder.path(), {540, 960, "simulator"});
    run.start();
    auto& ads = *ctx().ads;
    ads.loadInterstitial();
    // Far longer than both the filling of the sources and the 60 s pacing, so neither can be the
    // reason for the refusals below.
    run.rt.advance(100000);
    EXPECT_FALSE(ads.hasInterstitial());
    EXPECT_FALSE(ads.canShowInterstitial());
    engine::LogCapture log;
    ads.showInterstitial();
    EXPECT_FALSE(ads.showRewarded());
    // Each refused show leaves one line with its own name and nothing else.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"comp_ads.showInterstitial", "comp_ads.showRewarded"}));
    EXPECT_FALSE(ads.hasRewarded());
}

}  // namespace
