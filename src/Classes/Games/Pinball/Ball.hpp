#pragma once
// The ball: a light, fully elastic body (its picture hidden) and, welded to it, the look the
// child sees. Each frame its damping grows with its speed, one step per 300 units/s, so that
// the springy paddles and bumpers cannot make it race. When a contact ends the ball gets a
// little push on along its way, a bigger one off a paddle.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Events.hpp"
#include "engine/Physics.hpp"

namespace Classes::Games::Pinball {

class Ball : public engine::Group {
public:
    static constexpr double kBodyScale = 0.5, kAnchorY = 0.425;
    static constexpr double kLookRadius = 2, kAngularDamping = 0.01;
    static constexpr double kDampingStep = 300;                   // units/s per step of damping
    static constexpr double kLeastPush = 50;                      // of a velocity component
    static constexpr double kPaddleShare = 0.08, kOtherShare = 0.05;
    static constexpr double kPushUnit = 10;                       // moveBall's entries are tens of newtons

    // The ball with its body, its damping and its contact handler.
    static std::shared_ptr<Ball> construct();
    ~Ball() override;

    // The damping for a velocity: floor(max(|vx|, |vy|) / 300).
    static double dampingFor(engine::Vec2 velocity);
    // The force a contact's end gives, for a velocity: each component at least 50 across (a zero
    // one counts as positive), times 0.08 off a paddle and 0.05 off anything else.
    static engine::Vec2 contactForce(engine::Vec2 velocity, bool offPaddle);

    // Puts the look into the ball's parent where the ball is, and welds it on.
    void fixLook();
    // Brings the look to the ball and shows it.
    void updateFixedLook();
    // The push-off: tens of newtons, (3, 2), (2, 3) or (3, 3) in shuffled order, right and down.
    void moveBall();
    // Holds the world and hides the ball and its look.
    void stopMove();
    // Ends the per-frame damping.
    void clean();

    engine::DisplayObject* look() const { return graphics_.get(); }
    engine::DisplayObject* picture() const { return picture_.get(); }
    engine::Body* body() const;
    // True from a goal counted until the next ball is placed.
    bool hasCollided = false;

private:
    void damp();
    void onContactEnded(engine::CollisionEvent& e);

    std::shared_ptr<engine::DisplayObject> picture_, graphics_;
    engine::ListenerId damping_ = 0;
};

}  // namespace Classes::Games::Pinball
