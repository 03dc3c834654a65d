// The legacy scene template with a stub game: the ways out by the interstitial answers, the back
// key, the fifteen rows entered one by one, hide "will", Replay, disableHome, leaving during a
// blocking wait, the seconds counter and the star rule.
#include <gtest/gtest.h>

#include <map>

#include "Classes/GameConfig.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/_____OLD___Games/PanelPause.hpp"
#include "Classes/Menues/MainMenu.hpp"
#include "Scenes/Games/___OLD/LegacyScene.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using namespace Scenes::Games::old;
using Classes::old_games::LegacyGame;
using Classes::old_games::PanelParts::Panel;
using Scenes::Games::PhysicsUse;
// No declared row bears this name, so enterStubAs gives it a plain row: the defaults of
// LegacyDeclaration with just the scene's name set.
constexpr const char* kStubScene = "Scenes.Games.___OLD.Stub";
constexpr const char* kMenu = "Scenes.scene-main-menu";
// With an interstitial due, every way out goes here first, and the real destination travels in the
// parameter "next_scene".
constexpr const char* kInterstitial = "transition-helper-ADS";
// Replay passes through this scene when no interstitial is due. It takes no parameters and leads
// back to the game's scene, which is built anew.
constexpr const char* kReplay = "replay-helper";

// One log serves every stub game of a test, so its counts add up over entries. A test that wants
// the counts of a single entry resets it first, as the test of the fifteen rows does.
struct StubLog {
    int built = 0, pauses = 0, resumes = 0, cleans = 0, destroys = 0, shows = 0;
};

// Each override counts its call before handing on to the base, so a test can tell which of the
// scene's calls reached the game and how often.
class StubGame : public LegacyGame {
public:
    explicit StubGame(StubLog& log) : LegacyGame("stub"), log_(log) { ++log_.built; }
    void pause() override { ++log_.pauses, LegacyGame::pause(); }
    void resume() override { ++log_.resumes, LegacyGame::resume(); }
    void clean() override { ++log_.cleans, LegacyGame::clean(); }
    // Calls GameObject::clean by its qualified name, which passes over this class's own clean. A
    // destroy therefore leaves `cleans` as it was, and the rows' test can tell Release::Clean from
    // Release::Destroy by the two counts.
    void destroy() override {
        ++log_.destroys;
        stopCounting();
        GameObject::clean();
    }
    // The seconds start here and not in the constructor, so a game that is built but not yet shown
    // counts nothing.
    void show() override { ++log_.shows, countTimer(); }
    void finish(int stars) { sendGameOver(stars); }
    void disable() { sendDisableHome(); }

private:
    // A reference, so assigning a fresh StubLog to the fixture's log resets the counts for games
    // already built as well.
    StubLog& log_;
};

using gametest::Recorder;

// Each test starts with the stub scene entered and one game built. The helpers reach the current
// scene and the newest game afresh on each call, so they stay right after a Replay or a new entry.
class LegacySceneFixture : public ::testing::Test {
protected:
    LegacySceneFixture() { enterStubAs(kStubScene); }

    // The stub game on the template under a row's name (the row as declared, or a plain one).
    void enterStubAs(const std::string& name) {
        const LegacyDeclaration* declared = findLegacyGame(name);
        // A copy, so putting the stub in place of the game's builder leaves the declared row
        // untouched. The row's other rules (background, physics, home button, release) still apply
        // to the stub.
        LegacyDeclaration row = declared ? *declared : LegacyDeclaration{.scene = name};
        row.build = [this](Scenes::Games::SceneBase&) {
            auto game = std::make_shared<StubGame>(log);
            // The fixture keeps a share of every game. An old game can still be compared by
            // address after its scene has gone, since its memory can't be reused for the next one.
            games.push_back(game);
            return game;
        };
        registerLegacyGame(run.rt.scenes(), row);
        run.enter(name);
    }

    // Only for use while a legacy scene is current: the result of the cast is dereferenced
    // unchecked, and on a recorded menu it would be null.
    LegacyScene& scene() { return *dynamic_cast<LegacyScene*>(run.rt.scenes().currentScene()); }
    StubGame& game() { return *games.back(); }
    void back() { run.driver.back(); }
    // Chooses a section of a panel once its buttons have risen.
    void choose(Panel* panel, const std::string& section) {
        // A failed ASSERT returns from this helper only. The calling test goes on, with the
        // failure noted.
        ASSERT_NE(panel, nullptr);
        // These three seconds pass on the run's clock too. A game that is not paused would count
        // them.
        run.advance(3000);
        ASSERT_NE(panel->button(section), nullptr) << section;
        run.tap(*panel->button(section));
    }
    // Puts a Recorder in place of the scene `name`, so that going there builds nothing real and
    // leaves one entry with the parameters it was given. Calling it again for the same name
    // empties the list, which is how a loop gets a fresh count for each case.
    std::vector<engine::Value>& record(const std::string& name) {
        // References into a std::map stay valid while other names are added, so the Recorder's
        // captured list holds however many scenes are recorded later.
        auto& entries = recorded[name];
        entries.clear();
        run.rt.scenes().removeScene(name);
        run.rt.scenes().registerScene(name, [&entries] { return std::make_unique<Recorder>(entries); });
        return entries;
    }
    // Children are numbered from 1, back to front, so the child whose number equals the count is
    // the one drawn on top.
    engine::DisplayObject* topOfView() { return scene().view()->child(scene().view()->numChildren()).get(); }

    gametest::GameRun run;
    StubLog log;
    std::vector<std::shared_ptr<StubGame>> games;
    std::map<std::string, std::vector<engine::Value>> recorded;
};

TEST_F(LegacySceneFixture, EntryBuildsTheGameUnderTheHomeButtonAndRecyclesScenes) {
    EXPECT_EQ(log.built, 1);
    EXPECT_EQ(game().parent(), scene().view());
    EXPECT_EQ(topOfView(), scene().homeButton());
    // The margin of 10 and the height of 77 return in the rows' test, where they give the y of a
    // button at the bottom.
    EXPECT_EQ(scene().homeButton()->x, 10);
    EXPECT_DOUBLE_EQ(scene().homeButton()->contentBounds().height(), 77);
    // The plain row says nothing about physics, so this also pins down what a row gets by default.
    EXPECT_TRUE(engine::physics(run.rt).isRunning());
    EXPECT_EQ(log.shows, 1) << "show did";
    // A scene left is destroyed (recycling), so coming back builds afresh.
    record(kMenu);
    run.enter(kMenu);
    // The scene is still registered after the change. Only its view is gone, which is why the next
    // entry has to build a second game.
    EXPECT_EQ(run.rt.scenes().find(kStubScene)->view(), nullptr);
    run.enter(kStubScene);
    EXPECT_EQ(log.built, 2);
}

TEST_F(LegacySceneFixture, TheHomeButtonOpensThePausePanelThenSounds) {
    // Taken before the tap, so that sounds played while entering do not count.
    const int before = run.plays("Button.mp3");
    run.tap(*scene().homeButton());
    ASSERT_NE(scene().pausePanel(), nullptr);
    EXPECT_EQ(topOfView(), scene().pausePanel()) << "above the home button";
    EXPECT_TRUE(game().isPaused());
    EXPECT_EQ(run.plays("Button.mp3"), before + 1);
    // Same spot as before, but the panel now lies over it. A second pause would show that the tap
    // had gone through.
    run.tap(*scene().homeButton());
    EXPECT_EQ(log.pauses, 1) << "the panel's backdrop keeps the button from the finger";
}

TEST_F(LegacySceneFixture, WaysOutByTheInterstitialAnswers) {
    const std::string first = Classes::GameConfig::getSlides().front().scene;
    // `target` is the scene that comes in directly, `nextScene` the one it is told to go on to.
    // For Next with an interstitial due, the target is the interstitial and `nextScene` the first
    // slide's scene.
    struct Case {
        const char* way;
        bool due;
        std::string target, nextScene;  // empty: no parameters
        enum { Slide, SlideLeft, CrossFade } effect;
    };
    // The rule the rows spell out: with an interstitial due, all three ways cross-fade to it and
    // differ only in "next_scene". Without one, each has its own target and effect.
    const Case cases[] = {
        {"Home", false, kMenu, "", Case::Slide},          {"Home", true, kInterstitial, kMenu, Case::CrossFade},
        {"Replay", false, kReplay, "", Case::CrossFade},  {"Replay", true, kInterstitial, kStubScene, Case::CrossFade},
        {"Next", false, first, "", Case::SlideLeft},      {"Next", true, kInterstitial, first, Case::CrossFade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + (c.due ? " with an interstitial due" : ""));
        // All the possible targets are recorded anew for each case, so the check for exactly one
        // entry is not upset by an earlier case.
        for (const std::string& name : {std::string(kMenu), std::string(kInterstitial), std::string(kReplay), first})
            record(name);
        gametest::TestAds& ads = run.testAds();
        // Both answers are set alike: an interstitial is due here when it is ready and its pacing
        // allows it.
        ads.ready = ads.paced = c.due;
        game().finish(2);
        choose(scene().gameOverPanel(), c.way);
        // Looked at before any more time is played, while the incoming view still stands where its
        // effect starts: transparent for a cross-fade, left of the screen for Slide, right of it
        // for SlideLeft.
        engine::Group* incoming = run.rt.scenes().find(c.target)->view();
        ASSERT_NE(incoming, nullptr);
        EXPECT_EQ(run.current(), c.target);
        if (c.effect == Case::CrossFade) EXPECT_EQ(incoming->alpha(), 0);
        if (c.effect == Case::Slide) EXPECT_LT(incoming->x, 0);
        if (c.effect == Case::SlideLeft) EXPECT_GT(incoming->x, 0);
        // Long enough for each of the three effects to end, as the next line checks.
        run.advance(420);
        EXPECT_FALSE(run.rt.scenes().isChanging());
        ASSERT_EQ(recorded[c.target].size(), 1u);
        const engine::Value& params = recorded[c.target].front();
        if (!c.nextScene.empty())
            EXPECT_EQ(params.value("next_scene", std::string()), c.nextScene);
        else
            EXPECT_TRUE(params.is_null() || params.empty());
        // The next case needs a new game and a scene without a game-over panel.
        run.enter(kStubScene);
    }
}

TEST_F(LegacySceneFixture, TheBackKeyPausesThenGoesHomeAndResumeForgetsThePanel) {
    record(kMenu);
    back();
    Panel* first = scene().pausePanel();
    ASSERT_NE(first, nullptr);
    // Holds on to the panel, so that isRemoved can still be asked once the scene has let go of it.
    const auto keep = first->self();
    EXPECT_TRUE(game().isPaused());
    choose(first, "Resume");
    EXPECT_EQ(scene().pausePanel(), nullptr);
    EXPECT_FALSE(game().isPaused());
    EXPECT_TRUE(first->isRemoved());
    back();
    EXPECT_NE(scene().pausePanel(), nullptr) << "after Resume the back key opens it again";
    back();
    EXPECT_EQ(run.current(), kMenu);
    // A second press while the scene is leaving asks for a change during a change: dropped.
    back();
    run.advance(500);
    EXPECT_EQ(run.current(), kMenu);
    // One entry for the two presses made on the way out shows that the second was dropped and not
    // put off until the change had ended.
    EXPECT_EQ(recorded[kMenu].size(), 1u);
}

TEST_F(LegacySceneFixture, GameOverOpensAbovePausePanelAndTheBackKeyThenGoesHome) {
    record(kMenu);
    // The last two cases test the clamp: 0 stars show as 1, and 9 show as 3. The second opens the
    // pause panel first, so the game ends while already paused.
    const struct { bool pausedFirst; int stars, shown; } cases[] = {{false, 3, 3}, {true, 2, 2}, {false, 0, 1}, {false, 9, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        run.enter(kStubScene);
        if (c.pausedFirst) back();
        game().finish(c.stars);
        auto* over = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(scene().gameOverPanel());
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->stars, c.shown) << "the game's stars, 1..3";
        EXPECT_EQ(topOfView(), over);
        EXPECT_TRUE(game().isPaused());
        back();
        EXPECT_EQ(run.current(), kMenu);
        // Lets the change to the menu finish. A change asked for during another is dropped, so the
        // next round's entry would otherwise be lost.
        run.advance(500);
    }
}

TEST_F(LegacySceneFixture, HideWillCancelsEveryTimerAndTween) {
    int timerCalls = 0, tweenEnds = 0;
    // Neither this timer nor the tween below belongs to the game, so their silence shows that
    // leaving cancels everything and not just what the game owns.
    run.rt.timers().performWithDelay(1000, [&](engine::TimerEvent&) { ++timerCalls; });
    // Held by the test to its end, so the tween can't stop merely because its object has gone.
    auto obj = engine::newRect(nullptr, 0, 0, 10, 10);
    engine::TweenOptions o;
    o.time = 1000;
    o.onComplete = [&] { ++tweenEnds; };
    run.rt.tweens().to(obj, o);
    record(kMenu);
    back();
    back();
    // Twice the length of the timer and the tween: either would have fired by now if it had
    // outlived the scene.
    run.advance(2000);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(tweenEnds, 0);
}

TEST_F(LegacySceneFixture, ReplayBuildsAFreshGameWhoseSecondsStartFromZero) {
    run.advance(3000);
    EXPECT_EQ(game().seconds(), 3);
    StubGame* first = &game();
    back();
    choose(scene().pausePanel(), "Replay");
    EXPECT_EQ(run.current(), kReplay);
    // Time for the replay helper to come in and hand over to the new entry, yet too short for the
    // new game to have counted a second.
    run.advance(1000);
    ASSERT_EQ(run.current(), kStubScene);
    EXPECT_EQ(log.built, 2);
    EXPECT_NE(&game(), first);
    EXPECT_EQ(game().seconds(), 0);
    EXPECT_EQ(scene().pausePanel(), nullptr);
    back();
    EXPECT_NE(scene().pausePanel(), nullptr) << "the new entry answers the back key";
}

TEST_F(LegacySceneFixture, AfterDisableHomeTheButtonShowsItsPressOpensNothingAndTheBackKeyStillPauses) {
    game().disable();
    auto* button = scene().homeButton();
    // Pressed and released apart, at the middle of the button, because the pressed look can only
    // be seen in between.
    const engine::Bounds b = button->contentBounds();
    run.driver.press((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_TRUE(button->on->isVisible);
    run.driver.release((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(scene().pausePanel(), nullptr);
    // disableHome silences the button alone. The back key takes its own way to the pause panel.
    back();
    EXPECT_NE(scene().pausePanel(), nullptr);
}

TEST_F(LegacySceneFixture, LeavingDuringABlockingWaitFreesTheScreenForTheMenusCards) {
    // The wait is longer than the 2000 ms this test plays, so the blocker must go because the
    // scene is left, not because the wait runs out.
    Classes::Util::Overlay::overlayAndWait(5000, [] { FAIL() << "a cancelled wait calls nothing"; }, false, game().self());
    back();
    back();  // home: hide "will" cancels every timer, and with it the wait
    run.advance(1000);
    ASSERT_EQ(run.current(), kMenu);
    EXPECT_TRUE(ctx().global_overlays.empty());
    // The real menu is used here, not a Recorder, since its cards must take a tap. A static_cast
    // of null stays null, so the check below still holds.
    auto* menu = static_cast<Classes::Menues::MainMenu::MenuGroup*>(run.driver.findObject("main-menu"));
    ASSERT_NE(menu, nullptr);
    run.tap(*menu->card(1));
    run.advance(1000);
    EXPECT_EQ(run.current(), Classes::GameConfig::getSlides().front().scene);
}

TEST_F(LegacySceneFixture, AHandlerLeftByAnEarlierEntryDoesNothing) {
    auto& stack = *ctx().backbutton;
    record("Scenes.Elsewhere");
    run.enter("Scenes.Elsewhere");
    run.enter(kStubScene);
    // Going elsewhere by run.enter leaves the first entry's handler on the stack, and the second
    // entry adds its own on top.
    ASSERT_EQ(stack.size(), 2u);
    // Takes off the handler of the current entry, so the key press below reaches the one left by
    // the first.
    stack.pop();
    back();
    EXPECT_EQ(scene().pausePanel(), nullptr);
    // The old handler was used up by the press, although it opened nothing.
    EXPECT_EQ(stack.size(), 0u);
}

TEST_F(LegacySceneFixture, TheSecondsCountOnlyWhileNotPaused) {
    run.advance(2000);
    EXPECT_EQ(game().seconds(), 2);
    back();  // the pause panel pauses the game
    run.advance(5000);
    EXPECT_EQ(game().seconds(), 2);
    choose(scene().pausePanel(), "Resume");
    // Read after Resume and used as the base, so the sums below do not depend on how the moments
    // around the pause fall.
    const int atResume = game().seconds();
    run.advance(4000);
    EXPECT_EQ(game().seconds(), atResume + 4);
    game().stopCounting();
    run.advance(3000);
    EXPECT_EQ(game().seconds(), atResume + 4);
}

// Both limits are inclusive: 60 seconds still earn three stars and 61 two, 90 still earn two and
// 91 one. However long the game takes, one star remains.
TEST(LegacyStarRule, TwoLimits) {
    const Classes::old_games::StarLimits limits{60, 90};
    const struct { int seconds, stars; } cases[] = {{0, 3}, {60, 3}, {61, 2}, {90, 2}, {91, 1}, {1000, 1}};
    for (const auto& c : cases) EXPECT_EQ(limits.starsFor(c.seconds), c.stars) << c.seconds;
}

// --- the fifteen rows ----------------------------------------------------------------------------

struct Row {
    // The last part of the scene's name. The test puts "Scenes.Games.___OLD." before it.
    const char* game;
    const char* background;  // "" none
    PhysicsUse physics;
    // Whether the physics world is gone once the scene starts to hide. Checked only for rows that
    // start physics in create.
    bool stopsOnHide;
    HomePlace home;
    // True when entering the scene calls the game's show once. False when the entry leaves it
    // uncalled.
    bool showOnDid;
    // What the scene calls on the game as it starts to hide: clean, destroy or neither.
    Release release;
    std::vector<std::pair<std::string, std::string>> effects;  // name, file
    // The effects given up when the scene is destroyed, in the order of `effects`, since the lists
    // are compared whole.
    std::vector<std::string> disposed;
};

// Effects whose file is the folder's own "<name>.mp3", but for the names given with a file.
std::vector<std::pair<std::string, std::string>> files(const std::string& folder, std::vector<std::string> names,
                                                       std::map<std::string, std::string> given = {}) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& n : names) {
        // Later rules win over earlier ones: the folder's own file, then the shared pick-up sound,
        // then the shared digits, and last a file given by name. So "3" in the Memory folder
        // becomes Assets/Sounds/SortHabitat/3.mp3.
        std::string file = "Assets/Sounds/" + folder + "/" + n + ".mp3";
        if (n == "pick-up") file = "Assets/Sounds/ShapeMatch/pick-up.mp3";
        // The length check keeps names that merely contain a digit, such as "fly1", with their own
        // folder.
        if (n.size() == 1 && n[0] >= '1' && n[0] <= '6') file = "Assets/Sounds/SortHabitat/" + n + ".mp3";
        if (given.count(n)) file = given[n];
        out.emplace_back(n, file);
    }
    return out;
}

// Keeps the order of `effects`. For DressUp without "pick-up" this gives appearing, right-placed,
// wrong-placed. An empty `kept` returns every name.
std::vector<std::string> allBut(const std::vector<std::pair<std::string, std::string>>& effects,
                                std::vector<std::string> kept) {
    std::vector<std::string> out;
    for (const auto& [n, f] : effects)
        if (std::find(kept.begin(), kept.end(), n) == kept.end()) out.push_back(n);
    return out;
}

const std::vector<Row>& rows() {
    using P = PhysicsUse;
    using H = HomePlace;
    using R = Release;
    const std::vector<std::string> digits{"1", "2", "3", "4", "5", "6"};
    // Takes the first list by value, so appending leaves the caller's alone. Calls can be nested
    // to put the digits in the middle, as SortHabitat does: wrong, pick-up, 1 to 6,
    // more-appearing, right.
    const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    static const auto bubbles = files("Bubbles", {"fruit-eating", "fruit-appearing", "dino1", "dino2", "bubbleball-touch"},
                                      {{"fruit-appearing", "Assets/Sounds/Bubbles/fruit-appeaing.mp3"}});
    static const auto cards = files("CardsMatch", {"wrong-placed", "card-pop-on-off", "pick-up", "right-placed", "cards-falling",
                                                   "cards-appearing", "bottom-shadow-appearing", "bottom-left-card-appearing"});
    static const auto counting = files("Counting", {"dino-appearing", "pop", "right-answer", "smiley", "wrong-answer", "numbers-come"});
    static const auto dressup = files("DressUp", {"appearing", "right-placed", "wrong-placed", "pick-up"});
    static const auto falling = files("Falling", {"rock-hitting", "rock-falling", "fruit-falling", "fruit-eating", "dino-step"});
    static const auto feed = files("Feeding", {"wrong-food", "food-come", "question-disappearing", "pick-up", "dino1", "dino2",
                                               "eating", "question-appearing", "right-food", "tail-faster"});
    static const auto jumping = files("JumpDino", {"dino-fall-in-water", "dino-go-back-from-water", "JumpA1", "JumpA2", "swimming-dino"});
    static const auto memory = files("Memory", with({"eggs-2wrong-close", "egg-open", "egg-match-correct", "egg-appearing"}, digits));
    static const auto racing = files("Racing", {"car-hit-skid", "finish-line", "moving-sideways-Left", "moving-sideways-Right", "Racing-Loop"},
                                     {{"Racing-Loop", "Assets/Sounds/Racing/Racing-Loop_01.wav"}});
    static const auto shapes = files("ShapeMatch", {"wrong-placed", "pick-up", "right-placed", "dino-coming-from-right"});
    static const auto colours = files("SortColors", {"wrong-placed", "pick-up", "right-placed", "right-dino-going-inside-pipe", "chain-loop"},
                                      {{"chain-loop", "Assets/Sounds/SortColors/chain-loop.wav"}});
    static const auto habitat = files("SortHabitat", with(with({"wrong", "pick-up"}, digits), {"more-appearing", "right"}));
    static const auto tapDino = files("TapDino", with({"trap", "bomb", "horn", "show", "unhit-dino-going-back", "rocks-appearing",
                                                       "hitting-dino", "dino-appearing"}, digits));
    static const auto tapFly = files("TapFly", {"cloud-puff", "fly1", "fly2", "fly3", "hit1", "hit2"});
    static const auto washing = files("Washing", {"show_sponge", "show_hose", "bubbles", "hose", "sparkle", "soap_finish"},
                                      {{"bubbles", "Assets/Sounds/Washing/bubbles1.mp3"}});
    // Written out by hand rather than derived from the declarations, so a changed declaration
    // fails the test until its row here is changed too. An effect missing from the last column is
    // one that the scene leaves loaded.
    static const std::vector<Row> table = {
        {"Bubbles", "Assets/Images/Games/bubbles/background.png", P::StartedInCreate, true, H::Bottom, true, R::None, bubbles, allBut(bubbles, {})},
        {"CardsMatch", "Assets/Images/Games/cards-matching/background.png", P::StartedInCreate, false, H::Bottom, true, R::None, cards, allBut(cards, {"card-pop-on-off", "pick-up"})},
        {"Counting", "Assets/Images/Games/counting/background.png", P::NotUsed, false, H::Top, true, R::None, counting, {}},
        {"DressUp", "Assets/Images/Games/dressup/background.png", P::StartedInCreate, false, H::Top, true, R::None, dressup, allBut(dressup, {"pick-up"})},
        {"Falling", "Assets/Images/Games/falling-objects/background.png", P::StartedInCreate, true, H::Top, true, R::Destroy, falling, allBut(falling, {})},
        {"Feed", "Assets/Images/Games/feed-the-dino/background.png", P::NotUsed, false, H::Bottom, true, R::Clean, feed, allBut(feed, {"food-come", "question-disappearing", "pick-up"})},
        {"Jumping", "", P::NotUsed, false, H::Top, true, R::None, jumping, {}},
        {"Memory", "Assets/Images/Games/memory/background.png", P::NotUsed, false, H::Bottom, false, R::None, memory, allBut(memory, {"egg-appearing"})},
        {"Racing", "", P::StartedInCreate, false, H::Top, false, R::Clean, racing, {}},
        {"ShapeMatch", "Assets/Images/Games/shape-match/background.png", P::StartedInCreate, false, H::Bottom, true, R::None, shapes, allBut(shapes, {"pick-up"})},
        {"SortColors", "Assets/Images/Games/sorting-colors/background.png", P::NotUsed, false, H::Top, true, R::Destroy, colours, allBut(colours, {"pick-up"})},
        {"SortHabitat", "Assets/Images/Games/sorting-habitat/background.png", P::NotUsed, false, H::Bottom, true, R::None, habitat, allBut(habitat, {"pick-up"})},
        {"TapDino", "Assets/Images/Games/tap-the-dino/background.png", P::NotUsed, false, H::Top, true, R::None, tapDino, allBut(tapDino, {})},
        {"TapFly", "Assets/Images/Games/tap-fly/Background.png", P::NotUsed, false, H::Bottom, true, R::Clean, tapFly, allBut(tapFly, {})},
        {"Washing", "Assets/Images/Games/washing/washing-bg.png", P::NotUsed, false, H::Bottom, true, R::None, washing, allBut(washing, {})},
    };
    return table;
}

TEST_F(LegacySceneFixture, TheFifteenRowsAsDeclaredAndAsEntered) {
    ASSERT_EQ(declaredLegacyGames().size(), 15u);
    for (const Row& r : rows()) {
        const std::string name = std::string("Scenes.Games.___OLD.") + r.game;
        SCOPED_TRACE(name);
        const LegacyDeclaration* d = findLegacyGame(name);
        ASSERT_NE(d, nullptr);
        // A row whose game is built is registered when the program starts; one without is not.
        EXPECT_EQ(run.rt.scenes().isRegistered(name), static_cast<bool>(d->build));
        const auto g = asGameDeclaration(*d);
        EXPECT_EQ(g.rules.background, r.background);
        EXPECT_EQ(g.rules.physics, r.physics);
        EXPECT_EQ(g.rules.effects, r.effects);
        EXPECT_EQ(g.rules.disposedOnDestroy, r.disposed);
        EXPECT_EQ(g.completionEvent, "onGameOver");

        // Entered with the stub game.
        log = {};
        // The fixture's own scene, or the row before, may have left physics running. Stopped here,
        // it can only run again because this row starts it.
        engine::physics(run.rt).stop();
        enterStubAs(name);
        const auto& view = *scene().view();
        EXPECT_EQ(engine::physics(run.rt).isRunning(), r.physics == PhysicsUse::StartedInCreate);
        // Child 1 is the rearmost. With a background it is not the game, and for a row without
        // one, such as Jumping, it is the game itself.
        EXPECT_EQ(view.child(1).get() != &game(), *r.background != 0) << "the background under the game";
        EXPECT_EQ(topOfView(), scene().homeButton());
        // At the bottom the button ends 10 above the lower edge: a content height of 960 gives 960
        // - 77 - 10 = 873. At the top it keeps 25 below the banner's height.
        const double y = scene().homeButton()->y;
        if (r.home == HomePlace::Bottom)
            EXPECT_DOUBLE_EQ(y, run.rt.content().height - 77 - 10);
        else
            EXPECT_DOUBLE_EQ(y, ctx().ads->getHeight() + 25);
        EXPECT_EQ(log.shows, r.showOnDid ? 1 : 0);
        record(kMenu);
        // Pause, then home. No time is played before the checks below, so they see what hiding
        // does at its start, before the scene is destroyed.
        back();
        back();
        EXPECT_EQ(log.cleans, r.release == Release::Clean ? 1 : 0) << "hide will";
        EXPECT_EQ(log.destroys, r.release == Release::Destroy ? 1 : 0) << "hide will";
        // Rows that don't start physics are left out, as they have no world of their own to lose.
        if (r.physics == PhysicsUse::StartedInCreate) EXPECT_EQ(!engine::physics(run.rt).hasWorld(), r.stopsOnHide);
        run.advance(500);
        // By now the change has ended and the scene has been destroyed. Falling keeps its single
        // destroy from the hiding, while Bubbles goes from 0 to 1 only at this point.
        EXPECT_EQ(log.destroys, (r.release == Release::Destroy ? 1 : 0) + (std::string(r.game) == "Bubbles" ? 1 : 0))
            << "the bubbles scene's destroy calls the game's";
    }
}

TEST_F(LegacySceneFixture, TheRowsOwnScenery) {
    // Put in by the test, so that there is a banner slot for the scene to bring to the front.
    ctx().grayRect = engine::newRect(nullptr, 0, 0, 10, 10);
    enterStubAs("Scenes.Games.___OLD.Jumping");
    EXPECT_EQ(run.rt.stage().child(run.rt.stage().numChildren()).get(), ctx().grayRect.get()) << "the banner slot in front";

    // Emptied so that only the calls made by entering Memory are counted.
    run.rt.system().calls.clear();
    enterStubAs("Scenes.Games.___OLD.Memory");
    EXPECT_EQ(std::count(run.rt.system().calls.begin(), run.rt.system().calls.end(), "activityIndicator off"), 2);

    enterStubAs("Scenes.Games.___OLD.SortColors");
    // From the back: the background is child 1, the band 2 and the game 3. The cast also checks
    // that the band is a rectangle, so its size and colour can be read.
    auto* band = dynamic_cast<engine::Rect*>(scene().view()->child(2).get());
    ASSERT_NE(band, nullptr) << "over the background, under the game";
    EXPECT_EQ(scene().view()->child(3).get(), &game());
    EXPECT_DOUBLE_EQ(band->y, run.rt.content().height / 2);
    EXPECT_DOUBLE_EQ(band->height(), 500);
    EXPECT_DOUBLE_EQ(band->width(), run.rt.content().width);
    EXPECT_EQ(band->fillColor(), engine::Color::rgb255(0x27, 0x6A, 0x53));
}

}  // namespace

namespace {

// The stand-in under a row with no game: asked for, it is there, and a tap on its dinosaur ends
// the game with three stars.
TEST(LegacyStandIns, AStandInEndsItsGameWithThreeStarsWhenTapped) {
    // A run of its own instead of the fixture, which would put the stub game under the scene.
    gametest::GameRun run;
    registerStandInGames(run.rt.scenes());
    run.enter("Scenes.Games.___OLD.Jumping");
    auto* scene = dynamic_cast<LegacyScene*>(run.rt.scenes().currentScene());
    ASSERT_NE(scene, nullptr);
    auto* dino = run.driver.findObject("stand-in-dino");
    ASSERT_NE(dino, nullptr);
    run.tap(*dino);
    auto* over = dynamic_cast<Classes::old_games::PanelGameOver::Panel*>(scene->gameOverPanel());
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->stars, 3);
}

}  // namespace
