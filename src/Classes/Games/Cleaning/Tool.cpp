#include "Classes/Games/Cleaning/Tool.hpp"

#include "Assets/Images/Fx/FX.hpp"
#include "Assets/Images/Games/Cleaning/Cleaning.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Cleaning {
namespace {

constexpr const char* kBurstSequence = "explodeOut";
constexpr int kBurstFrames = 7;
constexpr double kBurstMs = 500;

}  // namespace

void injectSpriteData() {
    engine::SpriteSequence burst;
    burst.name = kBurstSequence;
    for (int f = 1; f <= kBurstFrames; ++f) burst.frames.push_back(f);
    burst.time = kBurstMs;
    burst.loopCount = 0;
    Assets::Images::Fx::FX().injectSpriteData({burst});
}

int randomWhole(int lo, int hi) { return static_cast<int>(engine::rt().random().range(lo, hi)); }

std::shared_ptr<engine::DisplayObject> centredPicture(engine::Group* parent, const char* frame) {
    auto picture = Assets::Images::Games::Cleaning::Cleaning().image(parent, frame);
    KitParts::setAnchor(*picture, 0.5, 0.5);
    return picture;
}

Tool::Tool(double moveWindowMs, std::string loopSound)
    : moveWindowMs_(moveWindowMs), loopSound_(std::move(loopSound)), restingScale_(KitParts::globalScale()) {}

std::shared_ptr<engine::DisplayObject> Tool::restingPicture(const char* frame) {
    auto picture = centredPicture(this, frame);
    KitParts::setScale(*picture, restingScale_);
    return picture;
}

void Tool::useAsSensor(const std::shared_ptr<engine::DisplayObject>& shape, double ax, double ay) {
    KitParts::setAnchor(*shape, ax, ay);
    shape->isVisible = false;
    sensor = shape;
}

void Tool::listenToTouches() {
    engine::addTouchListener(*this, [this](engine::TouchEvent& e) { return onTouch(e); });
}

bool Tool::onTouch(engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began: grab(e); break;
        case engine::TouchPhase::Moved:
            if (grabbed_) follow(e);
            break;
        // A touch the system takes away ends the hold as a lift does: otherwise the loop, the
        // animation and the pony's timed action would run on with no finger on the tool.
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (grabbed_) letGo(e);
            break;
    }
    return true;
}

void Tool::grab(const engine::TouchEvent& e) {
    // The group's own tweens only (the game's vanish wait, the sun's appear): the move window
    // is a timer and goes on.
    engine::rt().tweens().cancel(this);
    toFront();
    grabbed_ = true;
    touchId_ = e.id;
    engine::rt().input().setFocus(this, e.id);
    animate();
    dispatchEvent(kPickedEvent);
    loopChannel_ = Sound::playLoop(loopSound_);
}

void Tool::follow(const engine::TouchEvent& e) {
    x = e.x, y = e.y;  // the parent is the game group at the origin, in content units
    engine::rt().input().setFocus(this, e.id);
    if (!windowOpen_) return;
    windowOpen_ = false;
    beforeReportedMove();
    dispatchEvent(kMovedEvent);
    openMoveWindowLater();
}

void Tool::letGo(const engine::TouchEvent& e) {
    engine::rt().input().setFocus(nullptr, e.id);
    grabbed_ = false;
    stopAnimate();
    dispatchEvent(kReleasedEvent);
    Sound::stopLoop(loopChannel_);
    loopChannel_.reset();
}

// A timer owned by the tool, not a tween: a grab cancels the group's tweens, and the window
// must reopen on time whatever the tool does. Owned, it goes with the tool.
void Tool::openMoveWindowLater() {
    engine::rt().timers().performWithDelay(
        moveWindowMs_, [this](engine::TimerEvent&) { windowOpen_ = true; }, 1, self());
}

void Tool::explodeIn() {
    auto picture = explodingPicture().self();
    const double rest = explodingRestScale();
    KitParts::setScale(*picture, 0.001);
    picture->setAlpha(0);
    engine::TweenOptions grow;
    grow.time = kExplodeMs;
    grow.easing = engine::easing::inExpo;
    grow.set("xScale", rest).set("yScale", rest).set("alpha", 1);
    grow.onComplete = [this] { burst(); };
    engine::rt().tweens().to(picture, grow);
}

void Tool::explodeOut() {
    auto picture = explodingPicture().self();
    const double grown = kVanishGrowth * explodingRestScale();
    engine::TweenOptions vanish;
    vanish.time = kExplodeMs;
    vanish.easing = engine::easing::inExpo;
    vanish.set("xScale", grown).set("yScale", grown).set("alpha", 0);
    vanish.onComplete = [this, p = picture.get()] {
        burst();
        p->isVisible = false;
    };
    engine::rt().tweens().to(picture, vanish);
}

void Tool::burst() { playBurst(*this, 0, 0); }

void Tool::pulse(const std::shared_ptr<engine::DisplayObject>& picture, int leastK, int mostK, std::function<void()> atEachTurn) {
    if (atEachTurn) atEachTurn();
    const double target = restingScale_ + randomWhole(leastK, mostK) / 100.0;
    scaleFor(picture, target, [this, picture, leastK, mostK, atEachTurn] {
        if (atEachTurn) atEachTurn();
        scaleFor(picture, restingScale_, [this, picture, leastK, mostK, atEachTurn] { pulse(picture, leastK, mostK, atEachTurn); });
    });
}

void Tool::scaleFor(const std::shared_ptr<engine::DisplayObject>& picture, double scale, std::function<void()> then) {
    engine::TweenOptions step;
    step.time = kPulseStepMs;
    step.set("xScale", scale).set("yScale", scale);
    step.onComplete = std::move(then);
    engine::rt().tweens().to(picture, step);
}

std::shared_ptr<engine::Sprite> Tool::playBurst(engine::Group& into, double x, double y) {
    auto& fx = Assets::Images::Fx::FX();
    const auto* sequences = fx.getSequenceData();
    auto sprite = engine::newSprite(&into, fx.imageSheet(), sequences ? *sequences : std::vector<engine::SpriteSequence>{});
    KitParts::setAnchor(*sprite, 0.5, 0.5);
    sprite->x = x, sprite->y = y;
    KitParts::setScale(*sprite, kBurstScale);
    sprite->setSequence(kBurstSequence);
    sprite->play();
    // The burst stays (it goes with its group); after its first pass it hides and stands still.
    auto listener = std::make_shared<engine::ListenerId>(0);
    *listener = sprite->addEventListener("sprite", *sprite, [s = sprite.get(), listener](engine::Event& e) {
        if (e["phase"] == "loop") {
            s->isVisible = false;
            s->pause();
            s->removeEventListener(*listener);
        }
        return false;
    });
    return sprite;
}

void Tool::onRemoved() {
    // Removed while held (the scene left with a finger on the tool): nothing else would stop
    // the loop, and it would sound over the next scene.
    if (grabbed_) {
        grabbed_ = false;
        stopAnimate();
        Sound::stopLoop(loopChannel_);
        loopChannel_.reset();
    }
    engine::Group::onRemoved();
}

}  // namespace Classes::Games::Cleaning
