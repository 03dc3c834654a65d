/*
 * Works out the rocket's speed, its answer to contacts, and the turbo with its shield. onContact()
 * sorts contacts by the other body's name; a hit sets the speed and starts a tilt, and skewing_
 * keeps further contacts from counting until the tilt has swung back. A star raises turbo_, which
 * stepFrame() adds to the speed, and two timers in a row end it. addTail() has to run before a
 * star is collected, because it creates the shield.
 */
#include "Classes/Games/Space/Player.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Images/Games/Space/Space.hpp"
#include "Assets/Images/Games/Space/car.hpp"
#include "Classes/Games/CartoonFX.hpp"
#include "Classes/Games/RiverRide/Road.hpp"
#include "Classes/Games/Space/Enemy.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Image.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Space {
namespace {

// Enemy::onContact() compares with the first name, so the two must stay the same; the second
// matches nothing there.
constexpr const char* kShieldOn = "shield", *kShieldOff = "shield_notactive";
constexpr double kShieldRadius = 54, kLowerPart = 0.55;

engine::Physics& world() { return engine::physics(engine::rt()); }

}  // namespace

std::shared_ptr<Player> Player::construct() {
    [[maybe_unused]] const auto car = Assets::Images::Games::Space::car::physicsData(0.5);  // loaded, used by no body
    auto rocket = Assets::Images::Games::Space::Space().image<Player>(nullptr, "space_unicorn");
    rocket->setUpBody({{.density = 2, .friction = 0, .bounce = 0}});
    return rocket;
}

void Player::addTail() {
    // The body comes first, as the trail and the shield are welded to it.
    makeBodyHere();
    trail_ = Assets::Images::Games::Space::Space().image(parent(), "rocket-ex");
    KitParts::setAnchor(*trail_, 0.5, 0);
    weldPart(trail_, x + 5, y + 60);
    wobble(trail_, 0);
    startLoop();
    Sound::play("take-off");

    shield_ = engine::newImageRect(parent(), "Assets/Images/Games/Space/shield.png", 125, 133.5);
    KitParts::setAnchor(*shield_, 0.5, 0);
    shield_->x = x, shield_->y = y - 40;
    shield_->name = kShieldOff;
    // A sensor at first, so the hidden shield pushes nothing while the weld carries it along.
    world().addBody(*shield_, {.type = engine::BodyType::Dynamic,
                               .fixtures = {{.density = 0, .friction = 0, .bounce = 0, .isSensor = true, .radius = kShieldRadius}}});
    world().newWeldJoint(*this, *shield_, shield_->x, shield_->y);
    shield_->isVisible = false;
}

void Player::showShield() {
    shield_->isVisible = true;
    // The name makes objects take the kick, and the sensor flag lets the shield push; hideShield()
    // takes both back together.
    shield_->name = kShieldOn;
    if (auto body = world().bodyOf(*shield_)) body->setSensor(false);
}

void Player::hideShield() {
    shield_->isVisible = false;
    shield_->name = kShieldOff;
    if (auto body = world().bodyOf(*shield_)) body->setSensor(true);
}

void Player::setFinished() {
    finished_ = true;
    Sound::play("finish-line");
}

void Player::stepFrame() {
    if (finished_)
        speed_ = std::max(0.0, speed_ - kSlowDown);
    else
        speed_ = std::min(kTopSpeed, speed_ + kSpeedUp) + (turbo_ ? kTurboSpeed : 0);
}

void Player::hit() {
    Sound::play("collision" + std::to_string(engine::rt().random().range(1, 3)));
    speed_ = kHitSpeed;
}

void Player::onContact(engine::CollisionEvent& e) {
    if (!e.other) return;
    const std::string& other = e.other->name;
    const bool counts = other == RiverRide::kEnemyName || other == kStarName || other == RiverRide::kLeftWallName ||
                        other == RiverRide::kRightWallName;
    if (counts && !skewing_) {
        if (other == RiverRide::kEnemyName) {
            if (turbo_) {
                if (e.contact) e.contact->setEnabled(false);  // the rocket passes through
            } else {
                hit();
                // A contact left of x gives "r": at x 300 a point at 280 does. One without a point
                // gives "l".
                skew(e.hasPoint && e.x - x < 0 ? "r" : "l");
            }
        } else if (other == RiverRide::kRightWallName) {
            hit();
            skew("r", 5);
        } else if (other == RiverRide::kLeftWallName) {
            hit();
            skew("l", 5);
        } else {
            collect(*e.other);
        }
        Sound::play("car-hit-skid");
    } else if (skewing_ && other == RiverRide::kEnemyName && e.hasPoint && std::fabs(e.y - y) > kLowerPart * height()) {
        if (auto* object = dynamic_cast<Enemy*>(e.other.get())) object->dispatchRemove();
        if (e.contact) e.contact->setEnabled(false);
    }
}

void Player::collect(engine::DisplayObject& star) {
    Sound::play("star");
    if (auto body = world().bodyOf(star)) body->setSensor(true);
    // Only hidden: the star goes on down until the manager removes it below the screen.
    star.setAlpha(0);
    auto burst = CartoonFX::emitSmallStarsFromPoint(x, y, std::vector<std::string>{"fecb53"});
    if (parent()) parent()->insert(burst);
    turbo_ = true;
    Sound::play("turbo-in");
    engine::TweenManager& tweens = engine::rt().tweens();
    // Stops the timers of an earlier star, which would end this turbo too soon. It must come
    // before the new timer, which has the same tag.
    tweens.cancelTag(kTurboTag);
    showShield();
    engine::TweenOptions out;
    // Neither tween changes a property; they serve as timers, and the turbo lasts kTurboOutMs +
    // kTurboEndMs.
    out.time = kTurboOutMs;
    out.tag = kTurboTag;
    out.onComplete = [this] {
        Sound::play("turbo-out");
        engine::TweenOptions end;
        end.time = kTurboEndMs;
        end.tag = kTurboTag;
        end.onComplete = [this] {
            turbo_ = false;
            hideShield();
        };
        engine::rt().tweens().to(self(), std::move(end));
    };
    tweens.to(self(), std::move(out));
}

void Player::skew(const std::string& dir, double shove) {
    const bool right = dir == "r";
    double angle = right ? -20 : 20;
    // A wall tilts half as far and shoves the rocket away: skew("r", 5) turns it to -10, then back
    // to 0 with x 5 less.
    if (shove != 0) angle /= 2;
    const double shift = right ? -shove : shove;
    skewing_ = true;
    engine::TweenOptions tilt;
    tilt.time = kTiltMs;
    tilt.set("rotation", angle);
    tilt.onComplete = [this, shift] {
        engine::TweenOptions back;
        back.time = kBackMs;
        // x is read when the tilt ends, so a move made meanwhile is kept.
        back.set("rotation", 0).set("x", x + shift);
        back.onComplete = [this] {
            rotation = 0;
            // Let go only here, so both tweens must run to their end before contacts count again.
            skewing_ = false;
        };
        engine::rt().tweens().to(self(), std::move(back));
    };
    engine::rt().tweens().to(self(), std::move(tilt));
}

}  // namespace Classes::Games::Space
