/*
 * Runs the ball as a physics body whose own picture stays hidden, with a second body welded on to
 * carry the look. construct adds the body, a frame listener that sets the damping from the speed,
 * and a collision handler that pushes the ball on when a contact ends. The ball must be inserted
 * and placed before fixLook, which needs a parent and welds at the current position. stopMove
 * pauses the whole world, so play goes on only after the caller starts it again.
 */
#include "Classes/Games/Pinball/Ball.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Assets/Images/Games/Pinball/Pinball.hpp"
#include "Classes/Games/Pinball/BallPhysics.hpp"
#include "Classes/Games/Pinball/Obstacle.hpp"
#include "Classes/Games/Pinball/Player.hpp"
#include "Classes/Games/Pinball/PlayTable.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Pinball {
namespace {

std::shared_ptr<engine::SheetImage> ballPicture(engine::Group* into) {
    auto image = Assets::Images::Games::Pinball::Pinball().image(into, "ball");
    image->anchorX = 0.5, image->anchorY = Ball::kAnchorY;
    return image;
}

std::string markOf(const engine::DisplayObject& obj) { return obj.data().value("myName", std::string()); }

// At least `least` across, keeping the sign; zero counts as positive.
double atLeast(double v, double least) { return std::copysign(std::max(least, std::abs(v)), v == 0 ? 1.0 : v); }

engine::Physics& world() { return engine::physics(engine::rt()); }

}  // namespace

std::shared_ptr<Ball> Ball::construct() {
    auto ball = std::make_shared<Ball>();
    engine::placeNew(ball, nullptr);
    ball->picture_ = ballPicture(ball.get());
    ball->picture_->isVisible = false;
    world().addBody(*ball, {.type = engine::BodyType::Dynamic,
                            .fixtures = BallPhysics::physicsData(kBodyScale).get("ball"),
                            .angularDamping = kAngularDamping});
    // The listener holds the ball weakly; a shared pointer here would keep the ball alive, and its
    // destructor would never get to remove the listener.
    ball->damping_ = engine::rt().addFrameListener([weak = std::weak_ptr<Ball>(ball)](double) {
        if (auto b = weak.lock()) b->damp();
    });
    engine::onCollision(*ball, [b = ball.get()](engine::CollisionEvent& e) {
        if (e.phase == engine::CollisionPhase::Ended && e.other) b->onContactEnded(e);
    });
    return ball;
}

Ball::~Ball() { clean(); }

engine::Body* Ball::body() const { return world().bodyOf(*this).get(); }

// A velocity of (-650, 200) gives floor(650 / 300) = 2; below 300 on both axes there is no
// damping.
double Ball::dampingFor(engine::Vec2 v) { return std::floor(std::max(std::abs(v.x), std::abs(v.y)) / kDampingStep); }

// Off a paddle, (0, -400) gives (4, -32): the zero is raised to 50 before the share of 0.08 is
// taken.
engine::Vec2 Ball::contactForce(engine::Vec2 v, bool offPaddle) {
    const double share = offPaddle ? kPaddleShare : kOtherShare;
    return {share * atLeast(v.x, kLeastPush), share * atLeast(v.y, kLeastPush)};
}

void Ball::damp() {
    if (auto* b = body()) b->setLinearDamping(dampingFor(b->linearVelocity()));
}

void Ball::onContactEnded(engine::CollisionEvent& e) {
    engine::Body* b = body();
    if (!b) return;
    const std::string mark = markOf(*e.other);
    const bool offPaddle = mark == kPlayerMark || mark == kEnemyMark;
    const engine::Vec2 force = contactForce(b->linearVelocity(), offPaddle);
    const auto otherBody = world().bodyOf(*e.other);
    // The force acts at the other object's position, not at the ball's centre; without a body, the
    // object's own x and y serve.
    const engine::Vec2 at = otherBody ? otherBody->position() : engine::Vec2{e.other->x, e.other->y};
    b->applyForce(force.x, force.y, at.x, at.y);
    if (offPaddle) Sound::playSingle("shot");
    if (mark == kBumperMark) {
        Sound::playSingle("star");
        if (auto* bumper = dynamic_cast<Obstacle*>(e.other.get())) bumper->glow();
    } else if (mark == kWallMark) {
        Sound::playSingle("hitside");
    }
}

void Ball::fixLook() {
    if (!parent()) return;
    graphics_ = ballPicture(parent());
    graphics_->x = x, graphics_->y = y;
    // As a sensor the look has a body to weld but bounces off nothing.
    world().addBody(*graphics_, {.type = engine::BodyType::Dynamic,
                                 .fixtures = {{.isSensor = true, .radius = kLookRadius}},
                                 .isFixedRotation = true});
    world().newWeldJoint(*this, *graphics_, x, y);
}

void Ball::updateFixedLook() {
    if (!graphics_) return;
    graphics_->x = x, graphics_->y = y;
    graphics_->isVisible = true;
}

void Ball::moveBall() {
    // Only the first two entries are used after the shuffle: 2, 3, 3 gives a force of (20, 30).
    std::vector<int> tens = {3, 2, 3};
    utils::tableShuffle(tens);
    if (auto* b = body()) b->applyForce(kPushUnit * tens[0], kPushUnit * tens[1], 0, 0);
}

void Ball::stopMove() {
    world().pause();
    isVisible = false;
    if (graphics_) graphics_->isVisible = false;
}

void Ball::clean() {
    // Zero means no listener is registered, so the destructor may call this again after the game
    // has.
    if (damping_ == 0) return;
    if (engine::Runtime* rt = engine::Runtime::current()) rt->removeFrameListener(damping_);
    damping_ = 0;
}

}  // namespace Classes::Games::Pinball
