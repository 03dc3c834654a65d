/*
 * Builds the dinosaur from sheet pictures and animates it with chains of tweens, where the end of
 * one leg starts the next. Motions go through one helper that tags them and holds them back while
 * the game is paused. The callbacks that carry a chain on hold the dinosaur weakly and stop if it
 * is gone, so a chain does not keep it alive. The flapping loops do not test their flags as they
 * run: they end when the tweens on the moving part are cancelled. Mouth changes are sprite
 * sequences and stay until another one is set.
 */
#include "Classes/_____OLD___Games/Feeding/Dino.hpp"

#include <algorithm>

#include "Assets/Images/Games/feed-the-dino/Feeding.hpp"
#include "Classes/Fx/CrumbsEmitter.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Food.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"

namespace Classes::old_games::Feeding {
namespace {

namespace Sheet = Assets::Images::Games::feed_the_dino;
using engine::TweenOptions;

constexpr int kMouthA = 6, kMouthNormal = 7, kSmileLeft = 8, kSmileRight = 9;
constexpr double kPupilReachX = 20, kPupilReachY = 15;
// A swing lasts the base time plus or minus the jitter: 250 to 450 ms for the arms, 120 to 220 ms
// for the tail.
constexpr double kArmSwingMs = 350, kArmJitter = 100, kTailSwingMs = 170, kTailJitter = 50;
constexpr double kTailRunMs = 1000, kBackToRestMs = 400;
constexpr double kBubbleX = 170, kBubbleY = -70, kBubbleMs = 800, kBubbleSoundMs = 600;

std::shared_ptr<engine::DisplayObject> part(engine::Group* rig, const char* frame, double x, double y,
                                            double ax = 0, double ay = 0) {
    auto picture = Sheet::Feeding().image(rig, frame);
    picture->anchorX = ax, picture->anchorY = ay;
    picture->x = x, picture->y = y;
    return picture;
}

TweenOptions turnTo(double degrees, double ms, engine::Easing easing) {
    TweenOptions o;
    o.time = ms;
    o.easing = easing;
    o.set("rotation", degrees);
    return o;
}

}  // namespace

std::vector<engine::SpriteSequence> Dino::mouthSequences() {
    // The older sequences carry a loop count of -1, which we read as "without end": the chewing
    // goes on until the smile replaces it (the platform's endless count is 0).
    auto endless = [](const char* name, std::vector<int> frames, double ms) {
        return engine::SpriteSequence{.name = name, .frames = std::move(frames), .time = ms, .loopCount = 0};
    };
    return {endless("mouth-normal", {kMouthNormal}, 1000),
            endless("mouth-a", {kMouthA}, 1000),
            endless("mouth-eat", {kMouthA, kMouthNormal, kMouthA, kMouthNormal, kMouthA, kMouthNormal, kMouthA, kMouthNormal}, 1200),
            endless("mouth-smile-left", {kSmileLeft}, 1200),
            endless("mouth-smile-right", {kSmileRight}, 1200)};
}

std::shared_ptr<Dino> Dino::construct() {
    auto& sheet = Sheet::Feeding();
    // Must come before the mouth sprite is made below, since the sprite takes its sequences from
    // this same sheet data.
    sheet.injectSpriteData(mouthSequences());
    auto dino = std::make_shared<Dino>();
    engine::placeNew(dino, nullptr);
    Dino& d = *dino;
    d.tail_ = part(&d, "tail", 55, 135, 0.9, 0.8);
    d.torso_ = part(&d, "torzo", 0, 0);
    d.mouth_ = engine::newSprite(&d, sheet.imageSheet(), *sheet.getSequenceData());
    d.mouth_->anchorX = d.mouth_->anchorY = 0;
    d.mouth_->x = 17, d.mouth_->y = 9;
    d.mouth_->setSequence("mouth-normal");
    d.head_ = part(&d, "head", -20, -145);
    d.handLeft_ = part(&d, "hand-left", 10, 60, 0.9, 0.5);
    d.handRight_ = part(&d, "hand-right", 170, 60, 0.1, 0.5);
    d.eyes_ = part(&d, "eyes", 10, -100);
    // The pupils rest at fixed offsets from the eyes, here (40, -70) and (110, -70). Looking sets
    // a pupil to its rest place plus an offset, so repeated looks do not add up.
    d.rest1_ = {d.eyes_->x + 30, d.eyes_->y + 30};
    d.rest2_ = {d.eyes_->x + 100, d.eyes_->y + 30};
    d.pupil1_ = part(&d, "pupil1", d.rest1_.x, d.rest1_.y);
    d.pupil2_ = part(&d, "pupil2", d.rest2_.x, d.rest2_.y);
    return dino;
}

// Replaces any tag or onStart already in the options. The pause is tested when the tween starts,
// not when it is made, so a delayed tween that comes due during a pause is held as well.
engine::TweenHandle Dino::tween(const std::shared_ptr<engine::DisplayObject>& target, TweenOptions o) {
    o.tag = kFeedingTag;
    o.onStart = [weak = weakSelf<Dino>()] {
        const auto d = weak.lock();
        if (d && d->isPaused) engine::rt().tweens().pauseTag(kFeedingTag);
    };
    return engine::rt().tweens().to(target, std::move(o));
}

// --- the speech bubble ---------------------------------------------------------------------------

void Dino::showDialog(int kind, double delayMs) {
    foodIndex_ = kind;
    auto bubble = engine::newGroup(this);
    bubble->x = kBubbleX, bubble->y = kBubbleY;
    auto picture = Sheet::Feeding().image(bubble.get(), "dialog");
    picture->x = -0.25 * picture->width();
    picture->y = -picture->height();
    auto food = Food::construct(kind);
    bubble->insert(food);
    food->x = 30, food->y = -65;
    food->xScale = food->yScale = 0.8;
    food->toGray();
    bubble->rotation = 180;
    bubble->setAlpha(0);
    // Puts the bubble behind the body parts, which were added to the rig earlier.
    bubble->toBack();
    dialog_ = bubble;
    TweenOptions in;
    in.time = kBubbleMs;
    in.delay = delayMs;
    in.easing = engine::easing::outBack;
    in.set("rotation", 0).set("alpha", 1);
    tween(bubble, std::move(in));
    Sound::playSingle("question-appearing");
}

void Dino::hideDialog() {
    if (!dialog_) return;
    // Gives up the member at once, so dialog() is null while the old bubble still turns away, a
    // second hide does nothing, and a new bubble can be shown before this one is gone.
    auto bubble = std::move(dialog_);
    dialog_.reset();
    TweenOptions out;
    out.time = kBubbleMs;
    out.easing = engine::easing::inBack;
    out.set("rotation", -180).set("alpha", 0);
    out.onComplete = [b = bubble.get()] { b->removeSelf(); };
    tween(bubble, std::move(out));
    // The one wait without the tag: the sound comes even while the game is paused.
    TweenOptions sound;
    sound.time = kBubbleSoundMs;
    sound.onComplete = [] { Sound::playSingle("question-disappearing"); };
    engine::rt().tweens().wait(std::move(sound));
}

// --- eyes ----------------------------------------------------------------------------------------------

engine::Vec2 Dino::lookOffset(double screenX, double screenY) const {
    const engine::Vec2 at = parent() ? parent()->contentToLocal(screenX, screenY) : engine::Vec2{screenX, screenY};
    // Into the rig's own frame (the rig is scaled but not turned while it looks).
    const double lx = (at.x - x) / xScale, ly = (at.y - y) / yScale;
    return {std::clamp((lx - eyes_->x) / 10, -kPupilReachX, kPupilReachX),
            std::clamp((ly - eyes_->y) / 10, -kPupilReachY, kPupilReachY)};
}

void Dino::lookAt(double screenX, double screenY) {
    const engine::Vec2 off = lookOffset(screenX, screenY);
    pupil1_->x = rest1_.x + off.x, pupil1_->y = rest1_.y + off.y;
    pupil2_->x = rest2_.x + off.x, pupil2_->y = rest2_.y + off.y;
}

void Dino::animatedLookAt(double timeMs, double delayMs, double screenX, double screenY) {
    // Worked out at the call and not after the delay, so the pupils head for where the point lay
    // from the rig at this moment.
    const engine::Vec2 off = lookOffset(screenX, screenY);
    // Both pupils get the same offset, each from its own rest place, so they move in step.
    for (auto [pupil, rest] : {std::pair{pupil1_, rest1_}, {pupil2_, rest2_}}) {
        TweenOptions o;
        o.time = timeMs;
        o.delay = delayMs;
        o.easing = engine::easing::outExpo;
        o.set("x", rest.x + off.x).set("y", rest.y + off.y);
        tween(pupil, std::move(o));
    }
}

// --- arms and tail ---------------------------------------------------------------------------------

void Dino::swingHand(const std::shared_ptr<engine::DisplayObject>& hand, double out, double back, double ms, bool again) {
    TweenOptions first = turnTo(out, ms, engine::easing::outSine);
    first.onComplete = [weak = weakSelf<Dino>(), hand, back, ms, again] {
        const auto d = weak.lock();
        if (!d) return;
        TweenOptions second = turnTo(back, ms, engine::easing::inSine);
        if (again)
            second.onComplete = [weak] {
                if (const auto dd = weak.lock()) dd->armFlap();
            };
        d->tween(hand, std::move(second));
    };
    tween(hand, std::move(first));
}

void Dino::armFlap() {
    // One time is drawn for both hands, so they finish together. A new one is drawn for each flap,
    // which keeps the rhythm uneven.
    const double ms = kArmSwingMs + static_cast<double>(engine::rt().random().range(-kArmJitter, kArmJitter));
    swingHand(handLeft_, 10, -20, ms, true);
    // Only the left hand restarts the flap. If both did, each round would start two more and the
    // tweens would pile up.
    swingHand(handRight_, -10, 20, ms, false);
}

void Dino::startArmFlap() {
    // A second start would run another loop on the same hands.
    if (armFlapping_) return;
    armFlapping_ = true;
    armFlap();
}

void Dino::stopArmFlap() {
    if (!armFlapping_) return;
    armFlapping_ = false;
    for (const auto& hand : {handLeft_, handRight_}) {
        // Cancelling drops the pending turn along with the callback that would begin the next
        // flap. It has to come before the return tween, which would otherwise be cancelled too.
        engine::rt().tweens().cancel(hand.get());
        tween(hand, turnTo(0, kBackToRestMs, engine::easing::outSine));
    }
}

// One swing to 10 degrees and back to -20, after which it calls itself again. The loop lasts until
// the tail's tweens are cancelled.
void Dino::tailFlap() {
    const double ms = kTailSwingMs + static_cast<double>(engine::rt().random().range(-kTailJitter, kTailJitter));
    TweenOptions first = turnTo(10, ms, engine::easing::outSine);
    first.onComplete = [weak = weakSelf<Dino>(), ms] {
        const auto d = weak.lock();
        if (!d) return;
        TweenOptions second = turnTo(-20, ms, engine::easing::inSine);
        second.onComplete = [weak] {
            if (const auto dd = weak.lock()) dd->tailFlap();
        };
        d->tween(d->tail_, std::move(second));
    };
    tween(tail_, std::move(first));
}

void Dino::startTailFlap() {
    // A start during a run is ignored and does not lengthen it: the run still ends 1000 ms after
    // it began.
    if (tailFlapping_) return;
    tailFlapping_ = true;
    Sound::playSingle("tail-faster");
    tailFlap();
    TweenOptions run;  // a wait on the tail, so stopping the tail ends it too
    run.time = kTailRunMs;
    run.onComplete = [weak = weakSelf<Dino>()] {
        if (const auto d = weak.lock()) d->stopTailFlap();
    };
    tween(tail_, std::move(run));
}

// Has no guard, so it may be called while the tail is still; the tail is then just turned to 0.
void Dino::stopTailFlap() {
    tailFlapping_ = false;
    engine::rt().tweens().cancel(tail_.get());
    tween(tail_, turnTo(0, kBackToRestMs, engine::easing::outSine));
}

// --- mouth and body ---------------------------------------------------------------------------------

void Dino::sayA() { mouth_->setSequence("mouth-a"); }
void Dino::sayDefault() { mouth_->setSequence("mouth-normal"); }

void Dino::sayEat() {
    Sound::playSingle("right-food");
    Sound::playSingle("eating");
    mouth_->setSequence("mouth-eat");
    // The one mouth sequence with several frames, so the one that has to be set playing.
    mouth_->play();
    auto crumbs = engine::newGroup(this);
    Fx::CrumbsEmitter::chewingBurst(crumbs, x + 120, y + 60);
}

void Dino::saySmile() {
    // Numbers 1 to 4 of ten pick the right smile, 5 to 10 the left.
    mouth_->setSequence(engine::rt().random().range(1, 10) < 5 ? "mouth-smile-right" : "mouth-smile-left");
}

// Moves the target left, right and back to rest in three legs of 200, 200 and 100 ms, then calls
// done if there is one. Eyes resting at x 10 with dx 5 go to 5, 15 and 10. A shake that is
// cancelled midway does not reach done.
void Dino::shake(const std::shared_ptr<engine::DisplayObject>& target, double restX, double dx,
                 std::shared_ptr<engine::TweenHandle> step, std::function<void()> done) {
    struct Leg {
        double x, ms;
    };
    const std::vector<Leg> legs = {{restX - dx, 200}, {restX + dx, 200}, {restX, 100}};
    auto run = std::make_shared<std::function<void(std::size_t)>>();
    // The dinosaur holds the step's handle, the handle its tween, the tween the chain: the chain
    // holds the handle and what it moves (the dinosaur itself, for the body) weakly, or they would
    // keep one another alive.
    *run = [weak = weakSelf<Dino>(), moved = std::weak_ptr(target), legs, stepHandle = std::weak_ptr(step), done, chain = std::weak_ptr(run)](std::size_t i) {
        const auto d = weak.lock();
        const auto object = moved.lock();
        if (!d || !object) return;
        if (i == legs.size()) {
            if (done) done();
            return;
        }
        TweenOptions o;
        o.time = legs[i].ms;
        o.easing = engine::easing::outExpo;
        o.set("x", legs[i].x);
        // The pending tween holds the chain strongly, and nothing else does once shake has
        // returned. When the last leg is over the chain is freed.
        o.onComplete = [next = chain.lock(), i] { (*next)(i + 1); };
        auto handle = d->tween(object, std::move(o));
        // Refreshed at each leg, so the caller's handle refers to the leg now running and
        // cancelling it stops the whole shake.
        if (const auto step = stepHandle.lock()) *step = handle;
    };
    (*run)(0);
}

void Dino::sayNo() {
    Sound::playSingle("wrong-food");
    saySmile();
    if (shaking_) {
        // A shake under way: start again from the places noted before it.
        engine::rt().tweens().cancel(*eyesStep_);
        engine::rt().tweens().cancel(*bodyStep_);
    } else {
        eyesOx_ = eyes_->x;
        tempx_ = x;
    }
    shaking_ = true;
    // The eyes' shake alone clears the flag and resets the mouth. The body's takes the same 500
    // ms, so it needs no callback of its own.
    shake(eyes_, eyesOx_, 5, eyesStep_, [weak = weakSelf<Dino>()] {
        if (const auto d = weak.lock()) {
            d->shaking_ = false;
            d->sayDefault();
        }
    });
    shake(self(), tempx_, 3, bodyStep_, nullptr);
}

// Nods in three legs around the place where the body stands at the call. From (100, 50) it goes to
// (97, 55), then (103, 50), then back to x 100, while it tilts to -3, 3 and 0 degrees.
void Dino::sayYes() {
    const double ox = x, oy = y;
    TweenOptions down;
    down.time = 200;
    down.easing = engine::easing::outExpo;
    down.set("x", ox - 3).set("y", oy + 5).set("rotation", -3);
    down.onComplete = [weak = weakSelf<Dino>(), ox, oy] {
        const auto d = weak.lock();
        if (!d) return;
        TweenOptions up;
        up.time = 200;
        up.easing = engine::easing::outExpo;
        up.set("x", ox + 3).set("y", oy).set("rotation", 3);
        up.onComplete = [weak, ox] {
            const auto dd = weak.lock();
            if (!dd) return;
            TweenOptions back;
            back.time = 100;
            back.easing = engine::easing::outExpo;
            // y is left out because the leg before has already brought it back.
            back.set("x", ox).set("rotation", 0);
            dd->tween(dd->self(), std::move(back));
        };
        d->tween(d->self(), std::move(up));
    };
    tween(self(), std::move(down));
}

}  // namespace Classes::old_games::Feeding
