#include "Scenes/Games/SceneBase.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/Util/Backbutton.hpp"
#include "Classes/utils.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "replay-helper.hpp"
#include "transition-helper-ADS.hpp"

namespace Scenes::Games {

namespace {

constexpr const char* kImmersiveMode = "immersiveSticky";

bool interstitialDue() {
    return hasCtx() && ctx().ads && ctx().ads->hasInterstitial() && ctx().ads->canShowInterstitial();
}

enum class Way { Home, Replay, Next };

void leave(const std::string& target, Way way) {
    engine::SceneOptions o;
    o.time = kLeaveMs;
    if (interstitialDue()) {
        o.effect = engine::SceneEffect::CrossFade;
        o.params = engine::Value{{"next_scene", target}};
        engine::rt().scenes().gotoScene(transition_helper_ADS::kSceneName, o);
    } else if (way == Way::Replay) {
        o.effect = engine::SceneEffect::CrossFade;
        engine::rt().scenes().gotoScene(replay_helper::kSceneName, o);
    } else {
        o.effect = way == Way::Next ? engine::SceneEffect::SlideLeft : engine::SceneEffect::SlideRight;
        engine::rt().scenes().gotoScene(target, o);
    }
}

}  // namespace

void leaveHome() { leave(scene_main_menu::kSceneName, Way::Home); }
void leaveReplay(const std::string& scene) { leave(scene, Way::Replay); }
void leaveNext(const std::string& scene) { leave(scene, Way::Next); }

// --- one entry of the scene --------------------------------------------------------------------------

// Everything one entry builds that the base holds. Handlers left behind (the back handler stays
// in the back-key stack until the main menu empties it) hold it weakly: once the entry is over
// they do nothing.
struct SceneBase::Entry {
    SceneBase* scene = nullptr;
    std::shared_ptr<Classes::Games::GameObject> game;
    engine::ListenerId completionListener = 0;
};

// Only the scene holds its entry, so a live entry means a live scene: a handler of an entry that
// is over, or of a scene that was dropped, finds nothing.
SceneBase* SceneBase::sceneOf(const EntryRef& ref) {
    const auto e = ref.lock();
    return e && e->scene->entry_ == e ? e->scene : nullptr;
}

SceneBase::SceneBase(GameDeclaration game) : game_(std::move(game)) {}

double SceneBase::W() const { return engine::rt().content().width; }
double SceneBase::H() const { return engine::rt().content().height; }

Classes::Games::GameObject* SceneBase::game() const { return entry_ ? entry_->game.get() : nullptr; }

void SceneBase::create(engine::SceneEvent&) {
    forgetForm();
    entry_ = std::make_shared<Entry>();
    entry_->scene = this;
    const SceneRules& rules = game_.rules;
    if (!rules.effects.empty()) Classes::Sound::prepare(rules.effects);
    if (rules.physics == PhysicsUse::StartedInCreate) engine::physics(engine::rt()).start();
    if (!rules.background.empty()) view()->insert(Classes::Graphics::Background::construct(rules.background));
    if (game_.decorate) game_.decorate(*this);
    buildGame();
    buildForm();
    if (rules.loadInterstitialOnCreate) ctx().ads->loadInterstitial();
}

void SceneBase::buildGame() {
    if (!game_.build) {
        engine::logLine("game scene " + sceneName() + ": no game to build");
        return;
    }
    if (!(entry_->game = game_.build(*this))) return;
    view()->insert(entry_->game);
    const EntryRef ref = entry_;
    entry_->completionListener = entry_->game->addEventListener(game_.completionEvent, [ref](engine::Event& e) {
        SceneBase* scene = sceneOf(ref);
        if (scene) scene->onCompletion(e.fields().value(Classes::Games::kStarsField, 0));
        return scene != nullptr;
    });
}

void SceneBase::show(engine::SceneEvent& e) {
    const SceneRules& rules = game_.rules;
    if (rules.immersiveOnShow) engine::rt().system().setImmersive(kImmersiveMode);
    if (e.phase != engine::ScenePhase::Will) {
        if (rules.showsGameOnDid && game()) game()->show();
        return;
    }
    if (rules.backHandlerBeforeAds) pushBackHandler();
    if (rules.showAdsOnShow) ctx().ads->showAds();
    if (!rules.backHandlerBeforeAds) pushBackHandler();
}

void SceneBase::pushBackHandler() {
    const EntryRef ref = entry_;
    ctx().backbutton->push([ref] {
        // The handler of an entry that is over does nothing, and goes with its press.
        SceneBase* scene = sceneOf(ref);
        if (!scene) return;
        scene->onBack();
        scene->pushBackHandler();
    });
}

// --- hide and destroy --------------------------------------------------------------------------------

void SceneBase::hide(engine::SceneEvent& e) {
    const bool will = e.phase == engine::ScenePhase::Will;
    const HideRules& h = game_.rules.hide;
    if ((will && h.onWill) || (!will && h.onDid)) runHide(will);
}

// By the "did" phase the next scene is the one shown, and may have started tweens of its own (a
// page turned while this scene slid away): that phase ends only the tweens of this scene's view.
void SceneBase::runHide(bool will) {
    if (!entry_) return;
    const HideRules& h = game_.rules.hide;
    engine::Runtime& rt = engine::rt();
    if (h.clearPauseDialog) clearDialogs();
    if (h.cancelTimers) Classes::utils::cancelAllTimers();
    if (h.cancelTweens) will ? rt.tweens().cancelAll() : rt.tweens().cancelWithin(*view());
    if (h.stopPhysics) engine::physics(rt).stop();
    if (h.stopListening && entry_->game) entry_->game->removeEventListener(entry_->completionListener);
    if (!entry_->game) return;
    // Every row marks its game over for the kit's owner-aware waits, so that a game without a
    // clean of its own starts nothing from a wait once its scene has gone.
    Classes::Util::Overlay::markCleaned(*entry_->game);
    if (h.cleanGame) entry_->game->clean();
}

void SceneBase::destroy(engine::SceneEvent&) {
    const SceneRules& rules = game_.rules;
    if (!rules.disposedOnDestroy.empty()) ctx().sound_controls->dispose_sounds(rules.disposedOnDestroy);
    if (entry_ && rules.destroyRemovesGame && entry_->game) entry_->game->removeSelf();
    // The view goes with the scene; what the entry built goes with it.
    entry_.reset();
    forgetForm();
}

}  // namespace Scenes::Games
