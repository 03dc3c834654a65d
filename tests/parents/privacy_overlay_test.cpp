// The privacy page over the parents' area: the copy is made once over runs on one data folder
// and an existing copy is shown as it is, a press on the close button closes at once, and each
// opening leaves exactly one close action on the back-key stack.
#include "engine/WebView.hpp"
#include "parents_fixture.hpp"

namespace {

using namespace parentstest;

void openPolicy(AppStart& app) {
    ASSERT_TRUE(app.driver.tapObject("parents-privacy"));
    app.driver.advance(100);
    ASSERT_EQ(app.scenes().overlayName(), kPrivacy);
}

std::string shownPolicy(AppStart& app) {
    auto* page = dynamic_cast<engine::WebView*>(app.driver.findObject("privacy-page"));
    std::string text;
    if (page)
        for (const auto& t : page->shownTexts()) text += t->text() + "\n";
    return text;
}

TEST(PrivacyOverlay, TheCopyIsMadeOnceAndKeptOverRuns) {
    TempFolder data;
    const std::string copy = data.file("tmp/Privacy.htm");
    {
        AppStart app(data.path());
        enter(app, kParents);
        engine::LogCapture log;
        openPolicy(app);
        EXPECT_TRUE(log.contains("copyFile: ")) << "copied at the first opening";
        EXPECT_NE(std::find(app.rt().system().calls.begin(), app.rt().system().calls.end(), "webView " + copy),
                  app.rt().system().calls.end());
        EXPECT_NE(shownPolicy(app).find("No account"), std::string::npos);
        app.driver.back();
        app.driver.advance(100);
        log.lines.clear();
        openPolicy(app);
        EXPECT_FALSE(log.contains("copyFile")) << "not again in the run";
    }
    // A copy left by an earlier version is shown as it is, though the shipped file differs.
    std::ofstream(copy) << "<body><p>An older policy</p></body>";
    AppStart again(data.path());
    enter(again, kParents);
    engine::LogCapture log;
    openPolicy(again);
    EXPECT_FALSE(log.contains("copyFile"));
    EXPECT_EQ(shownPolicy(again), "An older policy\n");
}

TEST(PrivacyOverlay, APressOnTheCloseButtonClosesAtOnceAndOneCloseActionIsOnTheStack) {
    TempFolder data;
    AppStart app(data.path());
    enter(app, kParents);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        openPolicy(app);
        EXPECT_EQ(ctx().backbutton->size(), 2u) << "the scene's go-back, then one close";
        const auto close = app.driver.centreOf("privacy-close");
        ASSERT_TRUE(close);
        app.driver.press(close->x, close->y);
        EXPECT_EQ(app.scenes().overlayName(), "") << "closed on the press";
        EXPECT_EQ(app.driver.findObject("privacy-page"), nullptr) << "the web view went with it";
        EXPECT_EQ(ctx().backbutton->size(), 1u);
        app.driver.release(close->x, close->y);
        app.driver.advance(100);
        EXPECT_EQ(app.current(), kParents) << "the release reaches nothing that leaves";
        EXPECT_EQ(ctx().backbutton->size(), 1u);
    }
    app.driver.back();
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kLanding) << "the second back leaves the parents' area";
}

TEST(PrivacyOverlay, NothingBeneathTakesTouchesWhileItIsOpen) {
    TempFolder data;
    AppStart app(data.path());
    enter(app, kParents);
    openPolicy(app);
    app.clearSoundLog();
    ASSERT_TRUE(app.driver.tapObject("parents-back"));  // under the dim layer
    ASSERT_TRUE(app.driver.tapObject("tab-heart"));
    app.driver.advance(450);
    EXPECT_EQ(app.current(), kParents);
    EXPECT_EQ(parentsScene(app).currentTab(), 1);
    EXPECT_EQ(app.plays(kButtonSound), 0);
}

}  // namespace
