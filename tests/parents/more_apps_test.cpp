// The more-apps page over runs on one data folder: the first three visits in the configured
// order, the fourth shuffled and the order kept for the run, the next run's first visit
// shuffled again; a banner tap within 10 units; a stored count that is no number; the visit
// events, the back-key stack and the back button.
#include "common/comp_slideView_info.hpp"
#include "common/links.hpp"
#include "common/scene-more-apps.hpp"
#include "config.hpp"
#include "parents_fixture.hpp"

namespace {

using namespace parentstest;

// Reads the live order from the shared context, so the answer depends on when it is called: after
// a shuffled visit it differs from configured().
std::vector<std::string> packages() {
    std::vector<std::string> out;
    for (const auto& row : ctx().app_banners) out.push_back(row.apk);
    return out;
}

std::vector<std::string> configured() {
    std::vector<std::string> out;
    for (const auto& row : appBannerRows()) out.push_back(row.apk);
    return out;
}

// One visit from the landing and back again; the order the banners were shown in.
std::vector<std::string> visit(AppStart& app) {
    app.tapAndSettle("header-MoreApps");
    EXPECT_EQ(app.current(), kMoreApps);
    // Read while the page is open, so it is the order this visit showed.
    const auto order = packages();
    app.driver.back();
    // Runs past the page change, because the next visit starts by tapping a header button on the
    // landing.
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kLanding);
    return order;
}

TEST(MoreApps, ThreeVisitsInOrderThenShuffledOncePerRun) {
    TempFolder data;
    std::vector<std::string> fourth;
    {
        // The inner scope ends the first run before the second starts on the same folder; the
        // folder is declared outside so that the stored count outlives the run.
        AppStart app(data.path());
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(visit(app), configured()) << "visit " << i;
        EXPECT_FALSE(common::scene_more_apps::hasShuffled());
        fourth = visit(app);
        EXPECT_NE(fourth, configured()) << "the fourth visit shuffles";
        EXPECT_TRUE(common::scene_more_apps::hasShuffled());
        EXPECT_EQ(visit(app), fourth) << "and keeps the order for the run";
        // Three visits in the loop, the shuffled fourth and the repeat make 5; a visit that keeps
        // its order is counted too.
        EXPECT_EQ(app.rt().preferences().get("more_apps_count"), engine::Value(5));
    }
    AppStart next(data.path());
    EXPECT_FALSE(common::scene_more_apps::hasShuffled()) << "a new run has not shuffled yet";
    EXPECT_EQ(packages(), configured());
    // The stored 5 carries over while the shuffled flag starts false again, so this run needs no
    // three visits in order first.
    EXPECT_NE(visit(next), configured()) << "its first visit shuffles";
}

TEST(MoreApps, AStoredCountThatIsNoNumberCountsAsNone) {
    TempFolder data;
    {
        // Written and closed before the app starts, so the app reads the text value from the file.
        engine::Preferences prefs(data.file("preferences.json"));
        prefs.save({{"more_apps_count", "lots"}});
    }
    AppStart app(data.path());
    // Capturing starts after the launch, so the single expected line comes from the visit itself.
    engine::LogCapture log;
    app.tapAndSettle("header-MoreApps");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("more_apps_count"));
    // The unreadable count is taken as 0 and this visit makes it 1, which also replaces the text
    // in the store.
    EXPECT_EQ(app.rt().preferences().get("more_apps_count"), engine::Value(1));
    EXPECT_EQ(packages(), configured());
}

class MoreAppsPage : public ::testing::Test {
protected:
    // Opens the page, then drops the sounds and platform calls made on the way. The analytics file
    // is left alone, so the events of the entry can still be read.
    MoreAppsPage() {
        app.tapAndSettle("header-MoreApps");
        app.clearSoundLog();
        app.rt().system().calls.clear();
    }
    // Declared before the app, whose initialiser takes its path, and so destroyed after it.
    TempFolder data;
    AppStart app{data.path()};
};

TEST_F(MoreAppsPage, EachVisitIsCountedTwiceAndHoldsOneBackHandler) {
    EXPECT_EQ(selectedItems(data.path()), (std::vector<std::string>{"More Apps Show", "More Apps Show"}));
    EXPECT_EQ(ctx().backbutton->size(), 1u);
    EXPECT_FALSE(ctx().grayRect->isVisible);
}

TEST_F(MoreAppsPage, ABannerReleasedLessThanTenUnitsAsideOpensItsStorePage) {
    const std::string banner = "banner-" + configured().front();
    struct Case {
        double dx;
        bool opens;
    };
    for (const Case c : {Case{9, true}, Case{-9, true}, Case{10, false}, Case{-10, false}}) {
        SCOPED_TRACE(c.dx);
        // All four cases run on the same open page, so the calls of the case before must go first.
        app.rt().system().calls.clear();
        pressAndRelease(app, banner, c.dx);
        app.driver.advance(450);
        const std::vector<std::string> opened = {"openURL " + common::links::storePageLink(configured().front())};
        EXPECT_EQ(app.rt().system().calls, c.opens ? opened : std::vector<std::string>{});
        // The banner lets the touch through to the slide view, which moves with the finger and
        // must be back at its first page before the next case presses.
        EXPECT_EQ(common::comp_slideView_info::currentIndex(), 1) << "the same touch snapped the view back";
    }
}

TEST_F(MoreAppsPage, TheBackButtonLeavesOnlyOnATapAndSaysNothingOtherwise) {
    // The reach here is 15, not the banner's 10: 15 aside stays on the page without a sound, 14
    // leaves with one.
    pressAndRelease(app, "more-apps-back", 15);
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kMoreApps);
    EXPECT_EQ(app.plays(kButtonSound), 0);
    pressAndRelease(app, "more-apps-back", 14);
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kLanding);
    EXPECT_EQ(app.plays(kButtonSound), 1);
    EXPECT_TRUE(ctx().backbutton->empty());
}

}  // namespace
