#pragma once
// The tower climb: the unicorn stands on the lowest platform of a tower of cloud platforms, each
// left or right of the centre line. The left and right arrows jump it to the next platform up;
// the tower scrolls a quarter of the screen down at every press. A press on the wrong side is a
// miss: the unicorn flies out beside the tower, falls off the screen and jumps back onto the
// platform it should have reached. The 34th press ends the climb; the stars count the misses.
//
// The game has no pause of its own: its scene's pause dialog only covers it. Its waits are the
// kit's owner-aware waits and the game's own, so that none of them runs once the scene has gone.
#include <memory>
#include <string>

#include "Classes/Common/ProgressIndicatorVertical.hpp"
#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/JumpUp/Animal.hpp"
#include "Classes/Games/JumpUp/Clouds.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Geometry.hpp"

namespace Classes::Games::JumpUp {

inline constexpr const char* kGameFinishedEvent = "onGameFinished";

// The five effects of the game: name and file.
const std::vector<std::pair<std::string, std::string>>& towerClimbEffects();

class Jumping : public GameObject {
public:
    static constexpr double kFlightMs = 500, kMissBlockMs = 500, kReturnWaitMs = 1000, kReturnMs = 500;
    static constexpr double kFireworksWaitMs = 2000, kArrowsFadeMs = 1000;
    static constexpr double kMissX = 160, kLandingDrop = 20, kLeftLandingShift = 30, kArrowGap = 10;

    enum class Side { Left, Right };

    Jumping();

    // The game with `bottomMargin` kept below the arrows' top line (the scene gives 70).
    static std::shared_ptr<Jumping> construct(double bottomMargin);
    // No miss gives 3, one or two give 2, more give 1.
    static int starsFor(int misses);

    // A press of an arrow, as a touch ending on it does: nothing while the climber is busy or
    // after the finish.
    void press(Side side);

    // The game is over for its scene: the finish's waits end at once, without calling back.
    void clean() override;

    // State, for tests.
    int pressCount() const { return presses_; }
    int misses() const { return misses_; }
    bool isFinished() const { return finished_; }
    engine::Vec2 target() const { return target_; }
    // The side of the platform the next press must choose.
    Side nextSide() const;
    Animal* climber() const { return climber_.get(); }
    Clouds* tower() const { return tower_.get(); }
    Common::ProgressIndicatorVertical::VerticalBar* progress() const { return progress_.get(); }
    Graphics::Button::SheetButton* arrow(Side side) const { return (side == Side::Left ? left_ : right_).get(); }

private:
    void build(double bottomMargin);
    void placeClimber();
    std::shared_ptr<Graphics::Button::SheetButton> makeArrow(Side side, double bottomMargin);
    void turnToMiddle();
    void flyTo(double x, double y, std::function<void()> then);
    void land(const std::string& colour);
    void miss(double x, double y);
    void onAnimalDown();
    void finishIfLast();
    void finish();

    int presses_ = 1, misses_ = 0;
    bool finished_ = false;
    engine::Vec2 target_{}, returnSpot_{};
    std::shared_ptr<Animal> climber_;
    std::shared_ptr<Clouds> tower_;
    std::shared_ptr<Common::ProgressIndicatorVertical::VerticalBar> progress_;
    std::shared_ptr<Graphics::Button::SheetButton> left_, right_;
    std::vector<std::shared_ptr<Util::Overlay::WaitGroup>> finishWaits_;
};

}  // namespace Classes::Games::JumpUp
