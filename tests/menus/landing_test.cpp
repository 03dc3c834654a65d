// The landing screen and the header: the pulse of the play button, the layout, where each
// header section leads, and the placeholder scenes the header opens.
#include "Classes/Menues/Header.hpp"
#include "Scenes/scene-landing.hpp"
#include "common/scene-more-apps.hpp"
#include "main.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;

// googletest makes a new fixture object for each test, so each one starts the app on a folder of
// its own.
class LandingFixture : public ::testing::Test {
protected:
    TempFolder data;
};

// Holds only while the landing is alive: the result of find is used without a null check, and the
// scene may be recycled once the app has moved on.
Scenes::scene_landing::LandingScene& landingOf(AppStart& app) {
    return *static_cast<Scenes::scene_landing::LandingScene*>(app.scenes().find(kLanding));
}

TEST_F(LandingFixture, PlayButtonPopsEveryTwoSecondsWhileItPulses) {
    AppStart app(data.path());
    const double gS = ctx().globalScale;
    // A reference into the living scene. It must not be used after a change of scene, which can
    // take the button away.
    engine::DisplayObject& play = *landingOf(app).playButton();
    EXPECT_EQ(play.xScale, gS);
    app.driver.advance(1000);
    EXPECT_NEAR(play.xScale, gS * 1.25, 1e-3) << "swollen after the first second";
    app.driver.advance(1000);
    EXPECT_NEAR(play.xScale, gS, 1e-3) << "back to its base after the second";
    // Reaches 4100 ms, just past the start of the third round, so the pops at 0, 2000 and 4000 are
    // in the log and the next is not.
    app.driver.advance(2100);
    const auto pops = app.playTimes(kPopSound);
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_EQ(pops[0], 0);
    // 17 ms is about one frame at 60 frames a second: the pop may wait for the frame that follows
    // its due time.
    EXPECT_NEAR(pops[1], 2000, 17);
    EXPECT_NEAR(pops[2], 4000, 17);
}

// Every round is timed from the pulse's start, so that a long stay on the landing does not
// drift: after 30 rounds the pop and the swell are still on the 2000 ms beat.
TEST_F(LandingFixture, ThePulseKeepsItsBeat) {
    AppStart app(data.path());
    const double gS = ctx().globalScale;
    engine::DisplayObject& play = *landingOf(app).playButton();
    constexpr int kRounds = 30;
    // Stops at the middle and at the end of each round. A delay of even a fraction of a frame per
    // round would add up over 30 rounds and move the scale off these two values.
    for (int round = 0; round < kRounds; ++round) {
        app.driver.advance(1000);
        ASSERT_NEAR(play.xScale, gS * 1.25, 1e-3) << "round " << round << ": swollen at its middle";
        app.driver.advance(1000);
        ASSERT_NEAR(play.xScale, gS, 1e-3) << "round " << round << ": back at its end";
    }
    const auto pops = app.playTimes(kPopSound);
    // One more than the rounds, because the clock stands at 60000 ms and round 31 has just begun
    // with its own pop.
    ASSERT_EQ(pops.size(), static_cast<std::size_t>(kRounds) + 1);
    for (int round = 0; round <= kRounds; ++round) EXPECT_NEAR(pops[round], 2000.0 * round, 0.5) << round;
    // The look of a round: an exponential ease-out up over a second, then down over a second.
    const double peak = gS * 1.25;
    // Samples the rise at its quarters. outExpo takes the elapsed time, the duration, the start
    // value and the change, so the change here is a quarter of gS.
    for (const double at : {250.0, 500.0, 750.0}) {
        app.driver.advance(250);
        EXPECT_NEAR(play.xScale, engine::easing::outExpo(at, 1000, gS, peak - gS), 1e-6) << at;
    }
    // The loop stopped at 750 ms. This step completes the first second, so the loop below measures
    // from the peak.
    app.driver.advance(250);
    for (const double at : {250.0, 500.0, 750.0}) {
        app.driver.advance(250);
        // The way down starts afresh from the peak with a negative change, gS - peak, over its own
        // 1000 ms.
        EXPECT_NEAR(play.xScale, engine::easing::outExpo(at, 1000, peak, gS - peak), 1e-6) << 1000 + at;
    }
}

// Where the pictures and the header stand, by the screen's width.
TEST_F(LandingFixture, LayoutFollowsTheScreen) {
    struct Case { int w, h; double W, moreX; };
    // moreX is the width less a margin of 10 and the button's 148.75: 486.4 - 158.75 = 327.65, and
    // 547 - 158.75 = 388.25.
    const Case cases[] = {
        {540, 960, 486.4, 327.65},  // the more-apps button's left edge on a 486.4-wide area
        {768, 1024, 547, 388.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Made anew inside the loop, so the second screen does not start from what the first run
        // saved.
        TempFolder folder;
        AppStart app(folder.path(), {c.w, c.h, "device", std::nullopt});
        ASSERT_NEAR(app.W(), c.W, 1e-9);
        auto& landing = landingOf(app);
        // The cast relies on the object named "header" being a HeaderGroup. A missing one stays
        // null through it and is caught on the next line.
        auto* header = static_cast<Classes::Menues::Header::HeaderGroup*>(app.driver.findObject("header"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->x, 0);
        EXPECT_EQ(header->y, 55);
        EXPECT_NEAR(header->info->x, 10, 1e-9);
        EXPECT_NEAR(header->rate->x, 76.25, 1e-9);
        EXPECT_NEAR(header->more->x, c.moreX, 1e-9);
        EXPECT_NEAR(header->more->y, 5, 1e-9);
        EXPECT_NEAR(header->more->width(), 148.75, 1e-9);

        const engine::Group& hero = *landing.hero();
        const engine::DisplayObject* unicorn = app.driver.findObject("landing-unicorn");
        ASSERT_NE(unicorn, nullptr);
        EXPECT_NEAR(unicorn->width(), 350, 1e-9);
        EXPECT_NEAR(unicorn->height(), 413.125, 1e-9);
        // A fifth of the picture's height, 413.125 / 5, reaches above the group's origin. The
        // group's full height below has to add this part.
        EXPECT_NEAR(unicorn->y, -82.625, 1e-9);
        const engine::DisplayObject& play = *landing.playButton();
        EXPECT_NEAR(play.x, 187.5, 1e-9);
        EXPECT_NEAR(play.y, 412.5, 1e-9);
        EXPECT_NEAR(play.width(), 186.875, 1e-9);
        // The group spans the unicorn's width and from its top to the button's foot.
        EXPECT_NEAR(hero.x, (app.W() - 350) * 0.5, 1e-9);
        // Of the free height, 80 % goes above the group and 20 % below. The 82.625 above the
        // origin and the 412.5 below it make the group 495.125 high.
        EXPECT_NEAR(hero.y, (app.H() - (82.625 + 412.5)) * 0.8, 1e-9);
    }
}

TEST_F(LandingFixture, HeaderSectionsLeadWhereTheySay) {
    struct Case { const char* button; const char* section; const char* scene; };
    const Case cases[] = {
        {"header-Info", "Info", "common.scene-parents"},
        {"header-MoreApps", "MoreApps", "common.scene-more-apps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        TempFolder folder;
        AppStart app(folder.path());
        std::vector<std::string> sections;
        // Returning false leaves the event unclaimed, so the header goes on to change the scene.
        // The sound check sits inside the listener because it is about this moment and not the end
        // of the tap.
        app.driver.findObject("header")->addEventListener("onButtonSelected", [&](engine::Event& e) {
            sections.push_back(e["section"].get<std::string>());
            EXPECT_EQ(app.plays(kButtonSound), 0) << "the section is sent before the sound";
            return false;
        });
        app.driver.advance(100);
        ASSERT_TRUE(app.driver.tapObject(c.button));
        // Comparing the whole list also shows that one tap sends the section just once.
        EXPECT_EQ(sections, std::vector<std::string>{c.section});
        EXPECT_EQ(app.plays(kButtonSound), 1);
        EXPECT_EQ(app.current(), c.scene);
        EXPECT_EQ(app.effectSeenHalfWay(), "slide right");
    }
}

TEST_F(LandingFixture, RateOpensThePopupAndChangesNothingElse) {
    AppStart app(data.path());
    // A handler that does nothing, put there as a marker. The size of 1 at the end shows that
    // rating neither emptied the stack nor added to it.
    ctx().backbutton->push([] {});
    app.driver.advance(100);
    // The scene log only has to stay as long as it was. This also catches a change that leads away
    // and back, which the current scene's name would miss.
    const std::size_t scenesBefore = app.scenes().log.size();
    ASSERT_TRUE(app.driver.tapObject("header-Rate"));
    const auto& calls = app.rt().system().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "popup rateApp"), 1);
    EXPECT_EQ(app.plays(kButtonSound), 1);
    app.driver.advance(2000);
    EXPECT_EQ(app.current(), kLanding);
    EXPECT_EQ(app.scenes().log.size(), scenesBefore) << "no scene change";
    EXPECT_EQ(ctx().backbutton->size(), 1u);
    // The clock has run 100 + 2000 = 2100 ms, enough for the pops at 0 and 2000.
    EXPECT_EQ(app.plays(kPopSound), 2) << "the pulse goes on";
}

TEST_F(LandingFixture, PlayAtTheLargestGoesToTheMenuAndEndsThePulse) {
    AppStart app(data.path());
    // At this moment the first half of the pulse hands over to the second, so the tap shows that
    // the swollen button still answers and that a pulse can be stopped right there.
    app.driver.advance(1000);  // the button at its largest
    ASSERT_TRUE(app.driver.tapObject("landing-play"));
    EXPECT_EQ(app.plays(kButtonSound), 1);
    EXPECT_EQ(app.current(), kMenu);
    EXPECT_EQ(app.effectSeenHalfWay(), "slide left");
    app.driver.advance(5000);
    // The single pop is the one at the start. The next was due at 2000 ms, well inside the 5000 ms
    // waited here.
    EXPECT_EQ(app.plays(kPopSound), 1) << "the hide cancelled the pulse";
    const engine::Scene* landing = app.scenes().find(kLanding);
    // Recycling may drop the scene object or just its view, and either counts.
    EXPECT_TRUE(landing == nullptr || landing->view() == nullptr) << "recycled";
}

TEST_F(LandingFixture, ComingBackFromTheParentsAreaBuildsItAfreshWithANewPulse) {
    AppStart app(data.path());
    app.tapAndSettle("header-Info");
    ASSERT_EQ(app.current(), "common.scene-parents");
    // Forgets the first landing's pop and the tap's sound, so the counts below belong to the way
    // back alone.
    app.clearSoundLog();
    EXPECT_TRUE(app.driver.back());
    EXPECT_EQ(app.current(), kLanding);
    EXPECT_EQ(app.effectSeenHalfWay(), "slide right");
    EXPECT_EQ(app.plays(kPopSound), 1) << "a new pulse started with the new build";
    EXPECT_EQ(app.plays(kButtonSound), 0) << "the back key makes no sound";
}

// What the grown-ups' pages do on every show and on back.
TEST_F(LandingFixture, TheGrownUpsPagesResetTheStackHideTheBannerAndGoBack) {
    struct Case { const char* section; const char* scene; const char* back; int visitEvents; };
    const Case cases[] = {
        {"Info", "common.scene-parents", "parents-back", 0},
        {"MoreApps", "common.scene-more-apps", "more-apps-back", 2},  // once for each show phase
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        TempFolder folder;
        AppStart app(folder.path());
        // Two old handlers make the later size telling: 1 means emptied and then filled, while
        // pushing without emptying would give 3.
        ctx().backbutton->push([] {});
        ctx().backbutton->push([] {});
        ctx().ads->showAds();  // the banner strip now covers the header: follow the section itself
        Classes::Menues::Header::followSection(c.section);
        // Long enough for the slide to end, so the page's show phases have run before the checks.
        app.driver.advance(450);
        ASSERT_EQ(app.current(), c.scene);
        EXPECT_EQ(ctx().backbutton->size(), 1u) << "emptied, then its own handler";
        EXPECT_FALSE(ctx().grayRect->isVisible);
        EXPECT_FALSE(app.plugin()->isBannerShown());
        const auto& calls = app.plugin()->calls;
        // The calls are counted by exact text. The expected 0 for the parents' page shows that it
        // sends no such event.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "LogEvent select_content"), c.visitEvents);

        // The on-screen back button plays "button" and slides back to the landing.
        app.clearSoundLog();
        ASSERT_TRUE(app.driver.tapObject(c.back));
        EXPECT_EQ(app.plays(kButtonSound), 1);
        EXPECT_EQ(app.current(), kLanding);
        EXPECT_EQ(app.effectSeenHalfWay(), "slide right");
        // The on-screen button has to remove the handler itself. One left behind would still
        // answer the back key on the landing.
        EXPECT_TRUE(ctx().backbutton->empty()) << "the button popped the handler";
    }
}

// Opens each page as the first scene of a bare runtime, a state the header cannot lead to. Back
// then has no scene to return to and falls back to the menu.
TEST(GrownUpsPages, WithNoPreviousSceneBackGoesToTheMenu) {
    for (const char* scene : {"common.scene-parents", "common.scene-more-apps"}) {
        SCOPED_TRACE(scene);
        engine::Runtime rt;
        AppContext& g = resetCtx(rt);
        // Must stand before the scene is shown, because the page puts its back handler on this
        // stack as it appears.
        g.backbutton = std::make_shared<Classes::Util::Backbutton>(rt);
        g.backbutton->initlistener();
        registerAppScenes(rt.scenes());
        int menuBuilds = 0;
        // Registered after the app's own scenes, so that the menu's name leads to a scene that
        // counts its builds.
        rt.scenes().registerScene(kMenu, [&menuBuilds] { return std::make_unique<CountingScene>(menuBuilds); });
        ASSERT_TRUE(rt.scenes().gotoScene(scene));
        rt.advance(100);
        // The precondition of the whole test: with a previous scene, back would return there and
        // the menu would prove nothing.
        ASSERT_EQ(rt.scenes().previousName(), "");
        engine::Driver driver(rt);
        EXPECT_TRUE(driver.back());
        rt.advance(500);
        EXPECT_EQ(rt.scenes().currentName(), kMenu);
        EXPECT_EQ(menuBuilds, 1);
        // The context holds objects made with `rt`, which dies at the end of this round, so it is
        // emptied while the runtime still exists.
        clearCtx();
    }
}

}  // namespace
