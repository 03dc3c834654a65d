/*
 * Ties the track, the pony, the bar and the two arrows into one race and keeps its clock. On each
 * frame the pony's place goes to the bar and its speed to the track, while the arrows only ask the
 * track for another lane. The pony's finished event fixes raceSeconds_ first; a wait then leads to
 * the fireworks and to kGameOverEvent, which carries stars(). Pauses are taken out of the race
 * time by moving startTime_ on.
 */
#include "Classes/Games/Running/Running.hpp"

#include <cmath>

#include "Assets/Images/UI/UI.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::Running {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/Running/Sounds/";
constexpr double kButtonInset = 10, kRowBelow = 5;

}  // namespace

const std::vector<std::pair<std::string, std::string>>& runningEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        const std::pair<const char*, const char*> files[] = {
            {"step1", "step1.mp3"}, {"step2", "step2.mp3"},   {"step3", "step3.mp3"}, {"step4", "step4.mp3"},
            {"jump1", "jump1.mp3"}, {"jump2", "jump1.mp3"},   {"finish", "finish.mp3"}, {"star", "star.mp3"},
            {"hit", "hit.mp3"},     {"timer", "timer3.mp3"}};
        for (const auto& [name, file] : files) list.emplace_back(name, std::string(kSoundFolder) + file);
        return list;
    }();
    return effects;
}

// 69,499 ms gives 69 and so three stars, 69,500 ms gives 70 and two.
int Running::raceSecondsFor(double ms) { return static_cast<int>(std::floor(ms / 1000 + 0.5)); }

int Running::starsFor(int raceSeconds) {
    if (raceSeconds < 70) return 3;
    if (raceSeconds < 80) return 2;
    return 1;
}

std::shared_ptr<Running> Running::construct(double topMargin) {
    auto game = std::make_shared<Running>();
    engine::placeNew(game, nullptr);
    game->build(topMargin);
    return game;
}

void Running::build(double topMargin) {
    startTime_ = engine::rt().now();
    Sound::prepare(runningEffects());
    track_ = Stage::construct();
    insert(track_);
    pony_ = Pony::construct();
    track_->addPlayer(pony_);
    pony_->addEventListener(kFinishedEvent, *this, [this](engine::Event&) {
        onFinished();
        return true;
    });
    track_->y += kTrackDrop;
    addBar(topMargin);
    onEachFrame([this](double) { step(); });
    addButtons();
}

void Running::addBar(double topMargin) {
    const double W = engine::rt().content().width;
    bar_ = ProgressIndicator::construct();
    insert(bar_);
    KitParts::setScale(*bar_, kBarScale);
    // 0.45 of the width left over, where 0.5 would halve it: on a screen 1000 wide a bar of 400
    // takes 500, so x is 225.
    bar_->x = 0.45 * (W - kBarScale * bar_->width());
    bar_->y = topMargin + kBarBelowMargin;
    bar_->setIcon("progress-unicorn");
    bar_->setPC(0);
}

// --- the arrows ---------------------------------------------------------------------------------------

void Running::addButtons() {
    const engine::ContentArea& area = engine::rt().content();
    auto row = engine::newGroup(this);
    down_ = arrowButton(row.get(), "btn-arr-down", true);
    up_ = arrowButton(row.get(), "btn-arr-up", false);
    down_->x = kButtonInset;
    up_->x = area.width - kButtonInset - up_->child(1)->width();
    row->y = area.height - down_->child(1)->height() - kRowBelow;
}

// The picture and, behind it, a touch area twice its size that reaches one picture further
// towards the middle of the screen and one picture higher, so a small finger finds it.
std::shared_ptr<engine::Group> Running::arrowButton(engine::Group* row, const char* frame, bool onTheLeft) {
    auto button = engine::newGroup(row);
    button->name = frame;
    auto picture = ::Assets::Images::UI::UI().image(button.get(), frame);
    const double w = picture->width(), h = picture->height();
    // For a picture of 100 x 80 the area runs from x 0 to 200 on the left button and from -100 to
    // 100 on the right one, and from y -80 to 80 on both.
    auto area = engine::newRect(button.get(), onTheLeft ? 0 : -w, -h, 2 * w, 2 * h);
    KitParts::setAnchor(*area, 0, 0);
    area->isVisible = false;
    area->isHitTestable = true;
    const bool down = onTheLeft;
    engine::addTouchListener(*button, *this, [this, down](engine::TouchEvent& e) {
        // The move comes on release, and a cancelled touch counts as one. A release while the pony
        // cannot jump is dropped, not kept for later.
        if (e.phase != engine::TouchPhase::Ended && e.phase != engine::TouchPhase::Cancelled) return true;
        if (!pony_->canJump()) return true;
        down ? track_->movePlayerDown() : track_->movePlayerUp();
        return true;
    });
    return button;
}

// --- the race ---------------------------------------------------------------------------------------

void Running::step() {
    // The bar shows where the pony stood before this frame's move. updateSpeed() goes before
    // moveTo(), which would otherwise run at the last frame's speed.
    bar_->setPC(pony_->getX() / track_->getLength());
    pony_->updateSpeed();
    track_->moveTo(pony_->getSpeed());
}

void Running::onFinished() {
    // Taken before the wait, so the 2 s up to the fireworks cannot cost a star.
    raceSeconds_ = raceSecondsFor(engine::rt().now() - startTime_);
    // Untagged, so a pause does not hold it; it rides on the game and does nothing once the
    // game is cleaned, and the fireworks' end call belongs to the game as well.
    waitOn(selfAs<Running>(), kFireworksMs, [](Running& game) {
        if (game.isCleaned()) return;
        Sound::play("aplause");
        CartoonFX::endFireworks(game.selfAs<engine::Group>(), [&game] { game.sendCompletion(kGameOverEvent, game.stars()); });
    });
}

void Running::pause() {
    // A second call would overwrite pausedAt_, and the part of the pause already gone would count
    // as race time.
    if (isPaused()) return;
    GameObject::pause();
    pausedAt_ = engine::rt().now();
    pony_->pausePony();
}

void Running::resume() {
    if (!isPaused()) return;
    // Started at 1,000 ms, paused at 5,000 and resumed at 8,000, the race now starts at 4,000; a
    // finish at 73,000 is then 69 s and three stars, not 72 s and two.
    startTime_ += engine::rt().now() - pausedAt_;
    GameObject::resume();
    pony_->resumePony();
}

// Harmless the second time: the scene calls it in both phases of its hide.
void Running::clean() {
    if (isCleaned()) return;
    GameObject::clean();
    if (pony_) pony_->clean();
    if (track_) track_->clean();
    Pony::forgetSpriteData();
}

}  // namespace Classes::Games::Running
