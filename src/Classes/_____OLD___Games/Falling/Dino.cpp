/*
 * Moves, turns and animates a dinosaur made of a walking sprite and a separate head. turn sets
 * direction_, which step reads once a frame to move the group, until endMove sets it back to 0.
 * The head has two kinds of tween, a wobble that repeats while walking and a nod on a catch;
 * nodding_ keeps the wobble code from touching the head during the nod's way down. construct also
 * registers the frame step, so stopWalking is needed to end it.
 */
#include "Classes/_____OLD___Games/Falling/Dino.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "Assets/Images/Games/falling-objects/Falling.hpp"
#include "Classes/Fx/CrumbsEmitter.hpp"
#include "Classes/Fx/StarsEmitter.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Falling {
namespace {

namespace Sheet = Assets::Images::Games::falling_objects;

constexpr double kStep = 3, kEdge = 20, kTurnShift = 60;
constexpr double kWobble = 15, kWobbleMs = 200, kNodMs = 200, kEatTurn = -40, kHitTurn = 10;
constexpr int kStepSoundFrame = 3;

// Two stars every 10 ms, ten times, from (x, y) in `into`.
void starBurst(const std::shared_ptr<engine::Group>& into, double x, double y) {
    auto emitter = Fx::StarsEmitter::createEmitter(30, 1, 300, 1, 0.3, "Assets/Images/Games/common/star.png", 10, 10);
    emitter->setColor(-1);
    engine::rt().timers().performWithDelay(
        10, [emitter, g = into.get(), x, y](engine::TimerEvent&) {
            for (int i = 0; i < 2; ++i) emitter->emit(g, x, y);
        },
        10, into);
}

}  // namespace

void Dino::injectSpriteData() {
    auto& sheet = Sheet::Falling();
    std::vector<engine::SpriteSequence> sequences;
    if (const auto* present = sheet.getSequenceData()) sequences = *present;
    // Taking out the old "walk" first leaves just one, however often this runs.
    std::erase_if(sequences, [](const engine::SpriteSequence& s) { return s.name == "walk"; });
    sequences.push_back({.name = "walk", .frames = {8, 10, 11, 12}, .time = 350, .loopCount = 1000});
    sheet.injectSpriteData(std::move(sequences));
}

std::shared_ptr<Dino> Dino::construct() {
    // Has to come before newSprite, which is given the sheet's sequences and is then set to
    // "walk".
    injectSpriteData();
    auto& sheet = Sheet::Falling();
    const double gs = ctx().globalScale;
    auto dino = std::make_shared<Dino>();
    engine::placeNew(dino, nullptr);
    dino->sprite_ = engine::newSprite(dino.get(), sheet.imageSheet(), *sheet.getSequenceData());
    dino->sprite_->setSequence("walk");
    dino->sprite_->anchorX = 0.5, dino->sprite_->anchorY = 1;
    dino->sprite_->xScale = dino->sprite_->yScale = gs;
    dino->head_ = sheet.image(dino.get(), "dino-head");
    dino->head_->xScale = dino->head_->yScale = gs;
    dino->head_->x = 30 * gs;
    // The sprite is anchored at its feet, so its scaled height above the origin is its top edge.
    dino->head_->y = -dino->sprite_->height() * gs;
    dino->sprite_->addEventListener("sprite", *dino, [d = dino.get()](engine::Event& e) {
        d->onSpriteEvent(e);
        return false;
    });
    // The weak pointer keeps the frame listener from holding the dinosaur alive.
    dino->walker_ = engine::rt().addFrameListener([weak = dino->weakSelf<Dino>()](double) {
        if (const auto d = weak.lock(); d && !d->isRemoved()) d->step();
    });
    return dino;
}

void Dino::onSpriteEvent(engine::Event& e) {
    if (e.fields().value("phase", std::string()) == "next" && e.fields().value("frame", 0.0) == kStepSoundFrame)
        Sound::play("dino-step");
}

// Only a real change of side shifts the group: from x 300 facing right, turning left gives 360,
// and turning right again gives 300 if no step came between.
void Dino::turn(bool toRight) {
    // Mirroring swings the head to the other side; the shift keeps it about where it was.
    if (toRight && !facesRight()) x -= kTurnShift;
    if (!toRight && facesRight()) x += kTurnShift;
    xScale = toRight ? 1 : -1;
    direction_ = toRight ? 1 : -1;
    sprite_->play();
    if (!nodding_) {
        stopHead();
        moveHead();
    }
}

void Dino::moveLeft() { turn(false); }
void Dino::moveRight() { turn(true); }

void Dino::endMove() {
    headDirection_ = 1;
    head_->rotation = 0;
    direction_ = 0;
    sprite_->pause();
    sprite_->setFrame(1);
    stopHead();
}

void Dino::step() {
    if (direction_ == 0) return;
    const double W = engine::rt().content().width, half = width() / 2;
    // The step is 3 units a frame, held inside the edges: with W at 1000 and half at 60, x 918
    // going right becomes 920, not 921.
    x = direction_ == 1 ? std::min(x + kStep, W - half - kEdge) : std::max(x - kStep, half + kEdge);
}

void Dino::moveHead() {
    if (nodding_) return;
    engine::TweenOptions swing;
    swing.time = kWobbleMs;
    swing.easing = engine::easing::outSine;
    swing.set("rotation", kWobble * headDirection_);
    // Flipped for the next swing, which onComplete starts, so the head goes to 15, -15, 15 and so
    // on until stopHead.
    headDirection_ = -headDirection_;
    swing.onComplete = [weak = weakSelf<Dino>()] {
        if (const auto d = weak.lock()) d->moveHead();
    };
    engine::rt().tweens().to(head_, std::move(swing));
}

void Dino::stopHead() {
    if (!nodding_) engine::rt().tweens().cancel(head_.get());
}

engine::Vec2 Dino::getHeadPosition() const {
    const engine::Bounds b = head_->contentBounds();
    return {b.xMin, b.yMin};
}

void Dino::nod(double degrees) {
    // The wobble is cancelled while nodding_ is still false, since stopHead leaves the head alone
    // once it is set.
    stopHead();
    head_->rotation = 0;
    nodding_ = true;
    engine::TweenOptions down;
    down.time = kNodMs;
    down.easing = engine::easing::outSine;
    down.set("rotation", degrees);
    down.onComplete = [weak = weakSelf<Dino>()] {
        const auto d = weak.lock();
        if (!d) return;
        engine::TweenOptions back;
        back.time = kNodMs;
        back.easing = engine::easing::outSine;
        back.set("rotation", 0);
        engine::rt().tweens().to(d->head_, std::move(back));
        // Cleared as the way back starts, so the flag covers the 200 ms down and not the 200 ms
        // up.
        d->nodding_ = false;
        if (d->direction_ != 0) d->moveHead();
    };
    engine::rt().tweens().to(head_, std::move(down));
}

void Dino::eat(int side) {
    nod(kEatTurn);
    const engine::Vec2 at = getHeadPosition();
    auto crumbs = engine::newGroup(this);
    Fx::CrumbsEmitter::chewingBurst(crumbs, at.x + (side == 1 ? 50 : -50), at.y + 20);
}

void Dino::hit(int side) {
    nod(kHitTurn);
    auto stars = engine::newGroup(this);
    // The stars' group and the head share the dinosaur's own coordinates, so the 50 ahead of the
    // head is mirrored with it when it faces left.
    starBurst(stars, head_->x + 50, head_->y + 10);
    (void)side;  // the stars fly from the head whichever way it faces
}

void Dino::stopWalking() {
    if (walker_ && engine::Runtime::current()) engine::rt().removeFrameListener(walker_);
    // With the id at 0 a second call does nothing.
    walker_ = 0;
}

}  // namespace Classes::old_games::Falling
