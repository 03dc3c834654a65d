/*
 * Carries one ball from its entrance through a single throw to its fall or strike. The body stays
 * static until throwBy() makes it dynamic and starts the shrinking. From then on the collision
 * handlers drive it: onSensor() records in passedLevel how high the ball has come, and
 * onPreContact() uses that to decide whether a dinosaur is struck or passed through. The results
 * go out as events dispatched on the ball itself.
 */
#include "Classes/_____OLD___Games/BallThrow/Ball.hpp"

#include <algorithm>
#include <cmath>

#include "AppContext.hpp"
#include "Assets/Images/Games/ball-throw/BallThrow.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/BallThrow/Dino.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::BallThrow {
namespace {

long long randomIn(double lo, double hi) { return engine::rt().random().range(lo, hi); }
double globalScale() { return hasCtx() ? ctx().globalScale : 1.25; }
engine::Physics& world() { return engine::physics(engine::rt()); }
// Gives 0 for 0, so a flick straight up gets no push sideways.
double signOf(double v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

std::shared_ptr<Ball> Ball::construct() {
    auto ball = Assets::Images::Games::ball_throw::BallThrow().image<Ball>(nullptr, "ball" + std::to_string(randomIn(1, 3)));
    ball->name = "ball";
    ball->oScale = globalScale();
    ball->xScale = ball->yScale = ball->oScale;
    KitParts::setAnchor(*ball, 0.5, 0.5);
    // The body's radius grows with the picture: 24 becomes 30 at a scale of 1.25.
    engine::FixtureDef round = engine::FixtureDef::circle(24 * globalScale());
    round.density = 2, round.friction = 0.3, round.bounce = 0.2;
    world().addBody(*ball, {.type = engine::BodyType::Static, .fixtures = {round}});
    // The handlers hold a plain pointer, since a shared one kept by the ball's own listener would
    // keep the ball alive.
    engine::onCollision(*ball, *ball, [b = ball.get()](engine::CollisionEvent& e) { b->onSensor(e); });
    engine::onPreCollision(*ball, *ball, [b = ball.get()](engine::CollisionEvent& e) { b->onPreContact(e); });
    return ball;
}

void Ball::comeIn() {
    xScale = yScale = 0.1;
    isVisible = false;
    Sound::play("ball-in");
    // One tween per axis, with the height 50 ms behind the width, so the ball wobbles as it
    // springs up. It stays hidden until the first of them starts.
    for (const char* axis : {"xScale", "yScale"}) {
        engine::TweenOptions o;
        o.time = 1200;
        o.delay = axis[0] == 'y' ? 50 : 0;
        o.easing = engine::easing::outElastic;
        o.set(axis, oScale);
        o.onStart = [this] { isVisible = true; };
        engine::rt().tweens().to(self(), std::move(o));
    }
}

engine::Vec2 Ball::impulseFor(double dx, double dy) {
    // Each part is capped, halved and given its sign back: (-250, -400) gives (-50, -150), and
    // (40, -100) gives (20, -50).
    return {signOf(dx) * std::min(kMostAcross, std::abs(dx)) / 2, signOf(dy) * std::min(kMostAlong, std::abs(dy)) / 2};
}

// The flick's length of time is handed over and plays no part, as always.
void Ball::throwBy(double, double dx, double dy) {
    wasThrown = true;
    auto body = world().bodyOf(*this);
    if (!body) return;
    // A static body does not answer to impulses, so the type changes first.
    body->setBodyType(engine::BodyType::Dynamic);
    Sound::play("throw");
    const engine::Vec2 push = impulseFor(dx, dy);
    body->applyLinearImpulse(push.x, push.y, x, y);
    const double spin = static_cast<double>(randomIn(15, 20)) * 10;
    // Draws 1 to 4 of 10 spin one way, 5 to 10 the other.
    body->applyAngularImpulse(randomIn(1, 10) < 5 ? -spin : spin);
    // Read after the impulse, so a harder flick shrinks the ball for longer: a speed of 600 gives
    // 1200 ms, 600 for each half.
    const double T = 2 * std::abs(body->linearVelocity().y);
    engine::TweenOptions away;
    away.time = T / 2;
    away.easing = engine::easing::inSine;
    away.set("xScale", 0.85 * oScale).set("yScale", 0.85 * oScale);
    away.onComplete = [this, T] {
        // Sent at half time only if the ball has crossed the low line by then; a weak throw stays
        // silent here.
        if (canHit) send(kReachedMaxEvent);
        engine::TweenOptions further;
        further.time = T / 2;
        further.easing = engine::easing::outSine;
        further.set("xScale", 0.7 * oScale).set("yScale", 0.7 * oScale);
        engine::rt().tweens().to(self(), std::move(further));
    };
    engine::rt().tweens().to(self(), std::move(away));
}

void Ball::send(const char* name) {
    engine::Event e(name);
    dispatchEvent(e);
}

void Ball::onSensor(engine::CollisionEvent& e) {
    if (e.phase != engine::CollisionPhase::Began || !e.other) return;
    const std::string& line = e.other->name;
    // The low line counts only on the way up: after the high line passedLevel is 2, and falling
    // back through does not lower it.
    if (line == "groundLow" && passedLevel < 1) {
        canHit = true;
        passedLevel = 1;
    } else if (line == "groundHigh") {
        passedLevel = 2;
    } else if (line == "groundZero" && !hasFallen) {
        hasFallen = true;
        send(kFallenEvent);
    }
}

// Decided before the contact is resolved: a strike, or the ball passes through.
void Ball::onPreContact(engine::CollisionEvent& e) {
    auto* dino = dynamic_cast<Dino*>(e.other.get());
    if (!dino || !e.contact) return;
    // A dinosaur of level 1 can be struck at passedLevel 0 or 1, one of level 2 at 1 or 2. A ball
    // past the high line thus flies by the lower dinosaur.
    const bool reaches = passedLevel == dino->levelIndex - 1 || passedLevel == dino->levelIndex;
    if (hasHit || dino->isOut || !reaches) {
        e.contact->setEnabled(false);
        return;
    }
    // Set before the events go out, so that one ball strikes at most one dinosaur.
    hasHit = true;
    send(kReachedMaxEvent);
    HitEvent hit;
    hit.x = e.x, hit.y = e.y;
    dispatchEvent(hit);
    Sound::play("hit");
    // Ends the shrinking, so the ball keeps the size it had at the strike.
    engine::rt().tweens().cancel(this);
    if (auto body = world().bodyOf(*this)) body->applyLinearImpulse(static_cast<double>(randomIn(2, 5)) * 5, 0, x, y);
    dino->fallOut();
}

}  // namespace Classes::old_games::BallThrow
