#pragma once
// The table-ball board: the table picture centred on the screen (a little below the middle) and
// four invisible static walls along its rails, which the ball bounces off.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::Pinball {

inline constexpr const char* kWallMark = "wall";

class PlayTable : public engine::Group {
public:
    static constexpr double kWidthScale = 1.2, kTallScale = 1.4, kShortScale = 1.1;
    static constexpr double kTallFromRatio = 1.8;  // screens this tall or taller get the long board

    // The board with its top yOffset lower than centred (less 10), and its walls.
    static std::shared_ptr<PlayTable> construct(double yOffset);

    // The board's edges: left, right, top (the computer's goal) and bottom (the child's goal).
    double getMaxLeft() const { return left_; }
    double getMaxRight() const { return right_; }
    double getGoal1Position() const { return top_; }
    double getGoal2Position() const { return bottom_; }

    // No play path asks these three; they are kept for the table's whole surface.
    double getPlayerPosition() const;
    double getEnemyPosition() const;  // logs the bottom edge first
    void destroyWalls();

    engine::DisplayObject* board() const { return board_.get(); }
    engine::Rect* wall(int i) const { return walls_[i].get(); }

private:
    void addWalls();

    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    std::shared_ptr<engine::DisplayObject> board_;
    std::shared_ptr<engine::Rect> walls_[4];
};

}  // namespace Classes::Games::Pinball
