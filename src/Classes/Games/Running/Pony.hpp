#pragma once
// The running pony of the race: a sprite of the Running sheet with its speed model, the
// collision rules against the track's items, the turbo a star gives, the dizzy spell an
// obstacle gives, the lane-change jump and the trail of small stars behind it. The track puts
// it on the track and moves the world under it; the game drives it once a frame.
//
// Speeds are in units per frame. Events: "onHit" at the start of a dizzy spell, "onFinished"
// 1800 ms after the finish band was touched, when the pony stands.
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Running {

inline constexpr const char* kHitEvent = "onHit";
inline constexpr const char* kFinishedEvent = "onFinished";
inline constexpr const char* kRunningTag = "running";    // the trail's particles
inline constexpr const char* kTurboTag = "ponyTurbo";    // the turbo's wait

// The item types the track lays out (the field `type` of each item).
inline constexpr const char* kStarType = "star";
inline constexpr const char* kObstacleType = "obs";
inline constexpr const char* kFinishType = "theEnd";

class Pony : public engine::Sprite {
public:
    static constexpr double kStartCap = 4, kTurboCap = 7, kAfterTurboCap = 5;
    static constexpr double kTurboMs = 5000, kDizzyMs = 1200, kFinishMs = 1800;
    static constexpr double kLaneMoveMs = 400, kHopRise = 50, kHopHalfMs = 300;
    static constexpr double kSameLane = 60;
    static constexpr double kDizzyRingRadius = 22, kDizzyRingFlat = 0.4;  // items whose y is nearer than this are in the lane

    using engine::Sprite::Sprite;

    // The pony, running, its trail on. Writes the pony's sequences into the sheet descriptor.
    static std::shared_ptr<Pony> construct();
    // The five sequences of the pony, by sheet index.
    static std::vector<engine::SpriteSequence> sequences();
    static void injectSpriteData();
    // Whether this run's sheet descriptor carries the sequences (the game's clean forgets them).
    static bool hasSpriteData();
    static void forgetSpriteData();

    void run();
    void stand();
    void jump();           // the turbo hop over an obstacle
    void animatedJump();   // the lane-change jump
    void animateDisy();    // the dizzy spell after a hit
    void startTurbo();

    void updateSpeed();
    double getSpeed() const { return speed_; }
    double getX() const { return x; }
    double speedCap() const { return cap_; }

    void checkHitCollision(const std::vector<std::shared_ptr<engine::DisplayObject>>& items);
    // Puts the pony at a place of the track at once, on the lane of height y.
    void placeAt(double x, double y);
    void positionY(double y);
    void setEndPositionY(double y) { endY_ = y; }
    bool canJump() const { return !isPositioning_; }

    void emitSmallStars();
    void startEmit() { emitting_ = true; }
    void endEmit() { emitting_ = false; }
    void pausePony();
    void resumePony();
    void clean();

    // State, for the track and for tests.
    bool canMove() const { return canMove_; }
    bool isJumping() const { return isJumping_; }
    bool autoJump() const { return autoJump_; }
    bool hasEnded() const { return hasEnded_; }
    bool isPositioning() const { return isPositioning_; }
    bool isEmitting() const { return emitting_; }
    int starIndex() const { return starIndex_; }
    // Sets the speed as a hit or a lane change would (tests).
    void setSpeed(double s) { speed_ = s; }

private:
    enum class Motion { Running, Hopping, LaneJumping, Other };
    void build();
    void onSprite(const std::string& phase, int frame);
    void show(const std::string& sequence, Motion motion);
    void touchFinish();
    void hopTo(double y, double ms, engine::Easing easing, double delay);
    void cancelHop();
    void addTrailStar();
    void addDizzyStars();

    double speed_ = 1, cap_ = kStartCap, lastSpeed_ = 1;
    double endY_ = 0, restY_ = 0;
    bool canMove_ = true, isJumping_ = false, autoJump_ = false, hasEnded_ = false, isPositioning_ = false;
    bool emitting_ = false, cleaned_ = false, finishTouched_ = false;
    int starIndex_ = 0;
    Motion motion_ = Motion::Other;
    std::vector<engine::TweenHandle> hop_;
};

}  // namespace Classes::Games::Running
