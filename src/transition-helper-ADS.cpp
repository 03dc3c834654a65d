/*
 * Covers the way from one scene to the next with a blue screen and, when an advertisement is
 * ready, time to show it. show picks the target and either goes on at once or starts a wait; after
 * the wait the advertisement is asked for and the spinner turns. Two paths then race to goOn, a
 * system event and the end of the turn, and the event path cancels the other. Hiding or destroying
 * the scene removes the listener.
 */
#include "transition-helper-ADS.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "engine/Effects.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "Scenes/scene-main-menu.hpp"
#include "replay-helper.hpp"

namespace transition_helper_ADS {
namespace {

constexpr const char* kSpinnerPicture = "Assets/Images/loading.png";
constexpr double kFadeMs = 400;
constexpr double kWaitMs = 500;
constexpr double kSpinnerFadeMs = 250;
constexpr double kSpinnerTurnMs = 2000;

// Asked on arrival and again after the wait, since the answer may have changed in between.
bool interstitialReady() { return hasCtx() && ctx().ads && ctx().ads->hasInterstitial(); }

std::shared_ptr<engine::FillEffect> fullWipe() {
    auto wipe = std::make_shared<engine::FillEffect>();
    wipe->kind = engine::FillEffect::Kind::LinearWipe;
    wipe->directionX = 1;
    wipe->directionY = 1;
    wipe->smoothness = 1;
    wipe->progress = 1;
    return wipe;
}

}  // namespace

void InterstitialScene::create(engine::SceneEvent&) {
    const engine::ContentArea& area = engine::rt().content();
    blocker_ = engine::newRect(view(), 0, 0, area.width, area.height);
    blocker_->name = "interstitial-blocker";
    blocker_->anchorX = blocker_->anchorY = 0;
    blocker_->setFillColor(engine::Color::rgb255(11, 75, 160));
    engine::setFillEffect(*blocker_, fullWipe());
    blocker_->addEventListener("touch", [](engine::Event&) { return true; });
    blocker_->addEventListener("tap", [](engine::Event&) { return true; });
    engine::logLine("create");
}

void InterstitialScene::show(engine::SceneEvent& e) {
    if (e.phase != engine::ScenePhase::Did) return;
    engine::Runtime& rt = engine::rt();
    engine::logLine("show");
    rt.scenes().removeHidden();
    // Has to run before any path reaches goOn, which reads both the target and the parameters
    // stored here.
    chooseTarget(e.params);
    makeSpinner();
    // Pushed before going on: a target that pushes its own handler on show keeps it on top.
    replay_helper::swallowBack();
    if (!interstitialReady()) {
        goOn();
        return;
    }
    // The wipe is already complete: this only waits.
    engine::TweenOptions wait;
    wait.time = kWaitMs;
    // The progress already stands at 1, so the tween changes nothing visible and serves as a timer
    // whose completion goes on.
    wait.set("effect.progress", 1);
    wait.onComplete = [this] { askForAdvertisement(); };
    rt.tweens().to(blocker_, std::move(wait));
}

void InterstitialScene::chooseTarget(const engine::Value& params) {
    // Kept whole, next_scene included, and handed to the target by goOn, so a game's parameters
    // pass through this scene.
    params_ = params;
    const engine::Value none;
    const engine::Value& next = params.is_object() ? params.value("next_scene", none) : none;
    target_ = next.is_string() ? next.get<std::string>() : Scenes::scene_main_menu::kSceneName;
    const engine::SceneManager& scenes = engine::rt().scenes();
    // Naming this scene as its own target would lead it back to itself, so that counts as unknown
    // too.
    if (target_ == kSceneName || !scenes.isRegistered(target_)) {
        engine::logLine("transition-helper-ADS: no scene \"" + target_ + "\" to go on to; going to the main menu");
        target_ = Scenes::scene_main_menu::kSceneName;
    }
}

void InterstitialScene::makeSpinner() {
    const engine::ContentArea& area = engine::rt().content();
    // A repeated show would otherwise leave the earlier spinner in the view beside the new one.
    if (spinner_) spinner_->removeSelf();
    spinner_ = engine::newImageRect(view(), kSpinnerPicture, 64, 64);
    spinner_->name = "interstitial-spinner";
    spinner_->anchorX = spinner_->anchorY = 0.5;
    spinner_->x = area.width * 0.5;
    spinner_->y = area.height * 0.5;
    // Invisible until askForAdvertisement fades it in, so nothing turns during the first 500 ms.
    spinner_->setAlpha(0);
}

void InterstitialScene::askForAdvertisement() {
    engine::Runtime& rt = engine::rt();
    rt.scenes().removeHidden();
    if (interstitialReady()) {
        // Listening first: an advertisement that reports its opening at once is still heard.
        system_ = &rt.system();
        systemListener_ = system_->addSystemListener([this](engine::SystemEvent&) { onSystemEvent(); });
        ctx().ads->showInterstitial();
    }
    // Runs even if the advertisement has gone since arrival: the spinner then turns its full time
    // and the scene still goes on.
    engine::TweenOptions appear;
    appear.time = kSpinnerFadeMs;
    appear.set("alpha", 1);
    rt.tweens().to(spinner_, std::move(appear));
    engine::TweenOptions turn;
    turn.time = kSpinnerTurnMs;
    // Between two full turns (720 degrees) and not quite three, as 1024 / 360 is about 2.8.
    turn.set("rotation", static_cast<double>(rt.random().range(720, 1024)));
    // The way on when no system event comes: 500 ms of waiting and 2000 ms of turning make 2500
    // ms.
    turn.onComplete = [this] { goOn(); };
    rt.tweens().to(spinner_, std::move(turn));
}

// The advertisement opening or closing suspends or resumes the app: the first such event
// leads on at once, and the end of the turn leads nowhere.
void InterstitialScene::onSystemEvent() {
    stopListening();
    // Drops the turn together with its completion, which would otherwise call goOn a second time.
    if (spinner_) engine::rt().tweens().cancel(spinner_.get());
    goOn();
}

void InterstitialScene::stopListening() {
    // An id of 0 means no listener, so the event, hide and the destructor can each call this in
    // whatever order they come.
    if (systemListener_ == 0 || !system_) return;
    system_->removeSystemListener(systemListener_);
    systemListener_ = 0;
}

void InterstitialScene::goOn() {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = kFadeMs;
    o.params = params_;
    engine::rt().scenes().gotoScene(target_, o);
}

void InterstitialScene::hide(engine::SceneEvent& e) {
    if (e.phase != engine::ScenePhase::Did) return;
    // The turn's completion and the listener both hold `this`, so neither may outlast the scene's
    // time on screen.
    if (spinner_) engine::rt().tweens().cancel(spinner_.get());
    stopListening();
}

void registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { return std::make_unique<InterstitialScene>(); });
}

}  // namespace transition_helper_ADS
