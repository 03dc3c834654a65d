#pragma once
// The field of the cards-match game: the nine right halves in three rows of three, 10 apart,
// touching the field's left and top edges. Each card comes in tilted, can be dragged about and
// tells the field when it is let go.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Display.hpp"
#include "engine/Input.hpp"

namespace Classes::old_games::CardsMatch {

inline constexpr const char* kMatchTag = "match";
inline constexpr int kPictures = 9;

class Card : public engine::Group {
public:
    explicit Card(int index);

    int index() const { return index_; }
    bool isSolved = false;
    double ox = 0, oy = 0, rt = 0;  // home and resting tilt, set as the cards come in

    // To rotation 0 and scale 1 (300 ms), as when picked up.
    void toFullScale();
    // Back home, to scale 0.8, its tilt and alpha 1 (300 ms).
    void rollBack();
    // Stops answering touches (a card placed for good).
    void stopListening();
    void listen(std::function<void(Card&, const engine::TouchEvent&)> onDrop);

private:
    int index_;
    engine::ListenerId listener_ = 0;
};

class CardsField : public engine::Group {
public:
    // Builds the nine cards at their places.
    void construct();
    // The cards come in one after another in a shuffled order, "cards-appearing" with them.
    void showCards();
    // The cards not yet solved fall away, 400 ms after the call.
    void hideCards();

    const std::vector<std::shared_ptr<Card>>& cards() const { return cards_; }
    // A card let go: its number, the card, and where the finger left the screen.
    std::function<void(Card& card, double x, double y)> onCardDropped;

private:
    std::vector<int> shuffledOrder() const;
    std::vector<std::shared_ptr<Card>> cards_;
};

std::shared_ptr<CardsField> makeField();

}  // namespace Classes::old_games::CardsMatch
