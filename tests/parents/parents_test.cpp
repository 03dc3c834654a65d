// The parents' area and the second parents' scene: k and the page margins on the screens the
// app meets, the publisher-search band, the tabs, the back button, the privacy label, the hot
// spots, and the back-key stack on the way out (a back press on the landing afterwards must not
// bring the parents' area back).
#include "common/links.hpp"
#include "common/scene-parents2.hpp"
#include "parents_fixture.hpp"

namespace {

using namespace parentstest;
namespace parents = common::scene_parents;

// One screen with the layout factor and the four margins expected there, in the order about, rate,
// store, connect, which is also the order of pages 1 to 4.
struct ScreenCase {
    int width, height;
    double k;
    parents::PageMargins margins;
};

// Checks a layout twice on one screen: first the numbers the layout functions return, then the
// height of what the entered scene draws. A scene that ignored its computed margin would pass the
// first half and fail the second.
void expectLayout(const parents::Layout& layout, const ScreenCase& c) {
    SCOPED_TRACE(std::string(layout.sceneName) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    TempFolder data;
    AppStart app(data.path(), {c.width, c.height});
    // The aspect values come from the shared context, so they are read after the app has started
    // at this size.
    EXPECT_DOUBLE_EQ(parents::layoutFactor(layout, ctx().aspectRatio), c.k);
    const parents::PageMargins m = parents::pageMargins(layout, ctx().aspectRatio, ctx().aspect);
    // Both sets of margins go into arrays so that the loop can reach page n at index n - 1.
    const double expected[] = {c.margins.about, c.margins.rate, c.margins.store, c.margins.connect};
    const double got[] = {m.about, m.rate, m.store, m.connect};
    enter(app, layout.sceneName);
    ASSERT_EQ(app.current(), layout.sceneName);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(got[page - 1], expected[page - 1]) << "page " << page;
        const engine::Bounds drawn = drawnBounds(parentsScene(app).content(page));
        // The picture fills the screen's height less the margin: with a margin of 180, page 1 must
        // be H - 180 tall. The bounds come out of floating-point sums, hence the small tolerance.
        EXPECT_NEAR(drawn.yMax - drawn.yMin, app.H() - expected[page - 1], 1e-6) << "page " << page << " spans H - m";
    }
}

// 1.4 (1668x2388) is a tablet screen too: the 1.3 screen's width, so its margins.
TEST(ParentsLayout, KAndTheMarginsOfEachPage) {
    // 540x960 has a height-to-width ratio of about 1.78 and 600x1080 one of 1.8. The two share k
    // and three margins, but the connect margin goes from 250 to 350, so the pair holds the step
    // between them in place.
    const ScreenCase first[] = {
        {768, 1024, 1, {180, 220, 180, 180}},   {1668, 2388, 1, {180, 220, 180, 180}},
        {540, 960, 0.85, {260, 300, 320, 250}}, {600, 1080, 0.85, {260, 300, 320, 350}},
        {360, 780, 0.85, {350, 450, 320, 350}},
    };
    for (const auto& c : first) expectLayout(parents::parentsLayout(), c);
    // The second scene has the first one's tablet margins but k = 0.75 on the phones, and here
    // 540x960 and 600x1080 agree in every margin.
    const ScreenCase second[] = {
        {768, 1024, 1, {180, 220, 180, 180}},   {1668, 2388, 1, {180, 220, 180, 180}},
        {540, 960, 0.75, {260, 300, 250, 250}}, {600, 1080, 0.75, {260, 300, 250, 250}},
        {360, 780, 0.75, {350, 450, 320, 350}},
    };
    for (const auto& c : second) expectLayout(common::scene_parents2::parents2Layout(), c);
}

TEST(ParentsLayout, TheSearchBandSitsOverTheFootOfTheDrawnStorePicture) {
    // At k = 1 the band is 35 high, from 126.25 to 161.25, so its centre is at 143.75; the first
    // scene's centre, checked below, is at 133.5.
    const auto second = parents::searchBand(common::scene_parents2::parents2Layout(), 1);
    EXPECT_DOUBLE_EQ(second.top, 126.25);
    EXPECT_DOUBLE_EQ(second.bottom, 161.25);
    // The first scene's band, placed the same way over its smaller picture (0.7k): its centre
    // 10 above the lower edge, which lies 143.5 below the centre at k = 1.
    const auto first = parents::searchBand(parents::parentsLayout(), 1);
    EXPECT_DOUBLE_EQ((first.top + first.bottom) / 2, 143.5 - 10);

    TempFolder data;
    AppStart app(data.path(), {768, 1024});
    enter(app, kParents2);
    auto& store = parentsScene(app).content(3);
    const auto* spot = app.driver.findObject("spot-search");
    ASSERT_TRUE(spot);
    // The spot's y is its centre, so half the height is taken off to reach the top edge. It can be
    // compared with the band as it stands because the spot is a child of the store page's group,
    // as the next check confirms.
    EXPECT_DOUBLE_EQ(spot->y - spot->height() / 2, 126.25) << "in the content group's own frame";
    EXPECT_EQ(spot->parent(), &store);
}

// Starts each test on the first tab of the parents' area, reached through the header's own section
// change. The sound log is cleared after the slide, so sounds count from the first action of the
// test.
class ParentsTest : public ::testing::Test {
protected:
    ParentsTest() {
        Classes::Menues::Header::followSection("Info");
        app.driver.advance(450);
        app.clearSoundLog();
    }
    TempFolder data;
    AppStart app{data.path()};
};

TEST_F(ParentsTest, TabsSwitchPagesAndEveryTapIsCounted) {
    auto& scene = parentsScene(app);
    struct Step {
        const char* tab;
        double releaseDx;
        int page;
        bool counted;
    };
    // The steps build on one another: a step that misses must leave the page of the step before.
    // Released 14 aside, "tab-plus" shows page 3; released 15 aside, "tab-more" leaves page 3 up,
    // with no sound and no event.
    const Step steps[] = {
        {"tab-heart", 0, 2, true}, {"tab-plus", 14, 3, true},  {"tab-more", 15, 3, false},  // too far aside
        {"tab-more", -14, 4, true}, {"tab-more", 0, 4, true},  // the page shown already: counted again
        {"tab-info", 0, 1, true},
    };
    std::vector<std::string> expected;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.tab) + " released " + std::to_string(s.releaseDx) + " aside");
        app.clearSoundLog();
        pressAndRelease(app, s.tab, s.releaseDx);
        // substr(4) drops "tab-", so "tab-heart" is expected as "Parents Show - heart".
        if (s.counted) expected.push_back("Parents Show - " + std::string(s.tab).substr(4));
        // No time is advanced after the release: the page, the sound and the written event must
        // all be there at once.
        EXPECT_EQ(scene.currentTab(), s.page);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(scene.pages()[i - 1]->isVisible, i == s.page);
        EXPECT_EQ(app.plays(kButtonSound), s.counted ? 1 : 0);
        // Compares the whole history and not just the last entry, so a doubled event or one from a
        // missed tap fails at its own step.
        EXPECT_EQ(selectedItems(data.path()), expected);
    }
}

TEST_F(ParentsTest, TheBackButtonSoundsOnEveryReleaseAndLeavesOnlyOnATap) {
    pressAndRelease(app, "parents-back", 15);
    // Unlike the tabs, this button sounds on a miss too: 15 aside gives the first sound and stays,
    // -14 gives the second and leaves.
    EXPECT_EQ(app.plays(kButtonSound), 1);
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kParents);
    pressAndRelease(app, "parents-back", -14);
    EXPECT_EQ(app.plays(kButtonSound), 2);
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kLanding);
}

TEST_F(ParentsTest, TheLabelOpensThePolicyOnlyWhenAPressOnItArmedIt) {
    const auto label = app.driver.centreOf("parents-privacy");
    ASSERT_TRUE(label);
    app.driver.press(label->x - 200, label->y + 300);  // a press elsewhere, then onto the label
    app.driver.move(label->x, label->y);
    app.driver.release(label->x, label->y);
    app.driver.advance(100);
    EXPECT_EQ(app.scenes().overlayName(), "");
    EXPECT_EQ(app.plays(kButtonSound), 0);
    // A complete tap on the same label, as the contrast: press and release both on it open the
    // policy and play one sound.
    ASSERT_TRUE(app.driver.tapObject("parents-privacy"));
    app.driver.advance(100);
    EXPECT_EQ(app.scenes().overlayName(), kPrivacy);
    EXPECT_EQ(app.plays(kButtonSound), 1);
}

// For each spot, opens its tab, taps it, and checks one new event and one platform call.
TEST_F(ParentsTest, EachHotSpotIsCountedThenFollowed) {
    struct Spot {
        const char* tab;
        const char* spot;
        const char* item;
        std::string call;
    };
    const Spot spots[] = {
        {"tab-info", "spot-about-mail", "Email", "popup mail"},
        {"tab-heart", "spot-rate", "Rate App", "popup rateApp"},
        {"tab-plus", "spot-search", "More Apps", "openURL " + common::links::publisherSearchLink()},
        {"tab-more", "spot-connect-mail", "Email", "popup mail"},
        {"tab-more", "spot-social", "Facebook", std::string("openURL ") + common::links::kSocialAppLink},
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(s.spot);
        // The tab's tap writes an event of its own, so the calls are cleared and the events
        // counted after it; otherwise the spot would seem to add two.
        ASSERT_TRUE(app.driver.tapObject(s.tab));
        app.rt().system().calls.clear();
        const auto before = selectedItems(data.path()).size();
        ASSERT_TRUE(app.driver.tapObject(s.spot));
        const auto items = selectedItems(data.path());
        ASSERT_EQ(items.size(), before + 1);
        EXPECT_EQ(items.back(), s.item);
        // The list must hold this one call. For the social spot that means the app link alone, as
        // no opener that refuses it is installed here.
        EXPECT_EQ(app.rt().system().calls, std::vector<std::string>{s.call});
    }
}

// The stack after each step, from the landing into the parents' area and out again by its
// on-screen button; the last back press, on the landing, must change nothing.
TEST(ParentsBackKey, TheStackAfterEachStepAndBackOnTheLandingChangesNothing) {
    TempFolder data;
    AppStart app(data.path());
    struct Step {
        const char* what;
        std::function<void()> act;
        std::size_t stack;
        const char* scene;
        const char* overlay;
    };
    // The steps run in order on one app, each starting where the last one ended. The scene's
    // go-back accounts for 1 on the stack and the open policy for a second; closing the policy by
    // key or by button must both return to 1. The last step waits 600 ms, longer than the 450
    // given to a page change, so a wrongly started return would show.
    const Step steps[] = {
        {"Info from the landing", [&] { app.tapAndSettle("header-Info"); }, 1, kParents, ""},
        {"the privacy label", [&] { app.tapAndSettle("parents-privacy", 100); }, 2, kParents, kPrivacy},
        {"the back key closes the policy", [&] { app.driver.back(); app.driver.advance(100); }, 1, kParents, ""},
        {"the label again", [&] { app.tapAndSettle("parents-privacy", 100); }, 2, kParents, kPrivacy},
        {"its close button", [&] { app.tapAndSettle("privacy-close", 100); }, 1, kParents, ""},
        {"the on-screen back button", [&] { app.tapAndSettle("parents-back"); }, 0, kLanding, ""},
        {"the back key on the landing", [&] { app.driver.back(); app.driver.advance(600); }, 0, kLanding, ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(ctx().backbutton->size(), s.stack);
        EXPECT_EQ(app.current(), s.scene);
        EXPECT_EQ(app.scenes().overlayName(), s.overlay);
    }
    // The log covers the whole test, so a second entry would be counted even if the app had found
    // its way back to the landing by the end.
    EXPECT_EQ(std::count(app.scenes().log.begin(), app.scenes().log.end(), std::string("goto ") + kParents), 1)
        << "entered once only";
}

}  // namespace
