// The plugin stand-in: readiness by the clock, the interstitial covering the app and reaching
// it only as system events, the banner above everything, analytics lines in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "adsplugin/AdsPlugin.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "frame_fixture.hpp"

namespace {

using adsplugin::AdsPlugin;
using engine::SystemEventType;
using frametest::AppRun;
using frametest::TempFolder;

// Runs the ad plugin on a real runtime whose clock moves only when a test moves it, and compares
// what the app would notice. A test asks for a source, lets its delay pass, shows it, and reads
// the system events the fixture's listener has collected, the stage order and the plugin's own
// call record. Readiness follows the clock alone, but the opening event and the plugin layer's
// place on top are checked after a frame, so tests step or advance between showing and checking.
class PluginFixture : public ::testing::Test {
protected:
    // The members are built in the order they are declared: the folder before the run that takes
    // its path, and the run before the plugin installed into its runtime. The area 486.4 by 827 is
    // the one the configuration declares for a 540x960 screen.
    PluginFixture() : run(data.path(), data.path(), {540, 960, "device"}), plugin(adsplugin::install(run.rt)) {
        run.rt.setContentArea(486.4, 827);
        run.rt.system().addSystemListener([this](engine::SystemEvent& e) { events.push_back(e.type); });
    }
    // Asks a source and waits until it is ready.
    void makeReady() {
        // 3000 ms is exactly this source's delay. The other two need 5000 and 8000 ms from their
        // own requests, so only SAV becomes ready here.
        plugin.loadSAV();
        run.rt.advance(3000);
    }
    // Both phases go to the same point with no frame between them, which is enough to work the
    // close button.
    void touchAt(double x, double y) {
        run.rt.input().touch(engine::TouchPhase::Began, x, y);
        run.rt.input().touch(engine::TouchPhase::Ended, x, y);
    }
    // Searches depth first and in child order: a child's own name is tested before its
    // descendants. The result is a bare pointer into the tree, valid only while that object stays
    // there, and null when no name matches.
    engine::DisplayObject* findNamed(engine::Group& g, const std::string& name) {
        for (const auto& c : g.children()) {
            if (c->name == name) return c.get();
            if (c->isGroup())
                if (auto* hit = findNamed(static_cast<engine::Group&>(*c), name)) return hit;
        }
        return nullptr;
    }

    TempFolder data;
    AppRun run;
    AdsPlugin& plugin;
    // Only the event types are kept, in order of arrival, so comparing the whole vector also
    // proves that nothing extra was sent.
    std::vector<SystemEventType> events;
};

TEST_F(PluginFixture, SourcesBecomeReadyTheirDelayAfterTheRequest) {
    struct Case { double afterMs; bool sav, sai, ami; };
    // The rows go forward in time since the request. 2990 and 3000 sit on either side of the first
    // limit: a source is ready at its delay exactly, not just after it.
    const Case cases[] = {{0, false, false, false}, {2990, false, false, false}, {3000, true, false, false},
                          {5000, true, true, false}, {8000, true, true, true}};
    plugin.loadSAV();
    plugin.loadSAI();
    plugin.loadAMI();
    const double t0 = run.rt.now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterMs);
        // The clock takes a step, not a target, so the time already passed is subtracted: from
        // 2990 to 3000 it moves 10 ms. No frame is run, so readiness has to come from the clock
        // itself.
        run.rt.clock().advance(t0 + c.afterMs - run.rt.now());
        EXPECT_EQ(plugin.hasSAV(), c.sav);
        EXPECT_EQ(plugin.hasSAI(), c.sai);
        EXPECT_EQ(plugin.hasInterstitial(), c.sav || c.sai || c.ami);
    }
}

TEST_F(PluginFixture, NothingIsReadyWithoutARequestAndAShowUsesItUp) {
    run.rt.advance(10000);
    EXPECT_FALSE(plugin.hasInterstitial());
    makeReady();
    plugin.showSAV();
    plugin.closeInterstitial();
    EXPECT_FALSE(plugin.hasSAV()) << "must be asked again";
}

TEST_F(PluginFixture, InterstitialCoversTheScreenAndSwallowsTouches) {
    // Something of the app, put on the stage after the plugin's layer exists.
    plugin.showKIB();
    int appTouches = 0;
    auto appButton = engine::newRect(&run.rt.stage(), 0, 0, run.rt.content().width, run.rt.content().height);
    engine::addTouchListener(*appButton, [&](engine::TouchEvent& e) {
        // Adds one for Began and zero for other phases, so a complete touch counts once.
        appTouches += e.phase == engine::TouchPhase::Began;
        return true;
    });
    makeReady();
    plugin.showSAV();
    // The app's rectangle joined the stage after the plugin's layer and would lie above it; this
    // frame gives the layer the chance to return to the front before the order is checked.
    run.rt.step();
    ASSERT_TRUE(plugin.isInterstitialOpen());
    EXPECT_EQ(run.rt.stage().children().back().get(), plugin.layer()) << "kept above everything";
    const auto b = plugin.interstitial()->contentBounds();
    EXPECT_NEAR(b.xMin, 0, 1e-9);
    EXPECT_NEAR(b.yMin, 0, 1e-9);
    EXPECT_NEAR(b.width(), run.rt.content().width, 1e-6);
    EXPECT_NEAR(b.height(), run.rt.content().height, 1e-6);
    touchAt(100, 400);
    EXPECT_EQ(appTouches, 0);

    // The close button closes it; then the app gets touches again.
    auto* close = findNamed(*plugin.layer(), "adsplugin-close");
    ASSERT_NE(close, nullptr);
    const auto cb = close->contentBounds();
    // The button is touched at the centre of its measured bounds, so the test does not depend on
    // where the layout puts it.
    touchAt((cb.xMin + cb.xMax) / 2, (cb.yMin + cb.yMax) / 2);
    EXPECT_FALSE(plugin.isInterstitialOpen());
    // The same point as before the close: the rectangle was always under it, and only the
    // interstitial kept the touch away.
    touchAt(100, 400);
    EXPECT_EQ(appTouches, 1);
}

TEST_F(PluginFixture, OpeningAndClosingReachTheAppAsSystemEvents) {
    makeReady();
    plugin.showSAV();
    EXPECT_TRUE(events.empty()) << "the app hears of it on the next frame, after the call returns";
    run.rt.step();
    EXPECT_EQ(events, std::vector<SystemEventType>{SystemEventType::Suspend});
    run.rt.advance(5000);
    EXPECT_TRUE(plugin.isInterstitialOpen()) << "stays until closed";
    // No frame runs between this call and the comparison, so Resume is sent within the call, while
    // Suspend had to wait for a frame.
    plugin.closeInterstitial();
    EXPECT_EQ(events, (std::vector<SystemEventType>{SystemEventType::Suspend, SystemEventType::Resume}));
}

TEST_F(PluginFixture, ClosedBeforeTheAppHeardOfItStillSendsBothEvents) {
    makeReady();
    plugin.showSAV();
    // Closing comes before the frame that would have delivered Suspend. The app must still get the
    // pair, in that order, or it would see a Resume without its Suspend.
    plugin.closeInterstitial();
    run.rt.step();
    EXPECT_EQ(events, (std::vector<SystemEventType>{SystemEventType::Suspend, SystemEventType::Resume}));
}

TEST_F(PluginFixture, AutoCloseForScriptedRuns) {
    plugin.settings().autoCloseMs = 1500;
    makeReady();
    plugin.showSAV();
    // 1400 ms is short of the 1500 ms limit; the next 200 bring the total to 1600, past it.
    run.rt.advance(1400);
    EXPECT_TRUE(plugin.isInterstitialOpen());
    run.rt.advance(200);
    EXPECT_FALSE(plugin.isInterstitialOpen());
    EXPECT_EQ(events.back(), SystemEventType::Resume);
}

TEST_F(PluginFixture, AppCancellingItsTimersAndTweensDoesNotStrandTheStandIn) {
    plugin.settings().autoCloseMs = 1000;
    makeReady();
    plugin.showSAV();
    // The app may clear these lists at any time. Neither the pending Suspend nor the 1000 ms
    // automatic close may depend on them, so both events must still have arrived after 1100 ms.
    run.rt.timers().cancelAll();
    run.rt.tweens().cancelAll();
    run.rt.advance(1100);
    EXPECT_EQ(events, (std::vector<SystemEventType>{SystemEventType::Suspend, SystemEventType::Resume}));
}

TEST_F(PluginFixture, ShowWithNothingReadyOrOneOpenShowsNothingNew) {
    plugin.showAMI();
    run.rt.step();
    EXPECT_FALSE(plugin.isInterstitialOpen());
    EXPECT_TRUE(events.empty());
    plugin.loadSAV();
    plugin.loadSAI();
    // 5000 ms makes both sources ready, so the second show is refused only because one is already
    // open.
    run.rt.advance(5000);
    plugin.showSAV();
    plugin.showSAI();
    EXPECT_EQ(plugin.calls.back(), "showSAI ignored: one is open");
    EXPECT_TRUE(plugin.hasSAI()) << "not used up";
}

TEST_F(PluginFixture, BannerFillsTheTopStripAboveTheApp) {
    plugin.settings().bannerStripHeight = 115;
    plugin.showKIB();
    auto cover = engine::newRect(&run.rt.stage(), 0, 0, 100, 100);  // the app's slot, brought forward later
    run.rt.step();
    EXPECT_TRUE(plugin.isBannerShown());
    EXPECT_EQ(run.rt.stage().children().back().get(), plugin.layer());
    auto* banner = findNamed(*plugin.layer(), "adsplugin-banner");
    ASSERT_NE(banner, nullptr);
    const auto b = banner->contentBounds();
    EXPECT_GE(b.yMin, 0);
    EXPECT_LE(b.yMax, 115);
    // The strip is the slot height for this screen, 115 units, and the banner must span over 90
    // percent of the width: more than 437.76 of 486.4 units.
    EXPECT_GT(b.width(), run.rt.content().width * 0.9);
    plugin.hideKIB();
    EXPECT_FALSE(plugin.isBannerShown());
}

TEST_F(PluginFixture, AnalyticsAppendOneJsonLinePerEvent) {
    plugin.ainit();
    run.rt.clock().advance(1234);
    plugin.LogEvent("select_content", {{"content_type", "Menu Selection"}, {"item_id", "More Apps Show"}});
    plugin.LogEvent("select_content", {{"content_type", "Info"}});
    std::ifstream in(std::filesystem::path(data.path()) / "analytics.jsonl");
    std::vector<engine::Value> lines;
    // Each line is parsed alone, so every event has to be a complete JSON value without a line
    // break inside.
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Value::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "select_content");
    EXPECT_EQ(lines[0]["params"]["item_id"], "More Apps Show");
    EXPECT_DOUBLE_EQ(lines[0]["t"].get<double>(), 1234);
    EXPECT_EQ(lines[1]["params"]["content_type"], "Info");
}

TEST_F(PluginFixture, UnwritableAnalyticsFileSaysSoOnce) {
    plugin.settings().analyticsFile = "../outside.jsonl";  // not inside the data folder
    // The capture has to exist before the first event, because the second failure is silent. Both
    // events still appear in the plugin's call record although neither can be written.
    engine::LogCapture log;
    plugin.LogEvent("a");
    plugin.LogEvent("b");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"LogEvent a", "LogEvent b"}));
}

}  // namespace
