// The main menu and the game list: the cards and their grid, the opening page over runs, the
// card tap and its threshold, what entering the menu does, and the back key.
#include "Classes/GameConfig.hpp"
#include "Classes/Menues/MainMenu.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "engine/Random.hpp"
#include "menus_fixture.hpp"

namespace {

using namespace menustest;
using Classes::GameConfig::getNextScene;
using Classes::GameConfig::getSlides;

// The order counts, as a card's place in this list decides its page and its spot in the grid. The
// last scene wraps to the first, and an unknown scene name also gives the first.
TEST(GameConfig, TwelveCardsInMenuOrderAndTheSceneAfterEach) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"card-candy", "Scenes.Games.CandyCatch"}, {"card-color", "Scenes.Games.Color"},
        {"card-feeding", "Scenes.Games.FruitTube"}, {"card-icecream", "Scenes.Games.IceCream"},
        {"card-jumping", "Scenes.Games.Jump"}, {"card-jumpup", "Scenes.Games.JumpUp"},
        {"card-ninja", "Scenes.Games.FruitNinja"}, {"card-pull", "Scenes.Games.Pinball"},
        {"card-river", "Scenes.Games.RiverRide"}, {"card-running", "Scenes.Games.Running"},
        {"card-space", "Scenes.Games.Space"}, {"card-washing", "Scenes.Games.Cleaning"}};
    ASSERT_EQ(getSlides().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(getSlides()[i].name, expected[i].first);
        EXPECT_EQ(getSlides()[i].scene, expected[i].second);
    }
    EXPECT_EQ(&getSlides(), &getSlides()) << "shared, not copied";
    EXPECT_EQ(getNextScene("Scenes.Games.CandyCatch"), "Scenes.Games.Color");
    EXPECT_EQ(getNextScene("Scenes.Games.Cleaning"), "Scenes.Games.CandyCatch") << "wraps";
    EXPECT_EQ(getNextScene("Scenes.Games.Nothing"), "Scenes.Games.CandyCatch");
}

// A seed whose first whole-number draw from 1 to 3 is `page`.
std::uint64_t seedDrawing(int page) {
    // The loop has no upper bound, so a page outside 1 to 3 would keep it running forever. The
    // seed gives the wanted page only if the menu's draw is the first one made after seeding.
    for (std::uint64_t s = 1;; ++s)
        if (engine::Random(s).range(1, 3) == page) return s;
}

// Each test gets a fresh data folder. Several starts inside one test can share it, which is how a
// later run on the same device is played out.
class MainMenuFixture : public ::testing::Test {
protected:
    TempFolder data;

    static void enterMenu(AppStart& app) { app.tapAndSettle("landing-play", 600); }
    // Leaves a game for the menu, the way Home does with no interstitial due.
    static void backToMenu(AppStart& app, std::optional<int> drawing = std::nullopt) {
        // Seeding comes before the scene change because the menu draws its opening page while it
        // is being built.
        if (drawing) app.rt().random().seed(seedDrawing(*drawing));
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::SlideRight;
        o.time = 400;
        ASSERT_TRUE(app.scenes().gotoScene(kMenu, o));
        // 500 ms outlasts the 400 ms slide, so the menu is settled and takes taps again.
        app.driver.advance(500);
    }
    static void openCard(AppStart& app, int row) {
        // Rows count from 1 with four to a page: row 4 gives 3 / 4 + 1 = 1, row 5 gives 2 and row
        // 12 gives 3.
        const int page = (row - 1) / 4 + 1;
        if (app.slider()->currentPage() != page) {
            // The card is tapped at its centre on the screen, so its page has to be in view first.
            app.slider()->jumpToSlide(page, 0);
            app.driver.advance(20);
        }
        app.tapAndSettle(getSlides()[row - 1].name);
    }
    // The file is read through a separate Preferences object, so the result is what reached the
    // disk and not what the running app holds. A missing value and one that is not a string both
    // give nullopt.
    static std::optional<std::string> storedFirstBuild(const std::string& folder) {
        engine::Preferences prefs((std::filesystem::path(folder) / "preferences.json").string());
        const auto v = prefs.get("sefte");
        return v && v->is_string() ? std::optional(v->get<std::string>()) : std::nullopt;
    }
    static void registerAllGames(AppStart& app) {
        for (const auto& row : getSlides()) app.registerCounting(row.scene);
    }
};

TEST_F(MainMenuFixture, CardsStandTwoByTwoOnPagesOfFour) {
    AppStart app(data.path());
    enterMenu(app);
    auto* menu = static_cast<Classes::Menues::MainMenu::MenuGroup*>(app.driver.findObject("main-menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->slider.get(), ctx().Slider.get());
    EXPECT_EQ(app.slider()->pageCount(), 3);
    // Column and row step are both 184, and the pattern repeats on each page: row 7 has index 6, 6
    // % 4 = 2, so it stands at {0, 184} on page 2.
    const double places[4][2] = {{0, 0}, {184, 0}, {0, 184}, {184, 184}};
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        const auto* card = menu->card(row);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->scene, getSlides()[row - 1].scene);
        EXPECT_EQ(card->x, places[(row - 1) % 4][0]);
        EXPECT_EQ(card->y, places[(row - 1) % 4][1]);
        EXPECT_EQ(card->child(1)->x, 9);
        EXPECT_EQ(card->child(1)->y, 7);
        EXPECT_EQ(card->parent(), app.slider()->content((row - 1) / 4 + 1));
    }
    const engine::Group& page = *app.slider()->content(1);
    // The page's own width ignores its scale, while the content bounds include it: 358 * 1.25 =
    // 447.5.
    EXPECT_NEAR(page.width(), 358, 1e-9);
    EXPECT_EQ(page.xScale, 1.25);
    EXPECT_NEAR(page.contentBounds().width(), 447.5, 1e-9);
}

// Two starts share one folder, and the inner blocks end the first before the second begins. Each
// seeded draw differs from the page of the card just tapped, so the page shown tells which rule
// chose it.
TEST_F(MainMenuFixture, OpeningPageOverRuns) {
    {
        SCOPED_TRACE("first run");
        AppStart app(data.path());
        registerAllGames(app);
        // Starting the app stores nothing; building the menu does, and it writes the string
        // "false", not a boolean.
        EXPECT_EQ(storedFirstBuild(data.path()), std::nullopt);
        enterMenu(app);
        EXPECT_EQ(app.slider()->currentPage(), 1) << "the very first build on the device";
        EXPECT_EQ(storedFirstBuild(data.path()), "false");
        openCard(app, 5);  // page 2
        ASSERT_EQ(app.current(), "Scenes.Games.Jump");
        backToMenu(app, 3);
        EXPECT_EQ(app.slider()->currentPage(), 3) << "the second build takes a random page, tap or not";
        openCard(app, 5);
        backToMenu(app, 1);
        EXPECT_EQ(app.slider()->currentPage(), 2) << "from then on the page of the card tapped last";
        // The row is shifted by one screen width for each page before the current one, so page 2
        // puts it at -W.
        EXPECT_DOUBLE_EQ(app.slider()->row()->x, -app.W());
    }
    {
        SCOPED_TRACE("second run");
        AppStart app(data.path());
        registerAllGames(app);
        app.rt().random().seed(seedDrawing(2));
        enterMenu(app);
        EXPECT_EQ(app.slider()->currentPage(), 2) << "the first build of a later run is random";
        openCard(app, 9);  // the river ride, page 3
        // In a later run the second build already follows the tapped card: the draw would give 1,
        // but row 9 lies on page 3.
        backToMenu(app, 1);
        EXPECT_EQ(app.slider()->currentPage(), 3);
        EXPECT_EQ(ctx().G_LAST_SCENE, "Scenes.Games.RiverRide");
    }
    EXPECT_EQ(storedFirstBuild(data.path()), "false");
}

TEST_F(MainMenuFixture, TheRandomOpeningPageIsTheGeneratorsDraw) {
    AppStart first(data.path());
    // Without this entry the first start in the loop would be the device's first build and show
    // page 1 whatever the seed.
    enterMenu(first);  // the device's first build is done
    for (int page = 1; page <= 3; ++page) {
        AppStart later(data.path());
        later.rt().random().seed(seedDrawing(page));
        enterMenu(later);
        EXPECT_EQ(later.slider()->currentPage(), page);
    }
}

// A card opens its game when the finger moved under 20 units sideways; beyond the slider's 40
// the page turns; in between the page snaps back without a sound.
TEST_F(MainMenuFixture, CardTapAndDragThresholds) {
    struct Case { double dx; bool opens; int page; int swipes; };
    const Case cases[] = {
        {19, true, 1, 0}, {-19, true, 1, 0}, {20, false, 1, 0}, {-40, false, 1, 0}, {-41, false, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // A new folder makes every case a first run, which opens on page 1 where this card lies.
        // With a shared folder, later cases would open on a random page.
        TempFolder folder;
        AppStart app(folder.path());
        int& builds = app.registerCounting("Scenes.Games.Color");
        enterMenu(app);
        app.clearSoundLog();
        const auto centre = app.driver.centreOf("card-color");
        ASSERT_TRUE(centre);
        app.driver.press(centre->x, centre->y);
        app.driver.move(centre->x + c.dx, centre->y);
        app.driver.release(centre->x + c.dx, centre->y);
        // The sounds are checked before time moves on, so they must come from the release itself.
        // The scene needs the 600 ms that follow.
        EXPECT_EQ(app.plays(kButtonSound), c.opens ? 1 : 0);
        EXPECT_EQ(app.plays(kSwipeSound), c.swipes);
        app.driver.advance(600);
        EXPECT_EQ(builds, c.opens ? 1 : 0);
        EXPECT_EQ(app.current(), c.opens ? "Scenes.Games.Color" : kMenu);
        if (!c.opens) {
            EXPECT_EQ(app.slider()->currentPage(), c.page);
        }
    }
}

TEST_F(MainMenuFixture, ACardShowsTheBannerAndSlidesIntoItsGame) {
    AppStart app(data.path());
    app.registerCounting("Scenes.Games.CandyCatch");
    enterMenu(app);
    EXPECT_FALSE(ctx().grayRect->isVisible);
    app.clearSoundLog();
    std::vector<std::string> selected;
    app.driver.findObject("main-menu")->addEventListener("onMenuSelection", [&](engine::Event& e) {
        selected.push_back(e["scene"].get<std::string>());
        return false;
    });
    // The tap is not followed by any advance, so everything checked up to the effect has to happen
    // within the tap, including the new scene becoming the current one.
    ASSERT_TRUE(app.driver.tapObject("card-candy"));
    EXPECT_EQ(selected, std::vector<std::string>{"Scenes.Games.CandyCatch"});
    EXPECT_EQ(ctx().G_LAST_SCENE, "Scenes.Games.CandyCatch");
    EXPECT_EQ(app.plays(kButtonSound), 1);
    EXPECT_TRUE(ctx().grayRect->isVisible);
    EXPECT_TRUE(app.plugin()->isBannerShown());
    EXPECT_EQ(app.current(), "Scenes.Games.CandyCatch");
    // This moves the clock 200 ms into the change and looks at which side the scene is on, so it
    // must come before anything that lets the slide finish.
    EXPECT_EQ(app.effectSeenHalfWay(), "slide left");
}

// Every card of the list enters its own scene with its game, and back, then back again (the
// pause dialog, then Home), comes back to the menu, on the card's page from the second card on.
TEST_F(MainMenuFixture, EveryCardLeadsToItsGameAndBackTwiceReturnsToItsPage) {
    AppStart app(data.path());
    enterMenu(app);
    for (int row = 1; row <= static_cast<int>(getSlides().size()); ++row) {
        const Classes::GameConfig::Row& card = getSlides()[row - 1];
        SCOPED_TRACE(card.name);
        engine::LogCapture log;
        openCard(app, row);
        app.driver.advance(1500);
        ASSERT_EQ(app.current(), card.scene);
        const auto* scene = dynamic_cast<const Scenes::Games::SceneBase*>(app.scenes().currentScene());
        ASSERT_NE(scene, nullptr) << "a game scene";
        EXPECT_NE(scene->game(), nullptr) << "with its game object";
        EXPECT_FALSE(log.contains("is not built yet"));
        app.driver.back();
        app.driver.advance(600);
        EXPECT_EQ(app.current(), card.scene) << "the first back opens the pause dialog";
        app.driver.back();
        // The wait is capped at 20 steps of 500 ms, ten simulated seconds. It also waits for the
        // change to end, because the menu is already the current scene while it slides in and
        // ignores taps until then.
        for (int wait = 0; wait < 20 && (app.current() != kMenu || app.scenes().isChanging()); ++wait)
            app.driver.advance(500);
        ASSERT_EQ(app.current(), kMenu);
        // The menu's second build of a first run opens on a page drawn at random; every later
        // one on the page of the card tapped last.
        if (row > 1) EXPECT_EQ(app.slider()->currentPage(), (row - 1) / 4 + 1) << "on the card's page";
    }
}

TEST_F(MainMenuFixture, EnteringHidesTheBannerAsksForInterstitialsAndEmptiesTheBackStack) {
    AppStart app(data.path());
    // The banner and the back handler are set up so that entering has something to undo. The call
    // logs are cleared afterwards, so they hold just what the entry asks for.
    ctx().ads->showAds();
    ctx().backbutton->push([] {});
    app.plugin()->calls.clear();
    app.rt().system().calls.clear();
    app.scenes().gotoScene(kMenu);
    app.driver.advance(600);
    EXPECT_FALSE(ctx().grayRect->isVisible);
    EXPECT_FALSE(app.plugin()->isBannerShown());
    const auto& calls = app.plugin()->calls;
    const std::vector<std::string> asked = {"hideKIB", "loadSAV", "loadSAI", "loadAMI"};
    // Only the first four calls are compared, in order. The min keeps a shorter log from being
    // read past its end, and the comparison then fails in the normal way.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::min<std::size_t>(4, calls.size())), asked);
    EXPECT_TRUE(ctx().backbutton->empty());
    const auto& system = app.rt().system().calls;
    EXPECT_EQ(std::count(system.begin(), system.end(), "activityIndicator off"), 2) << "both show phases";
}

TEST_F(MainMenuFixture, TheBackKeyIsTakenAndDoesNothing) {
    AppStart app(data.path());
    enterMenu(app);
    app.clearSoundLog();
    // The length of the scene log is kept because the scene name alone would not reveal a change
    // from the menu to itself.
    const std::size_t changes = app.scenes().log.size();
    EXPECT_TRUE(app.driver.back());
    app.driver.advance(600);
    EXPECT_EQ(app.current(), kMenu);
    EXPECT_EQ(app.scenes().log.size(), changes);
    EXPECT_TRUE(app.audio().log.empty());
}

}  // namespace
