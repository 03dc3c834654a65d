#pragma once
// The child's car: pulled left or right by a touch joint while an arrow is held, skidding on a
// crash into an enemy or a side of the road (a crash drops the speed to a crawl), its speed
// rising by itself to 5 and falling to 0 after the finish.
#include <memory>
#include <optional>
#include <string>

#include "engine/Physics.hpp"
#include "engine/Sheet.hpp"

namespace Classes::old_games::Racing {

inline constexpr const char* kLeftWallName = "lwall";
inline constexpr const char* kRightWallName = "rwall";

class Player : public engine::SheetImage {
public:
    static constexpr double kTopSpeed = 5, kStartSpeed = 0.1;
    static constexpr double kSpeedUp = 0.03, kSlowDown = 0.04;
    using engine::SheetImage::SheetImage;

    static std::shared_ptr<Player> construct();

    void moveLeft();
    void moveRight();
    void stopMove();
    void resetJoint();
    // side "l" or "r"; a push shifts the car by that much and halves the turn.
    void skew(const std::string& side, double push = 0);
    void setFinished();
    double getSpeed() const { return speed; }
    // One frame of the speed: up to the top, or down to 0 once finished.
    void speedStep();

    double speed = kStartSpeed;
    bool finished = false;
    bool isSkewing = false;
    double oy = 0;
    std::optional<double> lastY;
    bool hasJoint() const { return joint_ != nullptr; }

private:
    void steerToward(double targetX);
    void onContact(engine::CollisionEvent& e);

    std::shared_ptr<engine::TouchJoint> joint_;
};

}  // namespace Classes::old_games::Racing
