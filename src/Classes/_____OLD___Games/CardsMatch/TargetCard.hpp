#pragma once
// The target of a cards-match turn: the left half of a picture with the empty slot of its right
// half beside it, at the bottom of the screen. It comes in, grows and shrinks once to show
// itself, and fades away with whatever half has been placed in it.
#include <memory>

#include "engine/Display.hpp"

namespace Classes::old_games::CardsMatch {

class TargetCard : public engine::Group {
public:
    explicit TargetCard(int index);
    void construct();

    void show(double delayMs = 0);
    void hide(double delayMs = 0);
    int getIndex() const { return index_; }

    // The slot's frame before scaling: the drop is measured from it.
    double slotWidth() const { return slotW_; }
    double slotHeight() const { return slotH_; }
    // Puts a right half on the slot so that the two halves make one picture.
    void place(const std::shared_ptr<engine::DisplayObject>& half);

    std::shared_ptr<engine::DisplayObject> card, shadow;

private:
    int index_;
    double slotW_ = 0, slotH_ = 0;
    double cardX_ = 0, cardY_ = 0, shadowX_ = 0, shadowY_ = 0;
    double homeX_ = 0, homeY_ = 0;
};

std::shared_ptr<TargetCard> makeTarget(int index);

}  // namespace Classes::old_games::CardsMatch
