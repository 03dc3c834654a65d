#include "Scenes/Games/GameScene.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/utils.hpp"
#include "Scenes/Games/Dialogs.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Scenes::Games {

namespace Button = Classes::Graphics::Button;

namespace {

constexpr const char* kImmersiveMode = "immersiveSticky";
constexpr double kPauseButtonX = 10, kPauseButtonBelowBanner = 20;

std::string fruitPipeSound(const std::string& name) { return "Assets/Images/Games/FruitTube/Sounds/" + name + ".mp3"; }

SceneRules candyCatch() {
    SceneRules r;
    r.background = "Assets/Images/Games/CandyCatch/Background.png";
    return r;
}

SceneRules cleaning() {
    SceneRules r;
    r.physics = PhysicsUse::NotUsed;
    r.pauseDialogPausesGame = false;
    r.pauseButtonSound = false;
    r.loadInterstitialOnCreate = true;
    r.backHandlerBeforeAds = true;
    r.hide = {.onWill = true, .onDid = true, .clearPauseDialog = true, .cancelTweens = true, .stopPhysics = false};
    r.destroyRemovesGame = true;
    return r;
}

SceneRules color() {
    SceneRules r;
    r.background = "Assets/Images/Games/Color/Background.png";
    r.hide.cleanGame = false;
    return r;
}

SceneRules fruitNinja() {
    SceneRules r;
    r.physics = PhysicsUse::StartedByGame;
    r.pauseBeforeCompletion = true;
    r.immersiveOnShow = true;
    r.hide = {.onWill = false, .onDid = true, .clearPauseDialog = true, .cancelTimers = true, .stopListening = true};
    r.destroyRemovesGame = true;
    return r;
}

SceneRules fruitTube() {
    SceneRules r;
    r.background = "Assets/Images/Games/FruitTube/Background.png";
    r.physics = PhysicsUse::StartedByGame;
    r.pauseBeforeCompletion = true;
    r.immersiveOnShow = true;
    r.hide = {.onWill = false, .onDid = true, .cancelTimers = true, .cleanGame = false};
    r.effects = fruitPipeEffects();
    r.disposedOnDestroy = fruitPipeDisposals();
    return r;
}

SceneRules iceCream() {
    SceneRules r;
    r.hide.cleanGame = false;
    return r;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& fruitPipeEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const char* name : {"pipe-flap-open", "monster-touch-to-eat-1", "monster-touch-to-eat-2",
                                 "monster-touch-to-eat-3", "monster-touch-egg-still-rolling", "monster-shaking-wrong-1",
                                 "monster-shaking-wrong-2", "egg-hitting-other-egg", "egg-falling-not-eaten",
                                 "egg-falling-into-mouth", "egg-coming", "bite1", "bite2", "bite3", "bite4"})
            list.emplace_back(name, fruitPipeSound(name));
        return list;
    }();
    return effects;
}

const std::vector<std::string>& fruitPipeDisposals() {
    // "loop" and "eat" were never registered; "bite1" to "bite4" stay for the rest of the run.
    static const std::vector<std::string> names = {
        "pipe-flap-open",          "monster-touch-to-eat-3",  "monster-touch-to-eat-1", "monster-touch-to-eat-2",
        "monster-touch-egg-still-rolling", "monster-shaking-wrong-1", "loop", "monster-shaking-wrong-2",
        "egg-hitting-other-egg",   "egg-falling-not-eaten",   "egg-falling-into-mouth", "egg-coming", "eat"};
    return names;
}

SceneRules rulesFor(const std::string& sceneName) {
    if (sceneName == "Scenes.Games.CandyCatch") return candyCatch();
    if (sceneName == "Scenes.Games.Cleaning") return cleaning();
    if (sceneName == "Scenes.Games.Color") return color();
    if (sceneName == "Scenes.Games.FruitNinja") return fruitNinja();
    if (sceneName == "Scenes.Games.FruitTube") return fruitTube();
    if (sceneName == "Scenes.Games.IceCream") return iceCream();
    return SceneRules{};
}

// --- one entry of the scene --------------------------------------------------------------------------

// Everything one entry builds. Handlers left behind (the back handler stays in the back-key stack
// until the main menu empties it) hold it weakly: once the entry is over they do nothing.
struct GameScene::Entry {
    GameScene* scene = nullptr;
    std::shared_ptr<Classes::Games::GameObject> game;
    std::shared_ptr<Button::SheetButton> pauseButton;
    std::shared_ptr<engine::Group> pauseDialog, completedDialog;
    engine::ListenerId completionListener = 0;
};

// Only the scene holds its entry, so a live entry means a live scene: a handler of an entry that
// is over, or of a scene that was dropped, finds nothing.
GameScene* GameScene::sceneOf(const std::weak_ptr<Entry>& weak) {
    const auto e = weak.lock();
    return e && e->scene->entry_ == e ? e->scene : nullptr;
}

GameScene::GameScene(SceneRules rules, GameSetup setup) : rules_(std::move(rules)), setup_(std::move(setup)) {}

double GameScene::W() const { return engine::rt().content().width; }
double GameScene::H() const { return engine::rt().content().height; }

Classes::Games::GameObject* GameScene::game() const { return entry_ ? entry_->game.get() : nullptr; }
engine::Group* GameScene::pauseDialog() const { return entry_ ? entry_->pauseDialog.get() : nullptr; }
engine::Group* GameScene::completedDialog() const { return entry_ ? entry_->completedDialog.get() : nullptr; }
Button::SheetButton* GameScene::pauseButton() const { return entry_ ? entry_->pauseButton.get() : nullptr; }

void GameScene::create(engine::SceneEvent&) {
    entry_ = std::make_shared<Entry>();
    entry_->scene = this;
    AppContext& g = ctx();
    if (!rules_.effects.empty()) g.sound_controls->prepare_effect(rules_.effects);
    if (rules_.physics == PhysicsUse::StartedInCreate) engine::physics(engine::rt()).start();
    if (!rules_.background.empty()) view()->insert(Classes::Graphics::Background::construct(rules_.background));
    if (setup_.decorate) setup_.decorate(*this);

    if (!setup_.build) {
        engine::logLine("game scene " + sceneName() + ": no game to build");
    } else if ((entry_->game = setup_.build(*this))) {
        view()->insert(entry_->game);
        std::weak_ptr<Entry> weak = entry_;
        entry_->completionListener = entry_->game->addEventListener(setup_.completionEvent, [weak](engine::Event& e) {
            GameScene* scene = sceneOf(weak);
            if (scene) scene->onCompletion(e.fields().value(Classes::Games::kStarsField, 0));
            return scene != nullptr;
        });
    }
    buildPauseButton();
    if (rules_.loadInterstitialOnCreate) g.ads->loadInterstitial();
}

void GameScene::buildPauseButton() {
    Button::Options o;
    o.on = o.off = "btn-pause";
    o.parent = view();
    o.sc = 1;
    auto button = Button::constructFromSheet(o);
    button->name = "btn-pause";
    button->x = kPauseButtonX;
    button->y = ctx().ads->getHeight() + kPauseButtonBelowBanner;
    button->toFront();
    std::weak_ptr<Entry> weak = entry_;
    button->setTouch([weak](engine::TouchEvent& e) {
        GameScene* scene = sceneOf(weak);
        if (e.phase != engine::TouchPhase::Ended || !scene) return true;
        scene->openPauseDialog();
        if (scene->rules_.pauseButtonSound) ctx().sound_controls->play_effect("button");
        return true;
    });
    entry_->pauseButton = button;
}

void GameScene::show(engine::SceneEvent& e) {
    AppContext& g = ctx();
    if (rules_.immersiveOnShow) engine::rt().system().setImmersive(kImmersiveMode);
    if (e.phase != engine::ScenePhase::Will) return;
    if (rules_.backHandlerBeforeAds) pushBackHandler();
    g.ads->showAds();
    if (!rules_.backHandlerBeforeAds) pushBackHandler();
}

void GameScene::pushBackHandler() {
    std::weak_ptr<Entry> weak = entry_;
    ctx().backbutton->push([weak] {
        // The handler of an entry that is over does nothing, and goes with its press.
        GameScene* scene = sceneOf(weak);
        if (!scene) return;
        scene->onBack();
        scene->pushBackHandler();
    });
}

void GameScene::onBack() {
    if (!entry_) return;
    if (!entry_->pauseDialog && !entry_->completedDialog)
        openPauseDialog();
    else
        leaveHome();
}

// --- dialogs -----------------------------------------------------------------------------------------

void GameScene::openPauseDialog() {
    if (!entry_) return;
    if (entry_->game && rules_.pauseDialogPausesGame) entry_->game->pause();
    auto dialog = makePauseDialog();
    view()->insert(dialog.group);
    entry_->pauseDialog = dialog.group;
    std::weak_ptr<Entry> weak = entry_;
    dialog.group->addEventListener(kButtonSelectedEvent, [weak](engine::Event& e) {
        GameScene* scene = sceneOf(weak);
        if (scene) scene->onPauseSection(e.fields().value(kSectionField, std::string()));
        return scene != nullptr;
    });
    dialog.show();
}

void GameScene::onPauseSection(const std::string& section) {
    if (section == "Resume") {
        if (entry_->game && rules_.pauseDialogPausesGame) entry_->game->resume();
        if (entry_->pauseDialog) entry_->pauseDialog->removeSelf();
        entry_->pauseDialog.reset();
    } else if (section == "Replay") {
        leaveReplay();
    } else if (section == "Home") {
        leaveHome();
    }
}

void GameScene::onCompletion(int stars) {
    if (rules_.pauseBeforeCompletion && entry_->game) entry_->game->pause();
    auto dialog = makeCompletedDialog(stars);
    view()->insert(dialog.group);
    entry_->completedDialog = dialog.group;
    dialog.show();
    std::weak_ptr<Entry> weak = entry_;
    dialog.group->addEventListener(kButtonSelectedEvent, [weak](engine::Event& e) {
        GameScene* scene = sceneOf(weak);
        if (scene) scene->onCompletedSection(e.fields().value(kSectionField, std::string()));
        return scene != nullptr;
    });
}

void GameScene::onCompletedSection(const std::string& section) {
    if (section == "Replay")
        leaveReplay();
    else if (section == "Home")
        leaveHome();
}

// --- ways out ----------------------------------------------------------------------------------------

void GameScene::leaveHome() { leave(kMainMenuScene, false); }
void GameScene::leaveReplay() { leave(sceneName(), true); }

void GameScene::leave(const std::string& target, bool replay) {
    Classes::AdsFacade& ads = *ctx().ads;
    engine::SceneOptions o;
    o.time = kLeaveMs;
    if (ads.hasInterstitial() && ads.canShowInterstitial()) {
        o.effect = engine::SceneEffect::CrossFade;
        o.params = engine::Value{{"next_scene", target}};
        engine::rt().scenes().gotoScene(kInterstitialScene, o);
    } else if (replay) {
        o.effect = engine::SceneEffect::CrossFade;
        engine::rt().scenes().gotoScene(kReplayScene, o);
    } else {
        o.effect = engine::SceneEffect::SlideRight;
        engine::rt().scenes().gotoScene(kMainMenuScene, o);
    }
}

// --- hide and destroy --------------------------------------------------------------------------------

void GameScene::hide(engine::SceneEvent& e) {
    const bool will = e.phase == engine::ScenePhase::Will;
    if ((will && rules_.hide.onWill) || (!will && rules_.hide.onDid)) runHide();
}

void GameScene::runHide() {
    if (!entry_) return;
    const HideRules& h = rules_.hide;
    engine::Runtime& rt = engine::rt();
    if (h.clearPauseDialog) entry_->pauseDialog.reset();
    if (h.cancelTimers) Classes::utils::cancelAllTimers();
    if (h.cancelTweens) rt.tweens().cancelAll();
    if (h.stopPhysics) engine::physics(rt).stop();
    if (h.stopListening && entry_->game) entry_->game->removeEventListener(entry_->completionListener);
    if (h.cleanGame && entry_->game) entry_->game->clean();
}

void GameScene::destroy(engine::SceneEvent&) {
    if (!rules_.disposedOnDestroy.empty()) ctx().sound_controls->dispose_sounds(rules_.disposedOnDestroy);
    if (entry_ && rules_.destroyRemovesGame && entry_->game) entry_->game->removeSelf();
    // The view goes with the scene; what the entry built goes with it.
    entry_.reset();
}

void registerGameScene(engine::SceneManager& scenes, const std::string& name, GameSetup setup) {
    scenes.registerScene(name, [name, setup] { return std::make_unique<GameScene>(rulesFor(name), setup); });
}

}  // namespace Scenes::Games
