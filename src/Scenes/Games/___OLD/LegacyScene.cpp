/*
 * Runs a legacy game inside the shared scene base, adding the home button and the pause and
 * game-over panels. The base calls buildForm once the game exists and forgetForm when the entry
 * ends; touches and panel events come back through weak references to that entry. A panel's choice
 * then resumes the game or leaves the scene.
 */
#include "Scenes/Games/___OLD/LegacyScene.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/GameConfig.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"
#include "Classes/_____OLD___Games/PanelGameOver.hpp"
#include "Classes/_____OLD___Games/PanelPause.hpp"
#include "engine/Runtime.hpp"

namespace Scenes::Games::old {

namespace Button = Classes::Graphics::Button;
namespace PanelParts = Classes::old_games::PanelParts;

namespace {

constexpr double kHomeX = 10, kHomeBottomGap = 10, kHomeBelowBanner = 25;

}  // namespace

// The base is initialised before row_, so it reads the row before the move empties it.
LegacyScene::LegacyScene(LegacyDeclaration row) : SceneBase(asGameDeclaration(row)), row_(std::move(row)) {}

Classes::old_games::LegacyGame* LegacyScene::legacyGame() const {
    return dynamic_cast<Classes::old_games::LegacyGame*>(game());
}

void LegacyScene::create(engine::SceneEvent& e) {
    SceneBase::create(e);
    // Done after the base create, so that the rectangle also rises above what create has just
    // added.
    if (row_.grayRectToFront && hasCtx() && ctx().grayRect) ctx().grayRect->toFront();
}

void LegacyScene::buildForm() {
    auto button = Button::getHomeSmall();
    view()->insert(button);
    button->name = "btn-home";
    button->x = kHomeX;
    // With H 480 and a button 40 high, Bottom gives y 430; Top under a banner 50 high gives 75.
    button->y = row_.home == HomePlace::Bottom ? H() - button->height() - kHomeBottomGap
                                               : ctx().ads->getHeight() + kHomeBelowBanner;
    // Weak, so a touch that arrives after the entry is over finds no scene and does nothing.
    const EntryRef ref = entry();
    button->setTouch([ref](engine::TouchEvent& e) {
        LegacyScene* scene = legacySceneOf(ref);
        if (e.phase != engine::TouchPhase::Ended || !scene) return true;
        scene->openPausePanel();
        Classes::Sound::play("button");
        return true;
    });
    homeButton_ = button;
    // The habitat game's disableHome: the button keeps its pictures and opens nothing.
    if (game()) {
        game()->addEventListener(Classes::old_games::kDisableHomeEvent, [ref](engine::Event&) {
            LegacyScene* scene = legacySceneOf(ref);
            if (scene && scene->homeButton_) scene->homeButton_->clean();
            return scene != nullptr;
        });
    }
}

// Drops only this scene's references, so the next entry starts with no panel open.
void LegacyScene::forgetForm() {
    homeButton_.reset();
    pausePanel_.reset();
    gameOverPanel_.reset();
}

void LegacyScene::show(engine::SceneEvent& e) {
    SceneBase::show(e);
    if (row_.activityIndicatorOff) engine::rt().system().setActivityIndicator(false);
    if (e.phase == engine::ScenePhase::Did && row_.showOnDid && game()) game()->show();
}

void LegacyScene::hide(engine::SceneEvent& e) {
    SceneBase::hide(e);  // every timer and tween, the world and a clean where the row says
    // The base hide runs first, so timers and tweens are already cancelled when the game is
    // destroyed.
    if (e.phase == engine::ScenePhase::Will && row_.releaseOnHide == Release::Destroy) release(Release::Destroy);
}

void LegacyScene::destroy(engine::SceneEvent& e) {
    // Must come before the base destroy, which ends the entry; afterwards game() is null and
    // release would do nothing.
    if (row_.destroyOnDestroy) release(Release::Destroy);
    SceneBase::destroy(e);
}

// Handles Destroy only, as Clean is done by the base hide. A game that is not a LegacyGame, such
// as a stub, has no destroy of that kind and is cleaned instead.
void LegacyScene::release(Release r) {
    if (r != Release::Destroy || !game()) return;
    if (auto* legacy = legacyGame())
        legacy->destroy();
    else
        game()->clean();
}

// The first press opens the pause panel and a second goes home; with the game-over panel showing,
// one press is enough.
void LegacyScene::onBack() {
    if (!inEntry()) return;
    if (!pausePanel_ && !gameOverPanel_)
        openPausePanel();
    else
        leaveHome();
}

void LegacyScene::leaveNext() { Games::leaveNext(Classes::GameConfig::getNextScene(sceneName())); }

// --- panels ------------------------------------------------------------------------------------------

void LegacyScene::listenToPanel(PanelParts::Panel& panel, void (LegacyScene::*handler)(const std::string&)) {
    // Ties the panel's events to the entry that opened it, so a late choice cannot act on a
    // following entry.
    const EntryRef ref = entry();
    panel.addEventListener(PanelParts::kButtonSelectedEvent, [ref, handler](engine::Event& e) {
        LegacyScene* scene = legacySceneOf(ref);
        // An event without a section gives an empty string, which matches no branch in either
        // handler.
        if (scene) (scene->*handler)(e.fields().value(PanelParts::kSectionField, std::string()));
        return scene != nullptr;
    });
}

void LegacyScene::openPausePanel() {
    if (!inEntry()) return;
    // The game is paused before the panel is built; only Resume undoes this, while the other
    // choices leave the scene.
    if (game()) game()->pause();
    auto panel = Classes::old_games::PanelPause::construct();
    view()->insert(panel);  // above everything, the home button too
    pausePanel_ = panel;
    listenToPanel(*panel, &LegacyScene::onPauseSection);
    panel->show();
    ctx().ads->hideAd();
}

void LegacyScene::onPauseSection(const std::string& section) {
    if (section == "Resume") {
        if (game()) game()->resume();
        // The panel is taken off the display before the reference goes; with pausePanel_ null, the
        // back key opens a new panel instead of leaving.
        if (pausePanel_) pausePanel_->removeSelf();
        pausePanel_.reset();
        ctx().ads->showAds();
    } else if (section == "Replay") {
        leaveReplay();
    } else if (section == "Home") {
        leaveHome();
    }
}

// Above the pause panel when that is open: the back key then goes home.
void LegacyScene::onCompletion(int stars) {
    // A repeated completion event is ignored while the first panel is held, so panels do not
    // stack.
    if (!inEntry() || gameOverPanel_) return;
    if (game()) game()->pause();
    auto panel = Classes::old_games::PanelGameOver::construct(stars);
    view()->insert(panel);
    gameOverPanel_ = panel;
    panel->show();
    listenToPanel(*panel, &LegacyScene::onGameOverSection);
    ctx().ads->hideAd();
}

void LegacyScene::onGameOverSection(const std::string& section) {
    if (section == "Next")
        leaveNext();
    else if (section == "Replay")
        leaveReplay();
    else if (section == "Home")
        leaveHome();
}

}  // namespace Scenes::Games::old
