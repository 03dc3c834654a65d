#pragma once
// The paddle maker: makes both paddles (kinematic bodies moved only by code) and moves them: the
// child's by the arrows, 5 units a frame, the computer's by an endless chain of tweens to one
// side or the other at random. The maker itself is an empty group; the paddles go into the
// game group.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Events.hpp"
#include "engine/Sheet.hpp"

namespace Classes::Games::Pinball {

inline constexpr const char* kPlayerMark = "player";
inline constexpr const char* kEnemyMark = "enemy";

class Player : public engine::Group {
public:
    static constexpr double kStep = 5;            // units a frame
    static constexpr double kTargetInset = 10;    // the computer stops this far inside its bounds
    static constexpr double kLeastMs = 500, kMostMs = 1100;

    static std::shared_ptr<Player> construct();
    ~Player() override;

    // The child's paddle, which pushes what leaves it upward; the maker moves it.
    std::shared_ptr<engine::SheetImage> getPlayer();
    // The computer's paddle, which pushes what leaves it downward.
    std::shared_ptr<engine::SheetImage> getEnemy();

    // The computer's endless movement between minX and maxX (the paddle's edges' bounds).
    void move(const std::shared_ptr<engine::DisplayObject>& paddle, double minX, double maxX);
    // Where a draw of 1 to 10 sends a paddle of width w: below 5 the left target, else the right.
    static double targetFor(long long draw, double w, double minX, double maxX);

    // The child's paddle moves each frame toward a bound until stopMove.
    void startMoveLeft(double minX);
    void startMoveRight(double maxX);
    void stopMove();
    void moveLeft();
    void moveRight();
    bool isMoving() const { return left_ != 0 || right_ != 0; }

    engine::SheetImage* player() const { return player_.get(); }

private:
    std::shared_ptr<engine::SheetImage> paddle(const char* frame, double pushFromY, double pushToY);
    engine::ListenerId addStep(void (Player::*step)());

    std::shared_ptr<engine::SheetImage> player_;
    double minX_ = 0, maxX_ = 0;
    engine::ListenerId left_ = 0, right_ = 0;
};

}  // namespace Classes::Games::Pinball
