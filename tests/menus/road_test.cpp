// The road through the app: a scripted run from a first start into a game and back, the
// interstitial scene with the plugin stand-in (an advertisement that opens at once, one that
// shows nothing, none ready), the replay scene, and the ways out of a game on early starts.
#include "Classes/GameConfig.hpp"
#include "Scenes/scene-stand-in-game.hpp"
#include "engine/Driver.hpp"
#include "menus_fixture.hpp"
#include "transition-helper-ADS.hpp"

namespace {

using namespace menustest;

constexpr const char* kInterstitial = "transition-helper-ADS";
constexpr const char* kReplay = "replay-helper";
constexpr const char* kGame = "Scenes.Games.Pinball";  // card 8, page 2

// Plays script lines on the app now.
void play(AppStart& app, const std::string& lines) {
    std::string error;
    const auto script = engine::parseScript(lines, "road", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(app.driver.run(*script, error)) << error;
}

bool everEntered(AppStart& app, const std::string& scene) {
    const auto& log = app.scenes().log;
    return std::find(log.begin(), log.end(), "goto " + scene) != log.end();
}

int countIn(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Cross-fades to `scene`, as a game's ways out do.
void crossFadeTo(AppStart& app, const std::string& scene, engine::Value params = engine::Value()) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = 400;
    o.params = std::move(params);
    ASSERT_TRUE(app.scenes().gotoScene(scene, o));
}

// From the landing through the menu into the game of card 8, after `wait` ms on the menu.
void enterGame(AppStart& app, double wait = 0) {
    app.tapAndSettle("landing-play", 600);
    app.driver.advance(wait);
    app.slider()->jumpToSlide(2, 0);
    app.driver.advance(20);
    app.tapAndSettle("card-pull", 500);
    ASSERT_EQ(app.current(), kGame);
}

TEST(Road, FromAFirstStartIntoAGameAndBack) {
    TempFolder data;
    AppStart app(data.path());
    int& builds = app.registerCounting(kGame);

    play(app, "wait 2100\n");
    const auto pops = app.playTimes(kPopSound);
    ASSERT_EQ(pops.size(), 2u) << "landing";
    EXPECT_EQ(pops[0], 0);
    EXPECT_NEAR(pops[1], 2000, 17);

    play(app, "tap-object landing-play\nwait 600\n");
    ASSERT_EQ(app.current(), kMenu);
    EXPECT_EQ(app.slider()->currentPage(), 1);
    engine::Preferences prefs((std::filesystem::path(data.path()) / "preferences.json").string());
    EXPECT_EQ(prefs.get("sefte"), engine::Value("false"));

    app.clearSoundLog();
    play(app, "drag 300 400 250 400 250\nwait 600\n");
    EXPECT_EQ(app.slider()->currentPage(), 2);
    EXPECT_EQ(app.plays(kSwipeSound), 2);

    play(app, "tap-object slider-dot-3\nwait 600\n");
    EXPECT_EQ(app.slider()->currentPage(), 3);
    play(app, "tap-object slider-dot-2\nwait 600\n");
    ASSERT_EQ(app.slider()->currentPage(), 2);

    app.plugin()->calls.clear();
    play(app, "tap-object card-pull\nwait 500\n");
    EXPECT_EQ(app.current(), kGame);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(countIn(app.plugin()->calls, "showKIB"), 1) << "showAds on the way into the game";
    EXPECT_TRUE(ctx().grayRect->isVisible);

    // Home, as a game leaves with no interstitial due. The second build of the run takes a
    // random page; every later one opens on the card's page.
    Scenes::scene_stand_in_game::leaveHome();
    play(app, "wait 500\n");
    ASSERT_EQ(app.current(), kMenu);
    EXPECT_FALSE(ctx().grayRect->isVisible);
    play(app, "tap-object card-pull\nwait 500\n");
    ASSERT_EQ(app.current(), kGame);
    Scenes::scene_stand_in_game::leaveHome();
    play(app, "wait 500\n");
    EXPECT_EQ(app.slider()->currentPage(), 2);
    EXPECT_DOUBLE_EQ(app.slider()->row()->x, -app.W());
    EXPECT_EQ(builds, 2);
}

// Third start on the device with every source of the stand-in ready, in a game scene.
class InterstitialFixture : public ::testing::Test {
protected:
    InterstitialFixture() {
        app = std::make_unique<AppStart>(data.path(), StartOptions{540, 960, "device", 2});
        Scenes::scene_stand_in_game::registerUnder(app->scenes(), kGame);
        enterGame(*app, 8100);  // SAV, SAI and AMI ready
    }
    // Leaves the game for the interstitial scene and lets its cross-fade finish.
    void leaveThroughInterstitial(engine::Value params) {
        crossFadeTo(*app, kInterstitial, std::move(params));
        app->driver.advance(400);
        ASSERT_EQ(app->current(), kInterstitial);
        shownAt = app->rt().now();
    }
    transition_helper_ADS::InterstitialScene& scene() {
        return *static_cast<transition_helper_ADS::InterstitialScene*>(app->scenes().find(kInterstitial));
    }
    double sinceShow() { return app->rt().now() - shownAt; }

    TempFolder data;
    std::unique_ptr<AppStart> app;
    double shownAt = 0;
};

TEST_F(InterstitialFixture, AnAdvertisementThatOpensAtOnceLeadsOnAtItsFirstEvent) {
    ASSERT_EQ(app->current(), kGame);
    ASSERT_TRUE(ctx().ads->hasInterstitial());
    engine::LogCapture log;
    leaveThroughInterstitial({{"next_scene", kMenu}});
    EXPECT_TRUE(log.contains("show"));
    EXPECT_EQ(app->scenes().find(kGame), nullptr) << "every other scene purged";
    EXPECT_EQ(scene().spinner()->alpha(), 0);

    app->driver.systemEvent(engine::SystemEventType::Suspend);  // before 500 ms: ignored
    EXPECT_TRUE(app->driver.back()) << "the back key is swallowed";
    app->driver.advance(400);
    EXPECT_EQ(app->current(), kInterstitial);
    EXPECT_EQ(countIn(app->plugin()->calls, "showSAV"), 0);

    // At 500 ms the advertisement is asked for; its opening arrives as a suspend a frame later.
    while (app->current() == kInterstitial && sinceShow() < 3000) app->driver.advance(1);
    EXPECT_NEAR(sinceShow(), 500 + 17, 17);
    EXPECT_EQ(countIn(app->plugin()->calls, "showSAV"), 1);
    EXPECT_TRUE(app->plugin()->isInterstitialOpen()) << "the app goes on under the advertisement";
    EXPECT_EQ(app->current(), kMenu);
    EXPECT_EQ(app->effectSeenHalfWay(), "cross-fade");
    app->driver.advance(3000);
    app->plugin()->closeInterstitial();  // the resume finds nobody listening
    app->driver.advance(500);
    EXPECT_EQ(app->current(), kMenu);
}

TEST_F(InterstitialFixture, AnAdvertisementThatShowsNothingLeadsOnAfterTheTurn) {
    // A show within the last minute: the facade shows nothing more, and no event comes.
    ctx().ads->showInterstitial();
    app->plugin()->closeInterstitial();
    app->driver.advance(100);
    ASSERT_TRUE(ctx().ads->hasInterstitial());
    leaveThroughInterstitial({{"next_scene", kMenu}});
    app->driver.advance(800);
    EXPECT_EQ(scene().spinner()->alpha(), 1) << "the spinner shows and turns";
    // A picture of it for people to look at (no GL here: none).
    if (app->driver.attachRenderer()) {
        std::filesystem::create_directories("menus-pictures");
        app->driver.screenshot("menus-pictures/interstitial-spinner.png");
    }
    EXPECT_TRUE(scene().listensForSystemEvents());
    while (app->current() == kInterstitial && sinceShow() < 4000) app->driver.advance(1);
    EXPECT_NEAR(sinceShow(), 2500, 17);
    EXPECT_EQ(app->current(), kMenu);
    const double turned = scene().spinner()->rotation;
    EXPECT_EQ(turned, std::floor(turned)) << "a whole number of degrees";
    EXPECT_GE(turned, 720);
    EXPECT_LE(turned, 1024);
    app->driver.advance(500);
    app->driver.systemEvent(engine::SystemEventType::Suspend);  // the app going away later
    app->driver.advance(500);
    EXPECT_EQ(app->current(), kMenu) << "no other scene";
}

TEST_F(InterstitialFixture, TheTargetIsBuiltAfreshWithTheSameParameters) {
    engine::Value seen;
    int builds = 0;
    struct Target : engine::Scene {
        engine::Value* seen;
        int* builds;
        void create(engine::SceneEvent&) override { ++*builds; }
        void show(engine::SceneEvent& e) override { *seen = e.params; }
    };
    app->scenes().registerScene("Scenes.target", [&] {
        auto t = std::make_unique<Target>();
        t->seen = &seen;
        t->builds = &builds;
        return t;
    });
    const engine::Value params{{"next_scene", "Scenes.target"}, {"extra", 3}};
    leaveThroughInterstitial(params);
    app->driver.advance(1000);
    EXPECT_EQ(app->current(), "Scenes.target");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(seen, params);
}

TEST_F(InterstitialFixture, AnUnknownTargetGoesToTheMenuWithOneLine) {
    engine::LogCapture log;
    leaveThroughInterstitial({{"next_scene", "Scenes.nowhere"}});
    EXPECT_TRUE(log.contains("Scenes.nowhere"));
    app->driver.advance(1000);
    EXPECT_EQ(app->current(), kMenu);
}

TEST_F(InterstitialFixture, WithNoParameterTheTargetIsTheMenu) {
    leaveThroughInterstitial(engine::Value());
    EXPECT_EQ(scene().target(), kMenu);
}

// Home on the third start with an interstitial due goes through the interstitial scene, which
// leaves the banner strip to the advertisement and the menu behind it.
TEST_F(InterstitialFixture, HomeGoesThroughItWhenAnInterstitialIsDue) {
    Scenes::scene_stand_in_game::leaveHome();
    EXPECT_EQ(app->current(), kInterstitial);
    EXPECT_EQ(app->effectSeenHalfWay(), "cross-fade");
    app->driver.advance(1000);
    EXPECT_EQ(app->current(), kMenu);
    EXPECT_TRUE(app->plugin()->isInterstitialOpen());
}

TEST(InterstitialNoneReady, TheTargetIsEnteredAtOnceWithoutTheSpinner) {
    TempFolder data;
    AppStart app(data.path());  // first start: no interstitial
    int& builds = app.registerCounting(kGame);
    app.tapAndSettle("landing-play", 600);
    crossFadeTo(app, kInterstitial, {{"next_scene", kGame}});
    app.driver.advance(400);
    EXPECT_EQ(app.current(), kGame) << "at its show, straight on";
    auto* t = static_cast<transition_helper_ADS::InterstitialScene*>(app.scenes().find(kInterstitial));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->spinner()->alpha(), 0);
    app.driver.advance(3000);
    EXPECT_EQ(app.current(), kGame);
    EXPECT_EQ(builds, 1);
}

// The stand-in game pushes a back handler that takes Home; coming in through the interstitial
// scene must leave it on top.
TEST(InterstitialNoneReady, AGameEnteredThroughItKeepsItsBackKey) {
    TempFolder data;
    AppStart app(data.path());
    Scenes::scene_stand_in_game::registerUnder(app.scenes(), kGame);
    app.tapAndSettle("landing-play", 600);
    crossFadeTo(app, kInterstitial, {{"next_scene", kGame}});
    app.driver.advance(900);
    ASSERT_EQ(app.current(), kGame);
    EXPECT_TRUE(app.driver.back());
    app.driver.advance(500);
    EXPECT_EQ(app.current(), kMenu);
}

TEST(Replay, TheGameIsBuiltAfreshBehindABlackScreen) {
    TempFolder data;
    AppStart app(data.path());
    int& builds = app.registerCounting(kGame);
    enterGame(app);
    ASSERT_EQ(builds, 1);
    const std::size_t mark = app.scenes().log.size();
    crossFadeTo(app, kReplay);
    EXPECT_EQ(app.effectSeenHalfWay(), "cross-fade");
    app.driver.advance(200);
    // Its show "did": back handler, tweens cancelled, the game dropped, and back into it.
    EXPECT_EQ(app.current(), kGame);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(app.effectSeenHalfWay(), "cross-fade");
    app.driver.advance(300);
    const auto log = logFrom(app.scenes().log, mark);
    const auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_LT(at("show did replay-helper"), at("remove " + std::string(kGame)));
    EXPECT_LT(at("remove " + std::string(kGame)), at("create " + std::string(kGame)));
    EXPECT_EQ(app.scenes().find(kReplay)->view(), nullptr) << "recycled behind the game";

    // Its back handler only puts itself back.
    const std::size_t depth = ctx().backbutton->size();
    ctx().backbutton->simulate_back();
    EXPECT_EQ(ctx().backbutton->size(), depth);
    EXPECT_EQ(app.current(), kGame);
}

// On the first and second start no interstitial is due: Home slides straight to the menu and
// Replay goes through the replay scene.
TEST(EarlyStarts, HomeAndReplayNeverPassTheInterstitialScene) {
    TempFolder data;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        AppStart app(data.path());
        Scenes::scene_stand_in_game::registerUnder(app.scenes(), kGame);
        enterGame(app, 8100);  // every source ready in the stand-in

        app.tapAndSettle("stand-in-replay", 200);
        EXPECT_EQ(app.current(), kReplay);
        app.driver.advance(600);
        EXPECT_EQ(app.current(), kGame);

        ASSERT_TRUE(app.driver.tapObject("stand-in-home"));
        EXPECT_EQ(app.current(), kMenu);
        EXPECT_EQ(app.effectSeenHalfWay(), "slide right");
        EXPECT_FALSE(everEntered(app, kInterstitial));
    }
}

}  // namespace
