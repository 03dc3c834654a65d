/*
 * Plays the game as a chain of delayed steps, with one object staged at a time. setStage picks an
 * object and a rock, moveObject brings it out and arrive opens it to taps. Then either goBack or
 * onObjectTap sends it away, and both lead to resetStage, which schedules the next setStage. The
 * chain stops at the dinosaur hit that reaches kGoal. takesTaps keeps the two ways out from both
 * running, and firstObject_ gives the opening turn its slower timing and its hand.
 */
#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"

#include <string>

#include "Assets/Images/Games/tap-the-dino/TapTheDino.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/TapDino/Dino.hpp"
#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::TapDino {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/tap-the-dino/";
constexpr double kHandW = 46.5, kHandH = 94;
constexpr double kBombW = 153, kBombH = 125.5, kTrapW = 158, kTrapH = 104.5;
constexpr double kRockScale = 0.2, kOutScale = 0.95;
constexpr double kRocksAtMs = 1000, kFirstStageAtMs = 2000, kRockSpringMs = 1200, kRockStepMs = 100;
constexpr double kPeekDelayMs = 800, kFirstPeekMs = 3000, kFirstMoveMs = 600;
constexpr double kVoiceDelayMs = 200, kGameOverDelayMs = 200;
constexpr double kFlashMs = 500, kTrapShownMs = 1500, kFadeMs = 1500, kDinoBackDelayMs = 400, kDinoBackMs = 600;
constexpr double kHandStepMs = 500;

long long randomWhole(double lo, double hi) { return engine::rt().random().range(lo, hi); }

// Where an object stands out from its start point by its way out.
engine::Vec2 outPoint(const engine::Vec2& s, const std::string& exit) {
    if (exit == "left") return {s.x - 100, s.y - 10};
    if (exit == "right") return {s.x + 100, s.y - 10};
    // Smaller y is higher on the screen, so any other exit, which in the table means "jump", rises
    // 65.
    return {s.x, s.y - 65};
}

// One of a short (150..250) and a long (200..500) time at even odds; both are always drawn.
double moveTime() {
    const double shortMs = static_cast<double>(randomWhole(150, 250)), longMs = static_cast<double>(randomWhole(200, 500));
    return randomWhole(1, 2) == 1 ? shortMs : longMs;
}

}  // namespace

std::shared_ptr<TapDino> TapDino::construct(double w, double h) {
    auto game = std::make_shared<TapDino>(w, h);
    game->build();
    return game;
}

TapDino::TapDino(double w, double h) : LegacyGame(kTag), w_(w), h_(h) { pausing.world = false; }

void TapDino::build() {
    const double gs = KitParts::globalScale();
    // The kit's hand is wider than the rules' 46.5 x 94: it keeps its own shape at their height.
    const std::string handFile = std::string(kFolder) + "hand-gesture-click.png";
    const engine::Vec2 handSize = utils::getImageSize(handFile);
    // An unknown height of 0 falls back to kHandW and avoids the division. A 200 x 188 picture,
    // for example, gives 94 * 200 / 188 = 100 wide.
    const double handW = handSize.y > 0 ? kHandH * handSize.x / handSize.y : kHandW;
    hand_ = engine::newImageRect(this, handFile, handW * gs, kHandH * gs);
    KitParts::setAnchor(*hand_, 0.5, 0.5);
    hand_->rotation = -45;
    hand_->setAlpha(0);
    stage_ = engine::newGroup(this);
    // The rocks have their own layer in front of the stage, so that they cover an object still in
    // hiding.
    rockLayer_ = engine::newGroup(this);
    int row = 0;
    for (const Config::HidingObject& c : Config::hidingObjects(w_, h_)) {
        auto picture = Assets::Images::Games::tap_the_dino::TapTheDino().image(rockLayer_.get(), c.name);
        KitParts::setAnchor(*picture, 0.5, 0.5);
        picture->x = c.x, picture->y = c.y;
        KitParts::setScale(*picture, kRockScale);
        picture->isVisible = false;
        // The row number, from 1, is stored with the rock because rocks_ is shuffled each turn and
        // its index stops meaning anything.
        rocks_.push_back({picture, c, ++row});
    }
}

// Tweens started here carry the game's tag. The options come by value, so springRocks can go on to
// copy the ones it has just passed.
engine::TweenHandle TapDino::tweenTo(const std::shared_ptr<engine::DisplayObject>& obj, engine::TweenOptions o) {
    o.tag = tag();
    return engine::rt().tweens().to(obj, std::move(o));
}

// The rocks are settled before anything moves: the fifth one's width tween starts at 1000 + 400 +
// 50 = 1450 ms and ends at 2650, while the first object leaves its rock at 2000 + 800 = 2800.
void TapDino::show() {
    after(kRocksAtMs, [this] { springRocks(); });
    after(kFirstStageAtMs, [this] { setStage(); });
}

void TapDino::springRocks() {
    Sound::play("rocks-appearing");
    countTimer();
    const double gs = KitParts::globalScale();
    for (std::size_t i = 0; i < rocks_.size(); ++i) {
        auto rock = rocks_[i].picture;
        engine::TweenOptions up;
        up.time = kRockSpringMs;
        up.delay = kRockStepMs * static_cast<double>(i);
        up.easing = engine::easing::outElastic;
        up.set("yScale", gs);
        up.onStart = [r = rock.get()] { r->isVisible = true; };
        tweenTo(rock, up);
        // The copy keeps the timing and easing, but its props are cleared so that two tweens do
        // not drive yScale, and onStart is dropped because the height tween already shows the
        // rock.
        engine::TweenOptions wide = up;
        wide.props.clear();
        wide.set("xScale", gs);
        wide.delay += 50;
        wide.onStart = nullptr;
        tweenTo(rock, wide);
    }
}

// --- choosing ------------------------------------------------------------------------------------

const Config::Object& TapDino::getRandomObject() {
    const auto& rows = Config::objects();
    // Redraws until the row fits: the opening object must be a dinosaur, as the hand invites a tap
    // on it. Draws count from 1, so 14 gives index 13.
    for (;;) {
        const Config::Object& row = rows[static_cast<std::size_t>(randomWhole(1, static_cast<double>(rows.size()))) - 1];
        if (!firstObject_ || row.isDino()) return row;
    }
}

const TapDino::Rock& TapDino::getRandomHidingObject(const Config::Object& row) {
    // Taking the first match after a shuffle varies the rock. The returned reference points into
    // rocks_, so its contents change at the next shuffle; setStage copies what it needs at once.
    utils::tableShuffle(rocks_);
    for (const Rock& r : rocks_)
        if (r.config.allows(row.type)) return r;
    return rocks_.front();  // every way out is allowed by three rocks; never reached
}

// --- staging -------------------------------------------------------------------------------------

std::shared_ptr<StagedObject> TapDino::makeObject(const Config::Object& row) const {
    auto object = std::make_shared<StagedObject>();
    if (row.isDino()) {
        object->insert(Dino::construct(row.name));
    } else {
        // These sizes are before scaling: setStage applies row.scale, so a bomb behind its rock is
        // 153 * 0.35 = 53.55 wide.
        const bool bomb = row.name == "bomb-object";
        auto picture = engine::newImageRect(object.get(), std::string(kFolder) + row.name + ".png", bomb ? kBombW : kTrapW,
                                            bomb ? kBombH : kTrapH);
        KitParts::setAnchor(*picture, 0.5, 0.5);
        picture->x = picture->y = 0;
    }
    object->row = row;
    return object;
}

void TapDino::setStage() {
    // The last turn's object goes with its group, which is why delayed steps test isRemoved before
    // using one.
    if (stage_) stage_->removeSelf();
    stage_ = engine::newGroup(this);
    const Config::Object& row = getRandomObject();
    const Rock& rock = getRandomHidingObject(row);
    auto object = makeObject(row);
    stage_->insert(object);
    object->rock = rock.row;
    object->start = {rock.config.x, rock.config.y - 10};
    object->x = object->start.x, object->y = object->start.y;
    // A dinosaur faces right in its sheet; one that comes out to the left turns round, so that
    // its face shows rather than its tail.
    if (row.isDino() && row.type == "left") object->xScaleOrg = -1;
    // The facing sign is kept apart from the size, so later tweens can multiply by it and not flip
    // the object: a dinosaur going left starts at 0.14 * -1 = -0.14.
    object->xScale = row.scale * object->xScaleOrg, object->yScale = row.scale * object->yScaleOrg;
    engine::addTouchListener(*object, *this, [this, o = object.get()](engine::TouchEvent& e) {
        return onObjectTouch(o->selfAs<StagedObject>(), e);
    });
    staged_ = object;
    // The new stage group was added in front of the rocks; without this the object would show
    // before coming out.
    rockLayer_->toFront();
    moveObject(object);
}

void TapDino::moveObject(const std::shared_ptr<StagedObject>& object) {
    const double drawnPeek = static_cast<double>(randomWhole(300, 1200));
    // The first object stays out for 3000 ms, later ones for the drawn 300 to 1200.
    const double peekMs = firstObject_ ? kFirstPeekMs : drawnPeek;
    if (!firstObject_ && handShowing()) hideHand();
    after(kPeekDelayMs, [this, weak = std::weak_ptr<StagedObject>(object), peekMs] {
        // The weak pointer lets a wait outlive its object: if the stage has been replaced
        // meanwhile, nothing happens.
        auto o = weak.lock();
        if (!o || o->isRemoved()) return;
        const double drawnOut = moveTime(), drawnBack = moveTime();
        const double outMs = firstObject_ ? kFirstMoveMs : drawnOut, backMs = firstObject_ ? kFirstMoveMs : drawnBack;
        const engine::Vec2 to = outPoint(o->start, o->row.type);
        // Whatever its size behind the rock, an object comes out at 0.95 of the global scale, so
        // it grows as it moves.
        const double scale = kOutScale * KitParts::globalScale();
        Sound::play("dino-appearing");
        engine::TweenOptions out;
        out.time = outMs;
        out.easing = engine::easing::outBack;
        out.set("x", to.x).set("y", to.y).set("xScale", scale * o->xScaleOrg).set("yScale", scale * o->yScaleOrg);
        out.onComplete = [this, o = o.get(), peekMs, backMs] { arrive(o->selfAs<StagedObject>(), peekMs, backMs); };
        tweenTo(o, out);
    });
}

void TapDino::arrive(const std::shared_ptr<StagedObject>& object, double peekMs, double backMs) {
    // The flag is cleared here, after moveObject's delayed step has read it for the slow timing,
    // and before taps open, since onObjectTap hides the hand just when it is false.
    if (firstObject_) {
        showHand(object->x, object->y);
        firstObject_ = false;
    }
    object->takesTaps = true;
    // The handle is kept so that a tap can call off the return.
    peekWait_ = after(peekMs, [this, weak = std::weak_ptr<StagedObject>(object), backMs] {
        if (auto o = weak.lock(); o && !o->isRemoved()) goBack(o, backMs);
    });
}

void TapDino::goBack(const std::shared_ptr<StagedObject>& object, double backMs) {
    // Closed before the way back starts, so a late tap cannot begin a second exit and, through
    // resetStage, a second chain of turns.
    object->takesTaps = false;
    Sound::play("unhit-dino-going-back");
    engine::TweenOptions back;
    back.time = backMs;
    back.easing = engine::easing::inCubic;
    back.set("x", object->start.x).set("y", object->start.y);
    back.set("xScale", object->row.scale * object->xScaleOrg).set("yScale", object->row.scale * object->yScaleOrg);
    back.onComplete = [this, o = object.get()] { resetStage(o->selfAs<StagedObject>()); };
    tweenTo(object, back);
}

// Each object must get here at most once, as every call schedules a new turn. The object is only
// hidden; the next setStage removes it.
void TapDino::resetStage(const std::shared_ptr<StagedObject>& object) {
    object->isVisible = false;
    after(static_cast<double>(randomWhole(1, 1500)), [this] { setStage(); });
}

// --- tapping -------------------------------------------------------------------------------------

bool TapDino::onObjectTouch(const std::shared_ptr<StagedObject>& object, const engine::TouchEvent& e) {
    // Touches before arrival, on the way back or after a tap are left unhandled.
    if (!object->takesTaps) return false;
    switch (e.phase) {
        case engine::TouchPhase::Began: hasStarted_ = true; break;
        case engine::TouchPhase::Cancelled: hasStarted_ = false; break;
        case engine::TouchPhase::Ended:
            if (hasStarted_) onObjectTap(object);  // the flag stays set, as it always has
            break;
        case engine::TouchPhase::Moved: break;
    }
    return true;
}

void TapDino::onObjectTap(const std::shared_ptr<StagedObject>& object) {
    if (!firstObject_ && handShowing()) hideHand();
    object->takesTaps = false;
    const std::string& name = object->row.name;
    if (object->row.isDino()) {
        hitDino(object);
        // The goal hit leaves here: hitDino has hidden the object and scheduled the game over, so
        // no resetStage follows and the chain ends.
        if (hits_ >= kGoal) return;
    } else if (name == "bomb-object") {
        Sound::play("bomb");
        flashBomb(*object);
    } else {
        Sound::play("trap");
        springTrap(*object);
    }
    // Without this the pending goBack would still fire and send the object away a second time.
    if (peekWait_) engine::rt().tweens().cancel(peekWait_);
    if (name != "trap-object") utils::shakeObject(object);
    engine::TweenOptions away;
    away.easing = engine::easing::outCubic;
    // A dinosaur waits 400 ms, then shrinks back behind its rock in 600; a bomb or trap fades
    // where it stands for 1500.
    if (object->row.isDino()) {
        away.delay = kDinoBackDelayMs;
        away.time = kDinoBackMs;
        away.set("x", object->start.x).set("y", object->start.y);
        away.set("xScale", object->row.scale * object->xScaleOrg).set("yScale", object->row.scale * object->yScaleOrg);
    } else {
        away.time = kFadeMs;
        away.set("alpha", 0);
    }
    away.onComplete = [this, o = object.get()] { resetStage(o->selfAs<StagedObject>()); };
    tweenTo(object, away);
}

void TapDino::hitDino(const std::shared_ptr<StagedObject>& object) {
    Sound::play("hitting-dino");
    ++hits_;
    // The voice is not the game's own step: a pause does not hold it.
    Classes::Games::waitOn(selfAs<TapDino>(), kVoiceDelayMs,
                           [](TapDino&) { Sound::play(std::to_string(randomWhole(1, 6))); });
    if (hits_ < kGoal) return;
    object->isVisible = false;
    if (peekWait_) engine::rt().tweens().cancel(peekWait_);
    stopCounting();
    // The stars are fixed now and carried into the delayed step, so the 200 ms wait does not count
    // against the child.
    const int stars = kStarLimits.starsFor(seconds());
    after(kGameOverDelayMs, [this, stars] { sendGameOver(stars); });
}

void TapDino::flashBomb(const StagedObject& bomb) {
    const double gs = KitParts::globalScale();
    auto flash = engine::newImageRect(rockLayer_.get(), std::string(kFolder) + "bomb-boom.png", kBombW * gs, kBombH * gs);
    KitParts::setAnchor(*flash, 0.5, 0.5);
    flash->x = bomb.x, flash->y = bomb.y;
    // Twice the hidden size: 2 * 0.35 = 0.7, on a picture already sized by the global scale. It
    // fades in over 500 ms and is then removed.
    KitParts::setScale(*flash, 2 * bomb.row.scale);
    flash->setAlpha(0);
    engine::TweenOptions in;
    in.time = kFlashMs;
    in.set("alpha", 1);
    in.onComplete = [f = flash.get()] { f->removeSelf(); };
    tweenTo(flash, in);
}

void TapDino::springTrap(const StagedObject& trap) {
    const double gs = KitParts::globalScale();
    auto sprung = engine::newImageRect(nullptr, std::string(kFolder) + "trap-active.png", kTrapW * gs, kTrapH * gs);
    // Placed by index low in the rock layer, not appended on top as the bomb's flash is, yet still
    // in front of the staged trap.
    rockLayer_->insert(1, sprung);
    KitParts::setAnchor(*sprung, 0.5, 0.5);
    sprung->x = trap.x, sprung->y = trap.y;
    after(kTrapShownMs, [s = std::weak_ptr<engine::DisplayObject>(sprung)] {
        if (auto p = s.lock()) p->removeSelf();
    });
}

// --- the hand ------------------------------------------------------------------------------------

void TapDino::showHand(double x, double y) {
    hand_->x = x + 20, hand_->y = y;
    hand_->toFront();
    handShown_ = true;
    struct Step { double alpha, scale; };
    // Two presses, each large and paler and then small and solid, followed by a fade to nothing.
    const Step steps[] = {{0.8, 1.2}, {1, 0.9}, {0.8, 1.2}, {1, 0.9}, {0, 1.2}};
    for (int i = 0; i < 5; ++i) {
        engine::TweenOptions o;
        o.time = kHandStepMs;
        // All five tweens are queued at once, 500 ms apart. The last ends at 2000 + 500 = 2500 ms,
        // inside the first object's 3000 ms peek.
        o.delay = kHandStepMs * i;
        o.easing = i == 0 ? engine::easing::inExpo : engine::easing::outExpo;
        o.set("alpha", steps[i].alpha).set("xScale", steps[i].scale).set("yScale", steps[i].scale);
        if (i == 4) o.onComplete = [this] { handShown_ = false; };
        tweenTo(hand_, o);
    }
}

bool TapDino::handShowing() const { return handShown_ && hand_->isVisible; }

void TapDino::hideHand() {
    // Cancelling first stops the queued steps from animating a hidden hand. showHand does not make
    // it visible again, as it runs for the first object alone.
    engine::rt().tweens().cancel(hand_.get());
    hand_->isVisible = false;
    handShown_ = false;
}

// --- the test view -------------------------------------------------------------------------------

View TapDino::shown() const {
    View v;
    v.hits = hits_;
    for (const Rock& r : rocks_) v.rocksUp += r.picture->isVisible ? 1 : 0;
    v.hand = handShowing();
    // Between resetStage and the next setStage the old object is still reported, with its visible
    // flag false; a removed one is left out.
    if (staged_ && !staged_->isRemoved()) {
        const engine::Bounds b = staged_->contentBounds();
        v.staged = View::Staged{staged_->row.name, staged_->row.type, staged_->row.object_type, staged_->rock,
                                {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, staged_->takesTaps, staged_->isVisible,
                                staged_.get()};
    }
    return v;
}

}  // namespace Classes::old_games::TapDino
