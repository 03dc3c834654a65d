/*
 * Builds the pause button over a running game and handles its pause and completion dialogs. The
 * button or the back key opens the pause dialog, and the section chosen there resumes, replays or
 * goes home. Each handler holds its entry weakly and looks the scene up when called, so one that
 * outlives its entry does nothing.
 */
#include "Scenes/Games/GameScene.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Scenes/Games/Dialogs.hpp"

namespace Scenes::Games {

namespace Button = Classes::Graphics::Button;

namespace {

constexpr double kPauseButtonX = 10, kPauseButtonBelowBanner = 20, kPauseButtonSide = 45;

}  // namespace

engine::Bounds GameScene::pauseButtonArea() {
    const double top = ctx().ads->getHeight() + kPauseButtonBelowBanner;
    // At a globalScale of 1.25 the side is 45 x 1.25 = 56.25, so the area runs from x 10 to 66.25.
    const double side = kPauseButtonSide * ctx().globalScale;  // the button is drawn at globalScale
    engine::Bounds b;
    b.add(kPauseButtonX, top);
    b.add(kPauseButtonX + side, top + side);
    return b;
}

void GameScene::buildForm() {
    Button::Options o;
    o.on = o.off = "btn-pause";
    o.parent = view();
    o.sc = 1;
    auto button = Button::constructFromSheet(o);
    button->name = "btn-pause";
    button->x = kPauseButtonX;
    button->y = ctx().ads->getHeight() + kPauseButtonBelowBanner;
    button->toFront();
    const EntryRef ref = entry();
    button->setTouch([ref](engine::TouchEvent& e) {
        GameScene* scene = liveSceneOf(ref);
        if (e.phase != engine::TouchPhase::Ended || !scene) return true;
        scene->openPauseDialog();
        if (scene->rules().pause.buttonSound) Classes::Sound::play("button");
        return true;
    });
    pauseButton_ = button;
}

// Runs at the start of create and in destroy. It only drops the references and takes nothing out
// of the view.
void GameScene::forgetForm() {
    pauseButton_.reset();
    pauseDialog_.reset();
    completedDialog_.reset();
}

void GameScene::onBack() {
    if (!inEntry()) return;
    // The two pointers stand for "a dialog is open", so they must be cleared when a dialog closes
    // but the entry goes on.
    if (!pauseDialog_ && !completedDialog_)
        openPauseDialog();
    else
        leaveHome();
}

// --- dialogs -----------------------------------------------------------------------------------------

void GameScene::openPauseDialog() {
    if (!inEntry()) return;
    if (game() && rules().pause.dialogPausesGame) game()->pause();
    auto dialog = makePauseDialog();
    view()->insert(dialog.group);
    pauseDialog_ = dialog.group;
    const EntryRef ref = entry();
    dialog.group->addEventListener(kButtonSelectedEvent, [ref](engine::Event& e) {
        GameScene* scene = liveSceneOf(ref);
        if (scene) scene->onPauseSection(e.fields().value(kSectionField, std::string()));
        return scene != nullptr;
    });
    dialog.show();
}

void GameScene::onPauseSection(const std::string& section) {
    if (section == "Resume") {
        if (game() && rules().pause.dialogPausesGame) game()->resume();
        // Without the reset after the removal, the next back press would go home instead of
        // opening the dialog again.
        if (pauseDialog_) pauseDialog_->removeSelf();
        pauseDialog_.reset();
    } else if (section == "Replay") {
        leaveReplay();
    } else if (section == "Home") {
        leaveHome();
    }
}

void GameScene::onCompletion(int stars) {
    if (rules().pause.beforeCompletion && game()) game()->pause();
    auto dialog = makeCompletedDialog(stars);
    view()->insert(dialog.group);
    completedDialog_ = dialog.group;
    dialog.show();
    const EntryRef ref = entry();
    dialog.group->addEventListener(kButtonSelectedEvent, [ref](engine::Event& e) {
        GameScene* scene = liveSceneOf(ref);
        // An event without a section gives an empty string, which matches no branch, so the dialog
        // stays open.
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

}  // namespace Scenes::Games
