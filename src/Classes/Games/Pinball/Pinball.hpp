#pragma once
// The table ball: a duel on a table seen from above, in a world without gravity. The child's
// paddle guards the bottom goal and moves while an arrow is held; the computer's paddle guards
// the top goal and slides to one side or the other at random. After each goal the ball is gone
// for two seconds, shown at the centre for one, and pushed off again; the first to ten goals
// ends the game, with 3 stars when the child won and 1 when the computer did. A pause holds
// every tween of the app and the world; a resume starts the world again, even in a goal's pause.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Games/GameObject.hpp"
#include "Classes/Games/Pinball/Ball.hpp"
#include "Classes/Games/Pinball/Goal.hpp"
#include "Classes/Games/Pinball/Obstacle.hpp"
#include "Classes/Games/Pinball/PlayTable.hpp"
#include "Classes/Games/Pinball/Player.hpp"
#include "Classes/Games/Pinball/ScoreText.hpp"
#include "Classes/Graphics/Button.hpp"

namespace Classes::Games::Pinball {

inline constexpr const char* kGameEndEvent = "onGameEnd";

class Pinball : public GameObject {
public:
    static constexpr int kWinningScore = 10;
    static constexpr double kTableOffset = 40, kPaddleInset = 5;
    static constexpr double kBumperBelowMiddle = 40;
    static constexpr double kGapToPaddle = 25;
    static constexpr double kGoneMs = 2000, kShownMs = 1000;

    // The game, with the first ball already pushed off.
    static std::shared_ptr<Pinball> construct();

    static int starsFor(int childScore) { return childScore >= kWinningScore ? 3 : 1; }

    Pinball();
    void addObstacles();
    void resume() override;
    void clean() override;

    // State, for the scene and for tests.
    int childScore() const { return childScore_; }
    int computerScore() const { return computerScore_; }
    Ball* ball() const { return ball_.get(); }
    PlayTable* table() const { return table_.get(); }
    Player* maker() const { return maker_.get(); }
    engine::SheetImage* playerPaddle() const { return player_.get(); }
    engine::SheetImage* enemyPaddle() const { return enemy_.get(); }
    Goal* topGoal() const { return topGoal_.get(); }
    Goal* bottomGoal() const { return bottomGoal_.get(); }
    Obstacle* bumper(int i) const { return bumpers_[i].get(); }
    ScoreText* childLabel() const { return childLabel_.get(); }
    ScoreText* computerLabel() const { return computerLabel_.get(); }
    Graphics::Button::SheetButton* arrow(bool right) const { return (right ? rightArrow_ : leftArrow_).get(); }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }

private:
    void build();
    void addBall(double W, double H);
    void addPaddles(double W);
    void addGoals(double W);
    void addArrows(double W, double H);
    void addLabels(double W);
    void onGoal(bool byChild);
    void nextBall();
    void afterNextBall();

    int childScore_ = 0, computerScore_ = 0;
    double minX_ = 0, maxX_ = 0;
    std::shared_ptr<PlayTable> table_;
    std::shared_ptr<Ball> ball_;
    std::shared_ptr<Player> maker_;
    std::shared_ptr<engine::SheetImage> player_, enemy_;
    std::shared_ptr<Goal> topGoal_, bottomGoal_;
    std::shared_ptr<Obstacle> bumpers_[2];
    std::shared_ptr<ScoreText> childLabel_, computerLabel_;
    std::shared_ptr<Graphics::Button::SheetButton> leftArrow_, rightArrow_;
};

// The effects the game registers at every construction: name and file.
const std::vector<std::pair<std::string, std::string>>& pinballEffects();

}  // namespace Classes::Games::Pinball
