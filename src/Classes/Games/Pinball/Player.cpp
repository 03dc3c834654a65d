/*
 * Makes both paddles as kinematic bodies and moves them sideways in two different ways. The
 * child's paddle is moved by frame listeners that the arrows start and stop; the computer's slides
 * on a tween whose completion draws the next target. getPlayer has to run before an arrow can have
 * any effect, since the steps act on the paddle it stores. The limits passed in are for the
 * paddles' edges, so both ways allow for half a width.
 */
#include "Classes/Games/Pinball/Player.hpp"

#include <algorithm>

#include "Assets/Images/Games/Pinball/Pinball.hpp"
#include "Classes/Games/Pinball/Ball.hpp"
#include "Classes/Games/Pinball/BallPhysics.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

namespace Classes::Games::Pinball {
namespace {

constexpr double kPushAcross = 30;
constexpr double kPaddleAnchorY = 0;  // placed by its top edge

}  // namespace

std::shared_ptr<Player> Player::construct() {
    auto maker = std::make_shared<Player>();
    engine::placeNew(maker, nullptr);
    return maker;
}

Player::~Player() { stopMove(); }

// A paddle from its frame and its body; whatever leaves it gets a push of -30 to 30 across and
// pushFromY to pushToY along, at its own position.
std::shared_ptr<engine::SheetImage> Player::paddle(const char* frame, double pushFromY, double pushToY) {
    auto image = Assets::Images::Games::Pinball::Pinball().image(nullptr, frame);
    image->anchorX = 0.5, image->anchorY = kPaddleAnchorY;
    image->data()["myName"] = frame;
    engine::physics(engine::rt())
        .addBody(*image, {.type = engine::BodyType::Kinematic,
                          .fixtures = BallPhysics::physicsData(Ball::kBodyScale).get(frame)});
    // This push comes on top of the one the ball gives itself when the same contact ends.
    engine::onCollision(*image, [pushFromY, pushToY](engine::CollisionEvent& e) {
        if (e.phase != engine::CollisionPhase::Ended || !e.other) return;
        auto body = engine::physics(engine::rt()).bodyOf(*e.other);
        if (!body) return;
        engine::Random& random = engine::rt().random();
        const double fx = static_cast<double>(random.range(-kPushAcross, kPushAcross));
        const double fy = static_cast<double>(random.range(pushFromY, pushToY));
        const engine::Vec2 at = body->position();
        body->applyForce(fx, fy, at.x, at.y);
    });
    return image;
}

std::shared_ptr<engine::SheetImage> Player::getPlayer() {
    // Negative y is up, so the child's paddle sends the ball towards the top goal; the computer's
    // uses the same range downwards.
    player_ = paddle(kPlayerMark, -100, -50);
    return player_;
}

std::shared_ptr<engine::SheetImage> Player::getEnemy() { return paddle(kEnemyMark, 50, 100); }

// Draws below 5 pick the left end, the others the right. With minX 25 and a width of 100 the left
// target is 75 + kTargetInset.
double Player::targetFor(long long draw, double w, double minX, double maxX) {
    return draw < 5 ? minX + w / 2 + kTargetInset : maxX - w / 2 - kTargetInset;
}

void Player::move(const std::shared_ptr<engine::DisplayObject>& paddle, double minX, double maxX) {
    engine::Random& random = engine::rt().random();
    const double target = targetFor(random.range(1, 10), paddle->width(), minX, maxX);
    engine::TweenOptions slide;
    // The time is drawn without regard to the distance, so the speed varies, and when the same end
    // is drawn twice the paddle rests there for that time.
    slide.time = static_cast<double>(random.range(kLeastMs, kMostMs));
    slide.set("x", target);
    // The chain ends with the paddle, or when every tween is cancelled.
    slide.onComplete = [maker = std::weak_ptr<Player>(selfAs<Player>()), weak = std::weak_ptr<engine::DisplayObject>(paddle),
                        minX, maxX] {
        auto m = maker.lock();
        auto p = weak.lock();
        if (m && p) m->move(p, minX, maxX);
    };
    engine::rt().tweens().to(paddle, slide);
}

engine::ListenerId Player::addStep(void (Player::*step)()) {
    // The maker is held weakly, so a listener still registered does not keep it alive.
    return engine::rt().addFrameListener([weak = std::weak_ptr<Player>(selfAs<Player>()), step](double) {
        if (auto maker = weak.lock()) ((*maker).*step)();
    });
}

void Player::startMoveLeft(double minX) {
    minX_ = minX;
    // Zero means no step is running; a second listener would double the paddle's speed. The limit
    // above is renewed either way.
    if (left_ == 0) left_ = addStep(&Player::moveLeft);
}

void Player::startMoveRight(double maxX) {
    maxX_ = maxX;
    if (right_ == 0) right_ = addStep(&Player::moveRight);
}

void Player::stopMove() {
    // The destructor also comes here, perhaps when no runtime is left; the ids are then just
    // reset.
    engine::Runtime* rt = engine::Runtime::current();
    for (engine::ListenerId* step : {&left_, &right_}) {
        if (*step != 0 && rt) rt->removeFrameListener(*step);
        *step = 0;
    }
}

void Player::moveLeft() {
    // The limit is for the paddle's centre: with minX_ 25 and a width of 100 it stops at x 75.
    if (player_) player_->x = std::max(player_->x - kStep, minX_ + player_->width() / 2);
}

void Player::moveRight() {
    if (player_) player_->x = std::min(player_->x + kStep, maxX_ - player_->width() / 2);
}

}  // namespace Classes::Games::Pinball
