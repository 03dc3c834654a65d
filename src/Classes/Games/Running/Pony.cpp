/*
 * Runs the pony as a small state machine in which flags decide what a collision, a lane change or
 * a frame may do. checkHitCollision turns touched items into a hop, a dizzy spell, a turbo or the
 * finish, and updateSpeed eases the speed towards a cap that the turbo raises. Sprite events end
 * the jumps, while timed waits end the dizzy spell, the turbo and the finish run. Hops and lane
 * changes both animate y, so they share restY_, the height of the current lane. The lane for the
 * finish has to be given through setEndPositionY before the band is touched.
 */
#include "Classes/Games/Running/Pony.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Images/Fx/FX.hpp"
#include "Assets/Images/Games/Running/Running.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Running {
namespace {

constexpr const char* kRun = "florest-run-1";
constexpr const char* kJump = "florest-jump";
constexpr const char* kAnimatedJump = "florest-animated-jump";
constexpr const char* kStand = "florest-stand";
constexpr const char* kStars = "florest-stars";

constexpr double kTrailDrift = 100, kTrailMs = 1500;
const char* const kTrailColours[] = {"ff6e52", "ffe24f", "c9ff5c", "4bff74", "5cb9ff", "6666ff", "d981e3", "f96495", "f78640"};

::Assets::SheetDescriptor& raceSheet() { return ::Assets::Images::Games::Running::Running(); }

long long randomWhole(double lo, double hi) { return engine::rt().random().range(lo, hi); }

engine::TweenHandle tweenOn(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o) {
    return engine::rt().tweens().to(obj, std::move(o));
}

}  // namespace

// --- the sequences ----------------------------------------------------------------------------------

std::vector<engine::SpriteSequence> Pony::sequences() {
    const auto sequence = [](const char* name, std::vector<int> frames, double time, int loops = 0) {
        engine::SpriteSequence s;
        s.name = name;
        s.frames = std::move(frames);
        s.time = time;
        s.loopCount = loops;
        return s;
    };
    // Repeating a sheet index holds that pose longer: 23 fills three of the thirteen places, 21
    // just one.
    const std::vector<int> jump = {21, 22, 22, 23, 23, 23, 24, 24, 24, 25, 25, 26, 27};
    return {sequence(kRun, {29, 30, 31, 32, 33}, 2000), sequence(kJump, jump, 800), sequence(kAnimatedJump, jump, 600),
            sequence(kStand, {29}, 0, 1), sequence(kStars, {30}, 1200)};
}

void Pony::injectSpriteData() { raceSheet().injectSpriteData(sequences()); }
// An empty list counts as no data, because forgetSpriteData injects an empty list instead of
// taking the data away.
bool Pony::hasSpriteData() { return raceSheet().getSequenceData() != nullptr && !raceSheet().getSequenceData()->empty(); }
void Pony::forgetSpriteData() { raceSheet().injectSpriteData({}); }

std::shared_ptr<Pony> Pony::construct() {
    // The constructor below reads the sequence data from the sheet, so the sequences have to be in
    // it by now.
    injectSpriteData();
    auto pony = std::make_shared<Pony>(raceSheet().imageSheet(), *raceSheet().getSequenceData());
    engine::placeNew(pony, nullptr);
    pony->build();
    return pony;
}

void Pony::build() {
    KitParts::setAnchor(*this, 0, 0);
    addEventListener("sprite", *this, [this](engine::Event& e) {
        onSprite(e.fields().value("phase", std::string()), e.fields().value("frame", 0));
        return true;
    });
    eachFrameOf(selfAs<Pony>(), [](Pony& pony, double) {
        if (pony.emitting_) pony.emitSmallStars();
    });
    startEmit();
    run();
}

// --- what the sprite shows -----------------------------------------------------------------------------

void Pony::show(const std::string& sequence, Motion motion) {
    // The motion is set before the sequence changes, so that an event raised by the calls below is
    // judged by the new motion and not the old one.
    motion_ = motion;
    setSequence(sequence);
    play();
}

void Pony::run() { show(kRun, Motion::Running); }
void Pony::stand() { show(kStand, Motion::Other); }

// One listener serves every sequence: the run plays a step at frames 3, 6, ... of its pass (so
// only "step1" in a pass of five), and a jump's first loop takes the pony back to its run.
void Pony::onSprite(const std::string& phase, int frame) {
    if (motion_ == Motion::Running) {
        if ((phase == "next" || phase == "loop") && frame % 3 == 0) Sound::playSingle("step" + std::to_string(frame / 3));
    } else if ((motion_ == Motion::Hopping || motion_ == Motion::LaneJumping) && phase == "loop") {
        isJumping_ = false;
        run();
    }
}

// --- jumps, the dizzy spell, the turbo ---------------------------------------------------------------

void Pony::jump() {
    if (isJumping_) return;
    isJumping_ = true;
    cancelHop();
    // With a lane height of 200 the pony rises to 150 in 300 ms; the second tween waits those 300
    // ms and brings it back to 200. isJumping_ is not cleared by the landing but by onSprite, when
    // the jump sequence loops.
    hopTo(restY_ - kHopRise, kHopHalfMs, engine::easing::outExpo, 0);
    hopTo(restY_, kHopHalfMs, engine::easing::inExpo, kHopHalfMs);
    show(kJump, Motion::Hopping);
    timeScale = 1;
    Sound::playSingle("jump1");
}

// The hop goes up from the lane's height and back to it, so that a hop begun while another
// comes down, or a lane change in between, never leaves the pony off its lane.
void Pony::hopTo(double y, double ms, engine::Easing easing, double delay) {
    engine::TweenOptions o;
    o.time = ms;
    o.delay = delay;
    o.easing = easing;
    o.set("y", y);
    hop_.push_back(tweenOn(self(), std::move(o)));
}

void Pony::cancelHop() {
    for (const auto& t : hop_) engine::rt().tweens().cancel(t);
    hop_.clear();
}

// Unlike jump, this has no check of isJumping_, so a lane change during a hop starts the jump
// sequence afresh. It costs one unit of speed, stopping at 0, except in a turbo.
void Pony::animatedJump() {
    isJumping_ = true;
    show(kAnimatedJump, Motion::LaneJumping);
    timeScale = 1;
    Sound::playSingle("jump2");
    if (!autoJump_) speed_ = std::max(0.0, speed_ - 1);
}

void Pony::animateDisy() {
    // While this is false, obstacles are ignored and positionY returns at once, so one spell
    // cannot start another. Motion::Other keeps onSprite from returning to the run when the stars
    // sequence loops; the wait below does that.
    canMove_ = false;
    show(kStars, Motion::Other);
    timeScale = 1;
    speed_ = 0;
    addDizzyStars();
    waitOn(selfAs<Pony>(), kDizzyMs, [](Pony& pony) {
        pony.canMove_ = true;
        pony.run();
    });
    engine::Event hit(kHitEvent);
    dispatchEvent(hit);
}

// Three small stars circling over the pony's head for the length of the spell, so that it
// reads as dizzy: the sequence shows one stride of the gallop. They follow the pony, which
// keeps its place on the screen while the world is thrown back under it.
void Pony::addDizzyStars() {
    engine::Group* into = parent();
    if (!into) return;
    auto ring = engine::newGroup(into);
    // The flattening sits on the outer group and the rotation on the inner one, so the stars
    // follow a level ellipse, 22 units to the side and 8.8 up and down, instead of a tumbling one.
    ring->yScale = kDizzyRingFlat;
    auto turning = engine::newGroup(ring.get());
    for (int i = 0; i < 3; ++i) {
        auto star = ::Assets::Images::Fx::FX().image(turning.get(), "particle-star-small");
        star->setFillColor(KitParts::colorOf("ffe24f"));
        KitParts::setScale(*star, 0.8);
        KitParts::setAnchor(*star, 0.5, 0.5);
        const double a = i * 2 * 3.14159265358979 / 3;
        star->x = kDizzyRingRadius * std::cos(a), star->y = kDizzyRingRadius * std::sin(a);
    }
    engine::TweenOptions spin;
    spin.time = kDizzyMs;
    spin.set("rotation", 720);
    tweenOn(turning, std::move(spin));
    // A weak pointer keeps the ring's frame callback from holding the pony alive, and the ring
    // just stops following once the pony is gone.
    const std::weak_ptr<Pony> pony = selfAs<Pony>();
    eachFrameOf(ring, [pony](engine::Group& r, double) {
        if (const auto p = pony.lock()) r.x = p->x + p->width() * 0.6, r.y = p->y + 4;
    });
    // Places the ring at once, as it would otherwise sit at the parent's origin until the first
    // frame callback.
    ring->x = x + width() * 0.6, ring->y = y + 4;
    waitOn(ring, kDizzyMs, [](engine::Group& r) { r.removeSelf(); });
}

void Pony::startTurbo() {
    cap_ = kTurboCap;
    // Drops the wait of a turbo still running, which would otherwise end the new one early; a
    // second star thus restarts the full 5000 ms.
    engine::rt().tweens().cancelTag(kTurboTag);
    autoJump_ = true;
    speed_ = std::min(speed_ + 5, kTurboCap);
    engine::TweenOptions wait;
    wait.time = kTurboMs;
    wait.tag = kTurboTag;
    wait.onComplete = [this] {  // a tween of the pony: it calls back only while the pony is there
        cap_ = kAfterTurboCap;
        autoJump_ = false;
    };
    tweenOn(self(), std::move(wait));
}

// --- the speed model -----------------------------------------------------------------------------------

void Pony::updateSpeed() {
    // A turbo holds speed_ and leaves lastSpeed_ as it was. If that was 4 when the turbo began,
    // the first update after it aims at the new cap of 5 and gives 4.2.
    if (!autoJump_) {
        // The target starts from the speed now, which a hit or a lane change may have cut since;
        // the step closes a fifth of the gap from the value the last update left.
        const double target = std::min(cap_, hasEnded_ ? speed_ - 0.2 : speed_ + 0.1);
        // From 1 the target is 1.1 and the result 1.02, a gain of 0.02 a frame. A lane change at
        // speed 4 cuts speed_ to 3, so the target is 3.1 and the result 4 - 0.9 * 0.2 = 3.82.
        // After the finish the loss is 0.04 a frame, down to 0.
        double next = lastSpeed_ + (target - lastSpeed_) * 0.2;
        if (hasEnded_) next = std::max(0.0, next);
        speed_ = lastSpeed_ = next;
    }
    // Rounds the playback rate to 1, 2 or 3 by the share of the cap: at cap 4, speed 1 gives 1,
    // speed 2 gives 2 and speed 4 gives 3. A lane change keeps the rate of 1 set by animatedJump.
    if (!isPositioning_) timeScale = std::floor(std::max(0.5, speed_ / cap_ * 3) + 0.5);
}

// --- collisions ----------------------------------------------------------------------------------------

void Pony::checkHitCollision(const std::vector<std::shared_ptr<engine::DisplayObject>>& items) {
    for (const auto& item : items) {
        if (!item || !Util::Collision::hasCollided(item.get(), this)) continue;
        const std::string type = item->data().value("type", std::string());
        const bool sameLane = std::fabs(item->y - y) < kSameLane;
        if (type == kObstacleType) {
            // An obstacle stays in contact over several frames, and these flags make it count
            // once: jump sets isJumping_, and animateDisy clears canMove_.
            if (!canMove_ || isJumping_ || !sameLane) continue;
            if (autoJump_) {
                jump();
            } else {
                animateDisy();
                Sound::playSingle("hit");
            }
        } else if (type == kStarType) {
            if (!item->isVisible || !sameLane) continue;
            // Hiding the star also marks it as taken, since the test above skips invisible ones.
            item->isVisible = false;
            startTurbo();
            Sound::playSingle("star");
            Sound::playSingle("timer");
        } else if (type == kFinishType && !finishTouched_) {
            touchFinish();
        }
    }
}

void Pony::touchFinish() {
    finishTouched_ = true;
    // The move has to come before hasEnded_ is set, because positionY refuses to act afterwards.
    // The finish has no lane test, so the pony may arrive on another lane than endY_.
    if (y != endY_) positionY(endY_);
    hasEnded_ = true;
    Sound::playSingle("finish");
    waitOn(selfAs<Pony>(), kFinishMs, [](Pony& pony) {
        pony.stand();
        engine::Event finished(kFinishedEvent);
        pony.dispatchEvent(finished);
    });
}

// --- lane changes ----------------------------------------------------------------------------------------

void Pony::placeAt(double px, double py) {
    x = px;
    y = restY_ = py;
}

void Pony::positionY(double targetY) {
    if (!canMove_ || hasEnded_) return;
    isPositioning_ = true;
    // A hop still under way would pull y back to the old lane against the tween below. restY_ then
    // takes the new lane, so a later hop returns there.
    cancelHop();
    const bool up = targetY < y;
    restY_ = targetY;
    animatedJump();
    engine::TweenOptions o;
    o.time = kLaneMoveMs;
    o.easing = up ? engine::easing::outBack : engine::easing::inBack;
    o.set("y", targetY);
    o.onComplete = [this] { isPositioning_ = false; };
    tweenOn(self(), std::move(o));
}

// --- the star trail --------------------------------------------------------------------------------------

void Pony::emitSmallStars() {
    if (speed_ > 0) {
        // Faster ponies leave denser trails: speed 4 gives floor(20 / 4) = 5, a star on every
        // fifth call, and a turbo at 7 gives floor(10 / 7) = 1, a star on each. The test for a
        // positive speed also prevents a division by zero.
        const int every = std::max(1, static_cast<int>(std::floor((autoJump_ ? 10 : 20) / speed_)));
        if (starIndex_ % every == 0) addTrailStar();
    }
    ++starIndex_;
}

void Pony::addTrailStar() {
    engine::Group* into = parent();
    if (!into) return;
    auto star = ::Assets::Images::Fx::FX().image(into, "particle-star-small");
    // The bounds 0 and 8 match the nine colours in the table and must change with it.
    star->setFillColor(KitParts::colorOf(kTrailColours[randomWhole(0, 8)]));
    KitParts::setScale(*star, static_cast<double>(randomWhole(15, 30)) / 100);
    star->x = x;
    star->y = y + 20 + static_cast<double>(randomWhole(-10, 10));
    engine::TweenOptions o;
    o.time = kTrailMs;
    o.easing = engine::easing::outSine;
    o.tag = kRunningTag;
    o.set("x", star->x - kTrailDrift).set("rotation", static_cast<double>(randomWhole(-90, 90))).set("alpha", 0);
    o.onComplete = [s = star.get()] { s->removeSelf(); };
    tweenOn(star, std::move(o));
    // The star was added to the same parent after the pony and would be drawn over it.
    toFront();
}

void Pony::pausePony() {
    endEmit();
    pause();
}

void Pony::resumePony() {
    // After clean the trail must stay off, so a late resume is ignored; nothing in the class
    // resets cleaned_.
    if (cleaned_) return;
    startEmit();
    play();
}

void Pony::clean() {
    cleaned_ = true;
    endEmit();
}

}  // namespace Classes::Games::Running
