/*
 * Moves the child's car sideways through a touch joint and turns contacts into skids. The arrows
 * make and remove the joint, speedStep changes the speed by one frame, and onContact starts the
 * skid and drops the speed. The flag isSkewing decides what a contact does: outside a skid it
 * starts one, during a skid it can only clear an enemy away.
 */
#include "Classes/_____OLD___Games/Racing/Player.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Images/Games/racing/Racing.hpp"
#include "Assets/Images/Games/racing/car.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/Racing/Enemy.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::Racing {
namespace {

constexpr double kMaxForce = 700, kDamping = 15;
constexpr double kSkidAngle = 20, kTurnMs = 50, kBackMs = 400;
constexpr double kFarAlong = 0.55;  // of the car's height: an enemy this far ahead or behind vanishes in a skid

engine::Physics& world() { return engine::physics(engine::rt()); }

}  // namespace

std::shared_ptr<Player> Player::construct() {
    auto car = Assets::Images::Games::racing::Racing().image<Player>(nullptr, "car1");
    KitParts::setAnchor(*car, 0.5, 0.07);
    world().addBody(*car, {.type = engine::BodyType::Dynamic,
                           .fixtures = Assets::Images::Games::racing::car::physicsData(0.5).get("car1"),
                           .gravityScale = 0,
                           .linearDamping = kDamping,
                           .isFixedRotation = true,
                           .isSleepingAllowed = false});
    // The listener sits on the car itself, so it holds a raw pointer and does not keep the car
    // alive.
    engine::onPreCollision(*car, *car, [c = car.get()](engine::CollisionEvent& e) { c->onContact(e); });
    return car;
}

void Player::resetJoint() {
    if (joint_) {
        joint_->remove();
        joint_.reset();
    }
    // Without this the car would coast on after the joint is gone, until its damping used up the
    // speed.
    if (auto body = world().bodyOf(*this)) {
        body->setAngularVelocity(0);
        body->setLinearVelocity(0, 0);
    }
}

void Player::steerToward(double targetX) {
    // The old joint goes first, so two never pull at once, as when one arrow is pressed while the
    // other is held.
    resetJoint();
    joint_ = world().newTouchJoint(*this, x, y, kMaxForce);
    if (joint_) joint_->setTarget(targetX, y);
}

void Player::moveLeft() { steerToward(0); }
void Player::moveRight() { steerToward(engine::rt().content().width); }
void Player::stopMove() { resetJoint(); }

// From 0.1 the top speed of 5 takes about 164 frames; after the finish, 5 falls to 0 in about 125.
void Player::speedStep() { speed = finished ? std::max(0.0, speed - kSlowDown) : std::min(kTopSpeed, speed + kSpeedUp); }

void Player::setFinished() {
    finished = true;
    Sound::play("finish-line");
}

void Player::skew(const std::string& side, double push) {
    double angle = side == "l" ? kSkidAngle : -kSkidAngle;
    const double shift = side == "l" ? push : -push;
    // A wall hit turns the car less and moves it off the wall: side "r" with push 5 gives an angle
    // of -10 and a shift of -5, away from the right wall.
    if (push != 0) angle /= 2;
    isSkewing = true;
    // Not the game's tweens: a pause does not hold a skid.
    engine::TweenOptions turn;
    turn.time = kTurnMs;
    turn.set("rotation", angle);
    turn.onComplete = [this, shift] {
        engine::TweenOptions back;
        back.time = kBackMs;
        // x is read when the turn ends, so the shift counts from where the car is by then, not
        // from where it was hit.
        back.set("rotation", 0).set("x", x + shift);
        back.onComplete = [this] {
            rotation = 0;
            // Cleared only after both tweens, so hits during the 50 and 400 ms start no further
            // skid.
            isSkewing = false;
        };
        engine::rt().tweens().to(self(), std::move(back));
    };
    engine::rt().tweens().to(self(), std::move(turn));
}

void Player::onContact(engine::CollisionEvent& e) {
    const auto& other = e.other;
    if (!other) return;
    const bool enemy = other->name == kEnemyName;
    const bool wall = other->name == kLeftWallName || other->name == kRightWallName;
    if ((enemy || wall) && !isSkewing) {
        if (enemy) skew(e.x - x < 0 ? "r" : "l");
        else if (other->name == kRightWallName) skew("r", 5);
        else skew("l", 5);
        Sound::play("car-hit-skid");
        speed = kStartSpeed;
        return;
    }
    // The contact that starts a skid returns above and removes nothing; a later one during the
    // skid may, if it lies more than 0.55 of the car's height from the car's y.
    if (enemy && isSkewing && std::abs(e.y - y) > kFarAlong * height()) {
        // Disabled now, removed after the step (the platform defers the body's end).
        if (e.contact) e.contact->setEnabled(false);
        if (auto* car = dynamic_cast<Enemy*>(other.get())) car->dispatchRemove();
    }
}

}  // namespace Classes::old_games::Racing
