/*
 * Drives the boat by two separate means. Sideways, a touch joint pulls its physics body toward a
 * screen edge until the joint is dropped; the ride speed is only a number, raised by the boat's
 * frame listener and cut by contacts, which others read to scroll the river. Construction gives a
 * body and a contact handler; addTail, called once the boat is placed in its parent, welds on the
 * trail and wake and starts the listener and the sound loop.
 */
#include "Classes/Games/RiverRide/Player.hpp"

#include <algorithm>

#include "AppContext.hpp"
#include "Assets/Images/Games/RiverRide/RiverRide.hpp"
#include "Classes/Games/RiverRide/Road.hpp"
#include "Classes/Games/RiverRide/Enemy.hpp"
#include "Classes/Games/RiverRide/RiverObs.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"
#include "engine/Sprite.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::RiverRide {
namespace {

constexpr double kWakeOffset = 65, kWakeScale = 1.5, kWakeAlpha = 0.25, kSplashMs = 1000;
constexpr double kDamping = 15;

Sound::SoundControl* soundService() { return hasCtx() ? ctx().sound_controls.get() : nullptr; }

engine::Physics& world() { return engine::physics(engine::rt()); }

}  // namespace

void Player::injectSpriteData() {
    // "twirl2" to "twirl5" and back, in four seconds, endlessly.
    Assets::Images::Games::RiverRide::RiverRide().injectSpriteData(
        {{.name = "twirl", .frames = {13, 14, 15, 16, 15, 14, 13}, .time = 4000, .loopCount = 0}});
}

// The sequence is written first because addWake later reads it from the same sheet and plays it by
// name.
std::shared_ptr<Player> Player::construct() {
    injectSpriteData();
    auto boat = Assets::Images::Games::RiverRide::RiverRide().image<Player>(nullptr, "unicorn");
    boat->setUpBody(RiverObs::physicsData(0.5).get("unicorn"));
    boat->drawCollisionSound(4);
    return boat;
}

void Player::setUpBody(std::vector<engine::FixtureDef> fixtures) {
    KitParts::setAnchor(*this, 0.5, 0.07);
    // Kept because addTail makes the body a second time from the same shapes.
    fixtures_ = std::move(fixtures);
    makeBodyHere();
    engine::onPreCollision(*this, [this](engine::CollisionEvent& e) { onContact(e); });
}

void Player::makeBodyHere() {
    // A body follows its object only at the next step, and a weld holds the bodies as they are
    // when it is made: the parts are welded to a body made again where the player stands.
    world().removeBody(*this);
    // Without gravity or rotation the boat neither sinks nor tips when it is struck, and the
    // strong damping soon ends any drift.
    world().addBody(*this, {.type = engine::BodyType::Dynamic,
                            .fixtures = fixtures_,
                            .gravityScale = 0,
                            .linearDamping = kDamping,
                            .isFixedRotation = true,
                            .isSleepingAllowed = false});
}

void Player::drawCollisionSound(int choices) {
    collisionSound_ = "collision" + std::to_string(engine::rt().random().range(1, choices));
}

// The part must be in place before its body is made and welded, since the weld keeps the offset
// found then. As a weightless sensor it neither pushes obstacles nor burdens the boat.
void Player::weldPart(const std::shared_ptr<engine::DisplayObject>& part, double x, double y) {
    part->x = x, part->y = y;
    toFront();
    world().addBody(*part, {.type = engine::BodyType::Dynamic, .fixtures = {{.density = 0, .friction = 0, .bounce = 0, .isSensor = true}}});
    world().newWeldJoint(*this, *part, x, y);
}

// The boat must already stand at its starting place in its parent: the body is made again there,
// and the trail and wake are put into that same parent.
void Player::addTail() {
    makeBodyHere();
    trail_ = Assets::Images::Games::RiverRide::RiverRide().image(parent(), "unicorn-trail");
    KitParts::setAnchor(*trail_, 0.5, 0);
    weldPart(trail_, x + 15, y - 50);
    wobble(trail_, 0);
    startLoop();
    Sound::play("take-off");
    addWake();
}

void Player::addWake() {
    auto& sheet = Assets::Images::Games::RiverRide::RiverRide();
    auto sprite = engine::newSprite(parent(), sheet.imageSheet(), *sheet.getSequenceData());
    wake_ = sprite;
    sprite->xScale = sprite->yScale = kWakeScale;
    sprite->setSequence("twirl");
    KitParts::setAnchor(*sprite, 0.5, 0.5);
    weldPart(sprite, x, y + kWakeOffset);
    sprite->play();
    sprite->setFillColor(engine::Color::fromHex("b2eeff").value_or(engine::Color::white()));
    sprite->blendMode = engine::BlendMode::Screen;
    sprite->setAlpha(kWakeAlpha);
    toFront();
}

void Player::wobble(std::shared_ptr<engine::DisplayObject> part, int step) {
    static constexpr double kSteps[3][2] = {{0.9, 1.1}, {0.99, 1.21}, {0.99, 0.99}};
    static constexpr double kStepMs = 200;
    WobblePace pace = wobblePace_;
    // Step 3 has no row in the table; it marks the end of a cycle. Steps 0, 1 and 2 take 200 ms
    // each at pace 1, so every 600 ms the pace is asked for again and the step returns to 0.
    if (step == 3) {
        pace = wobblePace_ = nextWobblePace();
        step = 0;
    }
    engine::TweenOptions o;
    o.time = kStepMs * pace.timeFactor;
    o.set("xScale", kSteps[step][0]).set("yScale", kSteps[step][1] * pace.yFactor);
    // The weak pointer lets a removed part be freed; the chain then ends at its next completion.
    o.onComplete = [this, w = std::weak_ptr<engine::DisplayObject>(part), step] {
        if (auto p = w.lock()) wobble(p, step + 1);
    };
    engine::rt().tweens().to(part, std::move(o));
}

void Player::resetJoint() {
    if (joint_) {
        joint_->remove();
        joint_.reset();
    }
    // Dropping the joint alone would let the boat glide on, so its velocity is cleared too. Both
    // the joint and the body may be absent, which makes a call without a pull harmless.
    if (auto body = world().bodyOf(*this)) {
        body->setAngularVelocity(0);
        body->setLinearVelocity(0, 0);
    }
}

void Player::steerToward(double targetX) {
    // The old joint goes first, so at most one pulls at a time even when the other arrow is
    // pressed before the first is released.
    resetJoint();
    joint_ = world().newTouchJoint(*this, x, y, maxForce());
    // The target keeps the boat's own y, which makes the pull purely sideways.
    joint_->setTarget(targetX, y);
}

void Player::moveLeft() { steerToward(0); }

void Player::moveRight() { steerToward(engine::rt().content().width); }

void Player::switchSide(const std::string& side) {
    // The side starts as "left", so a first press on the left arrow neither plays the sound nor
    // mirrors. Mirroring flips the current sign, so a repeated side must not get through.
    if (side == side_ || (side != "left" && side != "right")) return;
    Sound::play("turn");
    xScale = -xScale;
    side_ = side;
}

void Player::setFinished() {
    finished_ = true;
    Sound::play("end");
}

double Player::getSpeed() {
    // The exact comparison works because stepFrame caps with min, which yields kTopSpeed itself.
    if (speed_ == kTopSpeed) drawCollisionSound(4);
    return speed_;
}

void Player::onContact(engine::CollisionEvent& e) {
    if (!e.other) return;
    const std::string& other = e.other->name;
    if (other == kEnemyName)
        speed_ = kHitSpeed;
    else if (other == kLeftWallName || other == kRightWallName)
        speed_ = kBankSpeed;
    else
        return;
    Sound::playSingle(collisionSound_);
    Sound::play("car-hit-skid");
}

void Player::stepFrame() {
    wakeStep();
    // From -1 the climb to 1.5 takes 84 frames; from 1.5 the final slowing takes 38. A negative
    // speed at the finish goes straight to 0.
    speed_ = finished_ ? std::max(0.0, speed_ - kSlowDown) : std::min(kTopSpeed, speed_ + kSpeedUp);
}

void Player::wakeStep() {
    wakeToggle_ = 1 - wakeToggle_;
    // The toggle starts at 0, so the first frame is skipped and the second may splash. A boat that
    // stands or is thrown back leaves none.
    if (wakeToggle_ != 0 || speed_ <= 0) return;
    engine::Random& random = engine::rt().random();
    const double s = speed_;
    auto splash = Assets::Images::Games::RiverRide::RiverRide().image(parent(), "twirl" + std::to_string(random.range(1, 8)));
    KitParts::setAnchor(*splash, 0.5, 0.5);
    splash->setAlpha(kWakeAlpha);
    splash->blendMode = engine::BlendMode::Screen;
    splash->rotation = static_cast<double>(random.range(-40, 40));
    splash->x = x, splash->y = y + s + kWakeOffset;
    engine::TweenOptions fade;
    fade.time = kSplashMs;
    // At speed 1.5 the splash rises 150 units and grows to scale 3 as it fades; at 0.1 it rises 10
    // and shrinks to 0.2.
    fade.set("alpha", 0).set("y", splash->y - 100 * s).set("xScale", 2 * s).set("yScale", 2 * s);
    fade.onComplete = [w = std::weak_ptr<engine::DisplayObject>(splash)] {
        if (auto p = w.lock()) p->removeSelf();
    };
    engine::rt().tweens().to(splash, std::move(fade));
    // The splash was added to the parent after the boat and would otherwise cover it.
    toFront();
}

void Player::startLoop() {
    // A nonzero id means the step already runs; a second listener would change the speed twice a
    // frame.
    if (step_ == 0) {
        engine::Runtime& rt = engine::rt();
        // The listener needs its own id to remove itself, but the id exists only once the add
        // returns, so both share this cell.
        auto id = std::make_shared<engine::ListenerId>(0);
        step_ = *id = rt.addFrameListener([&rt, id, w = weakSelf<Player>()](double) {
            auto p = w.lock();
            if (!p || p->isRemoved()) {
                rt.removeFrameListener(*id);
                return;
            }
            p->stepFrame();
        });
    }
    if (auto* sound = soundService()) loopChannel_ = sound->play_loop(loopName());
}

void Player::stopLoop() {
    if (step_ != 0) engine::rt().removeFrameListener(step_);
    // Back to 0, so that the next startLoop adds its listener again.
    step_ = 0;
    if (auto* sound = soundService()) sound->stop_loop(loopChannel_);
    loopChannel_.reset();
}

}  // namespace Classes::Games::RiverRide
