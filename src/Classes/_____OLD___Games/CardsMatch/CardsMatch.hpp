#pragma once
// The older cards-match game: each of nine turns shows the left half of a picture at the bottom
// with an empty slot beside it, over a field of the nine right halves; the child drags the
// matching half onto the slot. Nine right drops end the game, with stars by the seconds played.
#include <memory>
#include <vector>

#include "Classes/_____OLD___Games/CardsMatch/CardsField.hpp"
#include "Classes/_____OLD___Games/CardsMatch/TargetCard.hpp"
#include "Classes/_____OLD___Games/LegacyGame.hpp"

namespace Classes::old_games::CardsMatch {

inline constexpr StarLimits kStars{90, 120};
inline constexpr double kRightDropReach = 40;  // from the slot's point, on each axis

// What the screen shows now, for test drivers.
struct View {
    struct Card {
        int index = 0;
        double x = 0, y = 0;  // its centre on the screen
        bool solved = false;
    };
    int target = 0;                 // the picture asked for; 0 when no target stands
    double slotX = 0, slotY = 0;    // the point on the screen a right half is dropped at
    std::vector<Card> cards;        // the field's cards not yet placed
    int picturesLeft = 0;           // targets still to come after this one
};

class CardsMatch : public LegacyGame, public Shows<View> {
public:
    CardsMatch(double screenW, double screenH);

    void show() override;
    View shown() const override;

private:
    void nextTurn();
    void endGame();
    void onDropped(Card& card, double x, double y);
    bool isRightDrop(const Card& card, double x, double y) const;
    void placeRight(Card& card);
    engine::Vec2 slotPoint() const;

    double W_, H_;
    std::vector<int> targets_;
    bool firstTurn_ = true;
    std::shared_ptr<TargetCard> target_;
    std::shared_ptr<CardsField> field_;
};

}  // namespace Classes::old_games::CardsMatch
