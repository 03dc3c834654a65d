#pragma once
// The unicorn in its boat: a picture with a dynamic body that an arrow pulls sideways through a
// touch joint, while its own step sets the ride speed (the segments move 2 x speed a frame).
// Obstacles throw the ride back to -1, a bank slows it to 0.1; from there it picks up by 0.03 a
// frame to 1.5, and once finished it slows by 0.04 a frame to a stop. Behind it a wobbling trail
// and a swirling wake, and every second frame a splash.
//
// The space ride's rocket derives from it (Classes/Games/Space/Player): the steering, the
// trail's wobble, the loop and the joints are the same; the speed, the contacts and the parts
// are its own.
#include <memory>
#include <optional>
#include <string>

#include "engine/Physics.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::RiverRide {

class Player : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;

    static constexpr double kStartSpeed = 0.1, kTopSpeed = 1.5, kSpeedUp = 0.03, kSlowDown = 0.04;
    static constexpr double kHitSpeed = -1, kBankSpeed = 0.1;

    static std::shared_ptr<Player> construct();
    // Writes the "twirl" sequence of the wake into the river sheet's descriptor.
    static void injectSpriteData();

    // The trail, the loop, "take-off" and the wake, in the boat's parent (where it must be).
    virtual void addTail();
    void resetJoint();
    void moveLeft();
    void moveRight();
    void stopMove() { resetJoint(); }
    // Faces the boat to "left" or "right": a change plays "turn" and mirrors the picture.
    void switchSide(const std::string& side);
    virtual void setFinished();
    // The ride speed; at the cap, each call draws the next collision sound.
    virtual double getSpeed();
    // The boat's own step and its engine loop.
    void startLoop();
    void stopLoop();

    double speed() const { return speed_; }
    void setSpeed(double s) { speed_ = s; }
    bool isFinished() const { return finished_; }
    const std::string& side() const { return side_; }
    const std::string& collisionSound() const { return collisionSound_; }
    engine::TouchJoint* joint() const { return joint_.get(); }
    bool isStepping() const { return step_ != 0; }
    engine::DisplayObject* trail() const { return trail_.get(); }
    engine::DisplayObject* wake() const { return wake_.get(); }

    double oy = 0;
    std::optional<double> lastY;

protected:
    // The body and the contact handler of a ride's player.
    void setUpBody(std::vector<engine::FixtureDef> fixtures);
    // The body made again where the player stands now, before parts are welded to it.
    void makeBodyHere();
    // A picture of the boat's parent, placed at (x, y), the player brought in front of it, with
    // a dynamic sensor body of its box welded to the player.
    void weldPart(const std::shared_ptr<engine::DisplayObject>& part, double x, double y);
    // The trail's endless three-step wobble; a ride may change its pace at every cycle.
    void wobble(std::shared_ptr<engine::DisplayObject> part, int step);
    struct WobblePace {
        double timeFactor = 1, yFactor = 1;
    };
    virtual WobblePace nextWobblePace() { return {}; }

    virtual void onContact(engine::CollisionEvent& e);
    virtual void stepFrame();
    virtual double maxForce() const { return 200; }
    virtual std::string loopName() const { return "paddle"; }
    void steerToward(double x);
    void drawCollisionSound(int choices);

    double speed_ = kStartSpeed;
    bool finished_ = false;
    std::string collisionSound_;
    std::shared_ptr<engine::TouchJoint> joint_;
    std::shared_ptr<engine::DisplayObject> trail_;

private:
    void wakeStep();
    void addWake();

    std::vector<engine::FixtureDef> fixtures_;

    std::string side_ = "left";
    int wakeToggle_ = 0;
    std::optional<int> loopChannel_;
    engine::ListenerId step_ = 0;
    std::shared_ptr<engine::DisplayObject> wake_;
    WobblePace wobblePace_;
};

}  // namespace Classes::Games::RiverRide
