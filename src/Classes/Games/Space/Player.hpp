#pragma once
// The unicorn on its rocket: the river boat's steering with a stronger pull (1200), its own
// speed (up to 4.5, and 9 in a turbo), a tilt after a hit, the power stars' turbo with its shield
// that kicks objects aside, the exhaust flame that wobbles faster in a turbo, and the "fly" loop.
#include <memory>
#include <string>

#include "Classes/Games/RiverRide/Player.hpp"

namespace Classes::Games::Space {

inline constexpr const char* kTurboTag = "playerTurbo";

class Player : public RiverRide::Player {
public:
    using RiverRide::Player::Player;

    static constexpr double kTopSpeed = 4.5, kTurboSpeed = 4.5, kHitSpeed = 0.1;
    static constexpr double kTiltMs = 50, kBackMs = 400, kTurboOutMs = 3500, kTurboEndMs = 500;

    static std::shared_ptr<Player> construct();

    void addTail() override;
    void setFinished() override;
    double getSpeed() override { return speed_; }
    // A tilt away from a hit: "r" turns left (-20), "l" right (+20), halved and moved by `shove`
    // units (to the left for "r") when a wall was hit.
    void skew(const std::string& dir, double shove = 0);
    void showShield();
    void hideShield();

    bool isTurbo() const { return turbo_; }
    bool isSkewing() const { return skewing_; }
    engine::DisplayObject* shield() const { return shield_.get(); }
    engine::DisplayObject* flame() const { return trail(); }

protected:
    void onContact(engine::CollisionEvent& e) override;
    void stepFrame() override;
    double maxForce() const override { return 1200; }
    std::string loopName() const override { return "fly"; }
    WobblePace nextWobblePace() override { return turbo_ ? WobblePace{0.7, 1.3} : WobblePace{}; }

private:
    void hit();
    void collect(engine::DisplayObject& star);

    bool turbo_ = false, skewing_ = false;
    std::shared_ptr<engine::DisplayObject> shield_;
};

}  // namespace Classes::Games::Space
