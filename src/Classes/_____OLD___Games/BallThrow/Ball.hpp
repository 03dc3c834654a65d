#pragma once
// A ball of the ball-throw game: it waits still at the bottom, is flicked once, shrinks as it
// rises (it seems to fly away), crosses the sensor lines over the ledges and may strike one
// dinosaur on the way.
#include <memory>

#include "engine/Physics.hpp"
#include "engine/Sheet.hpp"

namespace Classes::old_games::BallThrow {

inline constexpr const char* kFallenEvent = "onFallen";
inline constexpr const char* kReachedMaxEvent = "onReachedMax";
inline constexpr const char* kHitEvent = "onHit";

struct HitEvent : engine::Event {
    double x = 0, y = 0;
    HitEvent() { name = kHitEvent; }
};

class Ball : public engine::SheetImage {
public:
    static constexpr double kMostAcross = 100, kMostAlong = 300;
    using engine::SheetImage::SheetImage;
    static std::shared_ptr<Ball> construct();

    double oScale = 1;
    int passedLevel = 0;
    bool canHit = false, hasHit = false, hasFallen = false, wasThrown = false;

    void comeIn();
    void throwBy(double duration, double dx, double dy);
    void clean() {}
    // The impulse a flick of (dx, dy) gives, before the spin.
    static engine::Vec2 impulseFor(double dx, double dy);

private:
    void onSensor(engine::CollisionEvent& e);
    void onPreContact(engine::CollisionEvent& e);
    void send(const char* name);
};

}  // namespace Classes::old_games::BallThrow
