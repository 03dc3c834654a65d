// The older information pages, entered through the older scene manager after the menu.
#include <gtest/gtest.h>

#include "AppContext.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "common/comp_slideView_info.hpp"
#include "common/links.hpp"
#include "common/scene-info.hpp"
#include "menus/menus_fixture.hpp"

namespace {

using common::scene_info::InfoScene;
using menustest::AppStart;
using menustest::StartOptions;
namespace info = common::scene_info;

class InfoPages : public ::testing::Test {
protected:
    // As a member of the fixture the folder outlives the app, which each test holds as a local, so
    // it still exists while the app shuts down.
    menustest::TempFolder data;

    // An ASSERT that fails here returns from this function only, and the calling test runs on.
    static void enter(AppStart& app) {
        ASSERT_TRUE(engine::olderScenes(app.rt()).gotoScene(info::kSceneName, engine::SceneEffect::None));
        app.driver.advance(20);
    }
    // The folder is a parameter so that a test can start a further app on data of its own instead
    // of the fixture's.
    static std::unique_ptr<AppStart> start(menustest::TempFolder& data, StartOptions o = {}) {
        auto app = std::make_unique<AppStart>(data.path(), o);
        app->tapAndSettle("landing-play", 600);
        enter(*app);
        return app;
    }
    // The scene is looked up by name on each call, so the answer stays right after the pages were
    // left and entered again. Call it only once enter has succeeded, as the scene found is used
    // unchecked.
    static const InfoScene::Parts& parts(AppStart& app) {
        return static_cast<InfoScene*>(app.scenes().find(info::kSceneName))->parts();
    }
    // Gives the number, from 1, of the one tab that is on. Otherwise it gives the count negated: 0
    // when no tab is on, -2 when two are, so a wrong state can never equal a page number.
    static int tabOn(AppStart& app) {
        int on = 0, count = 0;
        for (std::size_t i = 0; i < parts(app).tabs.size(); ++i)
            if (parts(app).tabs[i].on) on = static_cast<int>(i) + 1, ++count;
        return count == 1 ? on : -count;
    }
    static void tapTab(AppStart& app, int n) { ASSERT_TRUE(app.driver.tapObject("info-tab-" + std::to_string(n))); }
    // Searches all system calls since the app started. A check that something was not opened must
    // therefore come before the tap that does open it.
    static bool opened(AppStart& app, const std::string& call) {
        const auto& calls = app.rt().system().calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(InfoPages, TabsAndArrowsTurnPagesAndATapDuringTheSettleIsRefused) {
    auto app = start(data);
    EXPECT_EQ(parts(*app).page, 1);
    EXPECT_EQ(tabOn(*app), 1);
    EXPECT_FALSE(parts(*app).previous->isVisible);
    EXPECT_TRUE(parts(*app).next->isVisible);

    tapTab(*app, 4);
    EXPECT_EQ(tabOn(*app), 4);
    EXPECT_FALSE(parts(*app).next->isVisible) << "the jump's onSlide hides the next arrow on page 4";
    EXPECT_TRUE(parts(*app).previous->isVisible);
    app->driver.advance(200);
    tapTab(*app, 2);  // within the 400 ms settle: refused
    EXPECT_EQ(tabOn(*app), 4);
    EXPECT_EQ(parts(*app).page, 4);
    // 200 and 250 ms make at least 450 since the jump, past the 400 ms settle. Had the refused tap
    // started the settle again, only 250 ms of it would be over and the arrow below would be
    // refused too.
    app->driver.advance(250);
    ASSERT_TRUE(app->driver.tapObject("info-prev"));
    EXPECT_EQ(parts(*app).page, 3) << "accepted once the settle is over";
    EXPECT_EQ(tabOn(*app), 3);
    app->driver.advance(450);

    struct Step {
        const char* arrow;
        int page;
        bool previousShown, nextShown;
    };
    // The walk starts on page 3, goes down to 1 and up to 4, so each arrow is seen hidden at its
    // own end and shown again one page further in.
    const Step steps[] = {{"info-prev", 2, true, true}, {"info-prev", 1, false, true}, {"info-next", 2, true, true},
                          {"info-next", 3, true, true}, {"info-next", 4, true, false}};
    for (const Step& s : steps) {
        ASSERT_TRUE(app->driver.tapObject(s.arrow)) << s.arrow;
        // Waits out the 400 ms settle, or the next step's tap would be refused.
        app->driver.advance(450);
        EXPECT_EQ(parts(*app).page, s.page) << s.arrow;
        EXPECT_EQ(tabOn(*app), s.page) << s.arrow;
        EXPECT_EQ(parts(*app).previous->isVisible, s.previousShown) << s.page;
        EXPECT_EQ(parts(*app).next->isVisible, s.nextShown) << s.page;
    }
}

TEST_F(InfoPages, ARowTapOpensItsStorePageAndAMoveScrollsInstead) {
    auto app = start(data);
    const std::string second = common::links::kInfoAppRows[1].package;
    const auto centre = app->driver.centreOf("info-row-" + second);
    ASSERT_TRUE(centre);
    app->driver.press(centre->x, centre->y);
    // The list's offset ends at -50 although the finger travels 61: the first 11 go into taking
    // the touch over from the row, and only the 50 of the second move scroll.
    app->driver.move(centre->x, centre->y - 11);
    app->driver.move(centre->x, centre->y - 61);
    app->driver.release(centre->x, centre->y - 61);
    EXPECT_DOUBLE_EQ(parts(*app).list->contentOffset().y, -50);
    EXPECT_FALSE(opened(*app, "openURL " + common::links::storePageLink(second)));
    EXPECT_EQ(parts(*app).page, 1) << "the slide view did not take the move";

    // Lets the list come to rest before the same row is tapped where it now lies.
    app->driver.advance(600);
    ASSERT_TRUE(app->driver.tapObject("info-row-" + second));
    EXPECT_TRUE(opened(*app, "openURL " + common::links::storePageLink(second)));
}

TEST_F(InfoPages, TheIndicatorFollowsTheListsOffset) {
    auto app = start(data);
    for (double offset : {0.0, 190.0, 380.0}) {
        // The list's offset is negative when scrolled down, so the positive distance of the table
        // is negated.
        parts(*app).list->scrollTo(0, -offset);
        app->driver.advance(20);
        // The indicator moves 620 for every 730 of scrolling: an offset of 190 puts it about 161.4
        // below the list's top, and 380 about 322.7.
        EXPECT_NEAR(parts(*app).indicator->y, info::kListTop + offset * 620 / 730, 1e-9) << offset;
    }
    EXPECT_GT(parts(*app).indicator->y + 30, info::kListTop + info::kListHeight) << "a little below the view at the end";
}

TEST_F(InfoPages, HotSpotsLieWhereEachLayoutPutsThem) {
    struct Case {
        int width, height;
        const char* aspect;
    };
    for (const Case& c : {Case{768, 1024, "sq"}, Case{540, 960, "wi"}}) {
        menustest::TempFolder folder;
        auto app = start(folder, StartOptions{c.width, c.height});
        // The expected positions below branch on the aspect, so a wrong one ends the test here
        // instead of failing every line after it.
        ASSERT_EQ(ctx().aspect, c.aspect);
        const auto& p = parts(*app);
        const bool wide = std::string(c.aspect) == "wi";
        const double W = app->W(), h = app->H();
        const engine::DisplayObject &review = *p.pictures[0], &about = *p.pictures[1], &connect = *p.pictures[2];
        // The picture is centred by its height of 189.75, and the wide layout then moves it down
        // by 30. The rate spot shares its y and so moves along.
        EXPECT_DOUBLE_EQ(review.y, (h - 189.75) / 2 + (wide ? 30 : 0)) << c.aspect;
        EXPECT_DOUBLE_EQ(p.rateSpot->x, W / 2 + 15) << c.aspect;
        EXPECT_DOUBLE_EQ(p.rateSpot->y, review.y) << c.aspect;
        // The about page's mail spot stays where the picture first stood.
        EXPECT_DOUBLE_EQ(p.aboutMailSpot->x, W / 2 + 30) << c.aspect;
        EXPECT_DOUBLE_EQ(p.aboutMailSpot->y, (h - 225) / 2 + 183.75) << c.aspect;
        // In the wide layout the picture moves right by a fifth of the width it leaves free, while
        // its mail spot above keeps the same x in both layouts.
        EXPECT_DOUBLE_EQ(about.x, W / 2 + (wide ? (W - 321.75) * 0.2 : 0)) << c.aspect;
        const double px = connect.x, py = connect.y;
        EXPECT_DOUBLE_EQ(py, (h - 144.75) / 2 + (wide ? 10 : 0)) << c.aspect;
        // Unlike the about page's spot, these two are measured from where the connect picture
        // finally stands, so they follow any shift of it. Their distances differ between the
        // layouts.
        EXPECT_DOUBLE_EQ(p.connectMailSpot->x, px + (wide ? -2.7 : -125)) << c.aspect;
        EXPECT_DOUBLE_EQ(p.connectMailSpot->y, py + (wide ? 27 : 25)) << c.aspect;
        EXPECT_DOUBLE_EQ(p.socialSpot->x, px + (wide ? 171 : 15)) << c.aspect;
        EXPECT_DOUBLE_EQ(p.socialSpot->y, py + (wide ? 27 : 25)) << c.aspect;
    }
}

TEST_F(InfoPages, TheSpotsOpenTheirLinks) {
    auto app = start(data, StartOptions{768, 1024});
    struct Case {
        int page;
        // A pointer to member lets the table name a spot without holding an object; it is resolved
        // against the running scene's parts in the loop.
        std::shared_ptr<engine::DisplayObject> InfoScene::Parts::*spot;
        std::string call;
    };
    const Case cases[] = {
        {2, &InfoScene::Parts::rateSpot, "openURL " + common::links::storePageLink(common::links::kInfoRatePackage)},
        {3, &InfoScene::Parts::aboutMailSpot, "popup mail"},
        {4, &InfoScene::Parts::socialSpot, std::string("openURL ") + common::links::kSocialAppLink}};
    for (const Case& c : cases) {
        tapTab(*app, c.page);
        app->driver.advance(450);
        // The bounds are read only after the page has settled, because the spots move across the
        // screen with their page.
        const engine::Bounds b = (parts(*app).*c.spot)->contentBounds();
        // The tap goes to a point and not to a named object, so it also proves that nothing lying
        // over the spot takes it.
        app->driver.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        EXPECT_TRUE(opened(*app, c.call)) << c.call;
    }
}

TEST_F(InfoPages, HomeButtonAndBackKeyBothReachTheLiveMenu) {
    {
        // The first app lives in its own block: ctx() is shared by both, so that app has to be
        // gone before the next one starts.
        auto app = start(data);
        const std::size_t stacked = ctx().backbutton->size();
        // It is an ASSERT because the size is unsigned, and stacked - 1 would wrap round on an
        // empty stack.
        ASSERT_GE(stacked, 1u) << "entering pushed the leave action";
        ASSERT_TRUE(app->driver.tapObject("info-home"));
        EXPECT_EQ(ctx().backbutton->size(), stacked - 1) << "the home button pops the stack";
        app->driver.advance(450);
        EXPECT_EQ(app->current(), menustest::kMenu);
    }
    menustest::TempFolder other;
    auto app = start(other);
    const std::size_t stacked = ctx().backbutton->size();
    ASSERT_TRUE(app->driver.back());
    app->driver.advance(450);
    EXPECT_EQ(app->current(), menustest::kMenu);
    EXPECT_LT(ctx().backbutton->size(), stacked) << "the stack dropped its top entry";
}

TEST_F(InfoPages, LeavingMidSettleLeavesLaterTabsAlive) {
    auto app = start(data);
    tapTab(*app, 3);
    // Leaves 100 ms into the 400 ms settle. The 500 ms after the home tap then run past the moment
    // when the settle would have ended, with the scene already left.
    app->driver.advance(100);  // the jump still settles
    ASSERT_TRUE(app->driver.tapObject("info-home"));
    app->driver.advance(500);
    ASSERT_EQ(app->current(), menustest::kMenu);
    enter(*app);
    EXPECT_EQ(parts(*app).page, 1);
    // A busy flag surviving from the first visit would refuse this tap and leave tab 1 on.
    tapTab(*app, 3);
    EXPECT_EQ(tabOn(*app), 3) << "the busy flag of the left visit is gone";
    app->driver.advance(450);
    ASSERT_TRUE(app->driver.tapObject("info-next"));
    EXPECT_EQ(parts(*app).page, 4);
}

}  // namespace
