// The game scene template with a stub game: the pause dialog from the back key and the pause
// button, Resume, back with a dialog open, the ways out by the interstitial answers, Replay
// building the game afresh, the pause button's place, the deviations kept as data, and the
// tutorial hand's preference rule.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/Games/CompletedDialog.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/PauseDialog.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Physics.hpp"
#include "games/game_fixture.hpp"

namespace {

using Scenes::Games::GameDeclaration;
using Scenes::Games::GameScene;
using Scenes::Games::SceneBase;
constexpr const char* kStubScene = "Scenes.Games.Stub";
constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr const char* kInterstitial = "transition-helper-ADS";
constexpr const char* kReplay = "replay-helper";

struct StubLog {
    int built = 0, pauses = 0, resumes = 0, cleans = 0, shows = 0;
};

class StubGame : public Classes::Games::GameObject {
public:
    explicit StubGame(StubLog& log) : log_(log) { ++log_.built; }
    void pause() override { ++log_.pauses, GameObject::pause(); }
    void resume() override { ++log_.resumes, GameObject::resume(); }
    void clean() override { ++log_.cleans, GameObject::clean(); }
    void show() override { ++log_.shows; }
    void finish(int stars) { sendCompletion("onGameEnd", stars); }

private:
    StubLog& log_;
};

using gametest::Recorder;

class GameSceneFixture : public ::testing::Test {
protected:
    explicit GameSceneFixture(gametest::Screen s = {}) : run(s) { enterStubAs(kStubScene); }

    // The stub game on the template under a scene name, with the rules that name's game
    // declares (the template's form for a name no game has), entered.
    void enterStubAs(const std::string& name) {
        const GameDeclaration* declared = Scenes::Games::findGame(name);
        GameDeclaration stub{.scene = name, .rules = declared ? declared->rules : Scenes::Games::SceneRules{}};
        stub.build = [this](SceneBase&) {
            auto game = std::make_shared<StubGame>(log);
            games.push_back(game);
            return game;
        };
        Scenes::Games::registerGameScene(run.rt.scenes(), stub);
        run.enter(name);
    }

    GameScene& scene() { return *run.gameScene(); }
    StubGame& game() { return *games.back(); }
    void back() { run.driver.back(); }
    // Chooses a section of a dialog of the kit once its buttons have risen.
    void choose(engine::Group* dialog, const std::string& section) {
        ASSERT_NE(dialog, nullptr);
        run.advance(3000);
        auto* modal = dynamic_cast<Classes::Games::DialogParts::ModalDialog*>(dialog);
        ASSERT_NE(modal, nullptr);
        ASSERT_NE(modal->button(section), nullptr) << section;
        run.tap(*modal->button(section));
    }
    // Replaces a scene of the app by a recorder of its entries.
    std::vector<engine::Value>& record(const std::string& name) {
        auto& entries = recorded[name];
        run.rt.scenes().removeScene(name);  // forgets the loaded one, so the factory is used
        run.rt.scenes().registerScene(name, [&entries] { return std::make_unique<Recorder>(entries); });
        return entries;
    }

    gametest::GameRun run;
    StubLog log;
    std::vector<std::shared_ptr<StubGame>> games;
    std::map<std::string, std::vector<engine::Value>> recorded;
};

TEST_F(GameSceneFixture, EntryBuildsTheGameAndStartsTheWorld) {
    EXPECT_EQ(log.built, 1);
    EXPECT_EQ(game().parent(), scene().view());
    EXPECT_TRUE(engine::physics(run.rt).isRunning());
    EXPECT_EQ(scene().pauseDialog(), nullptr);
    // The pause button is the topmost object of the view.
    EXPECT_EQ(scene().view()->child(scene().view()->numChildren()).get(), scene().pauseButton());
}

TEST_F(GameSceneFixture, BackPausesResumeResumesAndTheNextBackOpensANewDialog) {
    back();
    engine::Group* first = scene().pauseDialog();
    ASSERT_NE(first, nullptr);
    const auto keep = first->self();  // so that a new dialog cannot take its place in memory
    EXPECT_NE(dynamic_cast<Classes::Games::PauseDialog::Dialog*>(first), nullptr);
    EXPECT_EQ(first->parent(), scene().view());
    EXPECT_EQ(log.pauses, 1);
    EXPECT_TRUE(game().isPaused());

    choose(first, "Resume");
    EXPECT_EQ(log.resumes, 1);
    EXPECT_EQ(scene().pauseDialog(), nullptr);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(run.current(), kStubScene);

    back();
    ASSERT_NE(scene().pauseDialog(), nullptr);
    EXPECT_NE(scene().pauseDialog(), first);
    EXPECT_EQ(log.pauses, 2);
    EXPECT_EQ(run.current(), kStubScene);
}

TEST_F(GameSceneFixture, ThePauseButtonOpensTheDialogWithItsSound) {
    const int buttonSounds = run.plays("Button.mp3");
    run.tap(*scene().pauseButton());
    ASSERT_NE(scene().pauseDialog(), nullptr);
    EXPECT_EQ(log.pauses, 1);
    EXPECT_EQ(run.plays("Button.mp3"), buttonSounds + 1);
}

TEST_F(GameSceneFixture, BackWithEitherDialogOpenTakesHome) {
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completion dialog" : "pause dialog");
        if (completed)
            game().finish(2);
        else
            back();
        ASSERT_TRUE(scene().pauseDialog() || scene().completedDialog());
        back();
        run.advance(500);
        EXPECT_EQ(run.current(), kMenu);
        run.enter(kStubScene);
    }
}

TEST_F(GameSceneFixture, TheCompletionEventOpensTheDialogWithItsStars) {
    game().finish(3);
    auto* dialog = dynamic_cast<Classes::Games::CompletedDialog::Dialog*>(scene().completedDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->stars(), 3);
    EXPECT_EQ(log.pauses, 0);  // the template's form does not pause before the dialog
    choose(dialog, "Home");
    run.advance(500);
    EXPECT_EQ(run.current(), kMenu);
}

TEST_F(GameSceneFixture, WaysOutByTheInterstitialAnswers) {
    struct Case {
        bool ready, paced, replay;
        const char* target;
        const char* nextScene;  // null: no parameters
        bool crossFade;
    };
    const Case cases[] = {
        {false, false, false, kMenu, nullptr, false},  {true, false, false, kMenu, nullptr, false},
        {false, true, false, kMenu, nullptr, false},   {true, true, false, kInterstitial, kMenu, true},
        {false, false, true, kReplay, nullptr, true},  {true, false, true, kReplay, nullptr, true},
        {false, true, true, kReplay, nullptr, true},   {true, true, true, kInterstitial, kStubScene, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.replay ? "Replay" : "Home") + (c.ready ? " ready" : "") + (c.paced ? " paced" : ""));
        for (const char* name : {kMenu, kInterstitial, kReplay}) recorded[name].clear(), record(name);
        gametest::TestAds& ads = run.testAds();
        ads.ready = c.ready, ads.paced = c.paced;
        if (c.replay)
            scene().leaveReplay();
        else
            scene().leaveHome();
        engine::Group* incoming = run.rt.scenes().find(c.target)->view();
        ASSERT_NE(incoming, nullptr);
        if (c.crossFade) {
            EXPECT_EQ(incoming->x, 0);
            EXPECT_EQ(incoming->alpha(), 0);
        } else {
            EXPECT_LT(incoming->x, 0);  // slides in from the left
        }
        EXPECT_EQ(run.current(), c.target);
        run.advance(380);
        EXPECT_TRUE(run.rt.scenes().isChanging());
        run.advance(40);
        EXPECT_FALSE(run.rt.scenes().isChanging());
        ASSERT_EQ(recorded[c.target].size(), 1u);
        const engine::Value& params = recorded[c.target].front();
        if (c.nextScene)
            EXPECT_EQ(params.value("next_scene", std::string()), c.nextScene);
        else
            EXPECT_TRUE(params.is_null() || params.empty());
        run.enter(kStubScene);
    }
}

TEST_F(GameSceneFixture, ReplayBuildsAFreshGameObject) {
    back();
    StubGame* first = &game();
    choose(scene().pauseDialog(), "Replay");
    EXPECT_EQ(run.current(), kReplay);
    run.advance(1000);
    ASSERT_EQ(run.current(), kStubScene);
    EXPECT_EQ(log.built, 2);
    EXPECT_NE(&game(), first);
    EXPECT_EQ(scene().pauseDialog(), nullptr);
    EXPECT_EQ(log.cleans, 1);
    // The new entry has no dialog recorded: back pauses the new game.
    back();
    EXPECT_NE(scene().pauseDialog(), nullptr);
    EXPECT_TRUE(game().isPaused());
}

TEST_F(GameSceneFixture, LeavingCleansTheGameAndStopsTheWorld) {
    back();
    back();
    EXPECT_EQ(log.cleans, 1);
    EXPECT_FALSE(engine::physics(run.rt).hasWorld());
    run.advance(500);
    // The handler the entry left on the stack is gone with the menu's reset; a press does nothing.
    EXPECT_EQ(ctx().backbutton->size(), 0u);
}

TEST_F(GameSceneFixture, AHandlerLeftByAnEarlierEntryDoesNothing) {
    auto& stack = *ctx().backbutton;
    // Away and back without the menu, which would empty the stack: the first entry's handler
    // stays below the second's.
    record("Scenes.Elsewhere");
    run.enter("Scenes.Elsewhere");
    run.enter(kStubScene);
    ASSERT_EQ(stack.size(), 2u);
    stack.pop();  // the second entry's handler
    back();       // reaches the first entry's handler
    EXPECT_EQ(scene().pauseDialog(), nullptr);
    EXPECT_EQ(log.pauses, 0);
    EXPECT_EQ(stack.size(), 0u);  // it did not push itself again
}

class PauseButtonPlaceFixture : public ::testing::TestWithParam<std::pair<gametest::Screen, double>> {};

TEST_P(PauseButtonPlaceFixture, BelowTheBannerStrip) {
    gametest::GameRun run(GetParam().first);
    StubLog log;
    Scenes::Games::registerGameScene(
        run.rt.scenes(), {.scene = kStubScene, .build = [&log](SceneBase&) { return std::make_shared<StubGame>(log); }});
    run.enter(kStubScene);
    const engine::Bounds b = run.gameScene()->pauseButton()->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 10);
    EXPECT_DOUBLE_EQ(b.yMin, GetParam().second);
    EXPECT_DOUBLE_EQ(b.width(), 56.25);
    EXPECT_DOUBLE_EQ(b.height(), 56.25);
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseButtonPlaceFixture,
                         ::testing::Values(std::pair{gametest::Screen{768, 1024}, 90.0},
                                           std::pair{gametest::Screen{540, 960}, 135.0},
                                           std::pair{gametest::Screen{360, 780}, 135.0}));

// --- the deviations, as data ------------------------------------------------------------------------

// Each game's declaration beside its scene holds where it differs; these six differ so.
TEST(SceneRules, TheSixDeclaredScenesDifferAsListed) {
    using Scenes::Games::PhysicsUse;
    const auto rulesFor = [](const char* scene) {
        const GameDeclaration* game = Scenes::Games::findGame(scene);
        EXPECT_NE(game, nullptr) << scene;
        return game ? game->rules : Scenes::Games::SceneRules{};
    };
    const auto candy = rulesFor("Scenes.Games.CandyCatch");
    EXPECT_EQ(candy.background, "Assets/Images/Games/CandyCatch/Background.png");
    EXPECT_EQ(candy.physics, PhysicsUse::StartedInCreate);
    EXPECT_TRUE(candy.hide.onWill && !candy.hide.onDid && candy.hide.cleanGame && candy.hide.stopPhysics);

    const auto washing = rulesFor("Scenes.Games.Cleaning");
    EXPECT_TRUE(washing.background.empty());
    EXPECT_FALSE(washing.pause.dialogPausesGame);
    EXPECT_FALSE(washing.pause.buttonSound);
    EXPECT_TRUE(washing.loadInterstitialOnCreate && washing.backHandlerBeforeAds && washing.destroyRemovesGame);
    EXPECT_TRUE(washing.hide.onWill && washing.hide.onDid && washing.hide.clearPauseDialog);

    const auto ninja = rulesFor("Scenes.Games.FruitNinja");
    EXPECT_EQ(ninja.physics, PhysicsUse::StartedByGame);
    EXPECT_TRUE(ninja.pause.beforeCompletion && ninja.immersiveOnShow);
    EXPECT_TRUE(!ninja.hide.onWill && ninja.hide.onDid && ninja.hide.cancelTimers && ninja.hide.stopListening);

    const auto pipe = rulesFor("Scenes.Games.FruitTube");
    EXPECT_EQ(pipe.effects.size(), 15u);
    EXPECT_EQ(pipe.effects.front().second, "Assets/Images/Games/FruitTube/Sounds/pipe-flap-open.mp3");
    EXPECT_EQ(pipe.disposedOnDestroy.size(), 13u);
    EXPECT_FALSE(pipe.hide.cleanGame);

    for (const char* name : {"Scenes.Games.Color", "Scenes.Games.IceCream"}) {
        SCOPED_TRACE(name);
        const auto r = rulesFor(name);
        EXPECT_TRUE(r.hide.onWill && r.hide.cancelTweens && r.hide.stopPhysics && !r.hide.cleanGame);
    }
}

// A row that does not call its game's clean (the colour flip's) still has the game marked at the
// hide, so a wait the game owns does nothing once the scene has gone.
TEST_F(GameSceneFixture, EveryHideMarksTheGameSoThatItsWaitsEndEvenWithoutItsClean) {
    enterStubAs("Scenes.Games.Color");
    const auto left = game().self();
    const int cleans = log.cleans;  // the first stub's, at its own hide
    bool called = false;
    Classes::Util::Overlay::overlayAndWait(500, [&called] { called = true; }, true, left);
    back();
    back();  // home
    run.advance(1000);
    EXPECT_EQ(log.cleans, cleans) << "this row does not call clean";
    EXPECT_TRUE(Classes::Util::Overlay::isCleaned(*left));
    EXPECT_FALSE(called);
}

class DeviationFixture : public GameSceneFixture {};

TEST_F(DeviationFixture, TheWashingScenesPauseDialogLeavesTheGameRunning) {
    enterStubAs("Scenes.Games.Cleaning");
    const int buttonSounds = run.plays("Button.mp3");
    run.tap(*scene().pauseButton());
    ASSERT_NE(scene().pauseDialog(), nullptr);
    EXPECT_EQ(log.pauses, 0);
    EXPECT_EQ(run.plays("Button.mp3"), buttonSounds);
    choose(scene().pauseDialog(), "Resume");
    EXPECT_EQ(log.resumes, 0);
    EXPECT_EQ(scene().pauseDialog(), nullptr);
}

// The template's form never calls the game's show; the stepping stones' scene does, once, when
// it has come on screen. The tower climb's pause dialog only covers its game.
TEST_F(DeviationFixture, TheSteppingStonesSceneShowsItsGameAndTheClimbsDialogDoesNotPause) {
    EXPECT_EQ(log.shows, 0);
    enterStubAs("Scenes.Games.Jump");
    EXPECT_EQ(log.shows, 1);
    run.advance(1000);
    EXPECT_EQ(log.shows, 1);
    enterStubAs("Scenes.Games.JumpUp");
    run.tap(*scene().pauseButton());
    ASSERT_NE(scene().pauseDialog(), nullptr);
    EXPECT_EQ(log.pauses, 0);
    EXPECT_EQ(log.shows, 1);
}

TEST_F(DeviationFixture, FruitSlicingPausesItsGameBeforeTheCompletionDialog) {
    enterStubAs("Scenes.Games.FruitNinja");
    game().finish(1);
    EXPECT_EQ(log.pauses, 1);
    EXPECT_NE(scene().completedDialog(), nullptr);
}

// --- the tutorial hand --------------------------------------------------------------------------------

TEST(TutorialHandRule, ShownOnTheFirstTwoPlays) {
    struct Case {
        std::optional<engine::Value> stored;
        bool shown;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {std::nullopt, true, "1"},
        {engine::Value("1"), true, "false"},
        {engine::Value("false"), false, "false"},
        {engine::Value("yes"), true, "1"},
        {engine::Value(1), true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored->dump() : "absent");
        gametest::GameRun run({}, engine::Value::object());
        if (c.stored) run.rt.preferences().save({{"seftecandy", *c.stored}});
        EXPECT_EQ(Classes::Games::TutorialHand::decide("seftecandy"), c.shown);
        EXPECT_EQ(run.rt.preferences().get("seftecandy")->get<std::string>(), *c.after);
    }
}

TEST(TutorialHandRule, ThreePlaysInARowShowItTwice) {
    gametest::GameRun run({}, engine::Value::object());
    EXPECT_TRUE(Classes::Games::TutorialHand::decide("sefteninja"));
    EXPECT_TRUE(Classes::Games::TutorialHand::decide("sefteninja"));
    EXPECT_FALSE(Classes::Games::TutorialHand::decide("sefteninja"));
    run.rt.preferences().remove("sefteninja");
    EXPECT_TRUE(Classes::Games::TutorialHand::decide("sefteninja"));
}

TEST(TutorialHandGesture, TheSwipeFadesInSweepsFadesOutAndGoes) {
    gametest::GameRun run;
    auto hand = Classes::Games::TutorialHand::make(&run.rt.stage());
    EXPECT_EQ(hand->alpha(), 0);
    EXPECT_EQ(hand->rotation, 20);
    EXPECT_DOUBLE_EQ(hand->width(), 61);
    EXPECT_DOUBLE_EQ(hand->height(), 182.5);
    Classes::Games::TutorialHand::swipe(hand, 100, 200, 340);
    EXPECT_DOUBLE_EQ(hand->xScale, 1.25);
    run.advance(1000);
    EXPECT_NEAR(hand->alpha(), 1, 1e-9);
    EXPECT_NEAR(hand->xScale, 1, 1e-9);
    run.advance(1000);
    EXPECT_NEAR(hand->x, 340, 1e-9);
    EXPECT_NEAR(hand->rotation, -20, 1e-9);
    run.advance(1000);
    EXPECT_TRUE(hand->isRemoved());
}

}  // namespace
