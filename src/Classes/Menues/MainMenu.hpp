#pragma once
// The main menu's cards: the twelve games of the game list, four to a page in a two-by-two
// grid, shown by the paged slider. A tap on a card (a finger that moved less than 20 units
// sideways) sends `onMenuSelection` with the card's `scene` on the menu group.
#include <memory>
#include <string>
#include <vector>

#include "Classes/Graphics/Slider.hpp"
#include "engine/Display.hpp"
#include "engine/Input.hpp"

namespace Classes::Menues::MainMenu {

inline constexpr int kCardsPerPage = 4;
inline constexpr double kTapSlack = 20;  // a finger moving this far sideways is no tap

// One game card: the card picture at (9, 7) in a group the grid places. Its mark holds the
// touch that began on it, until that touch ends.
class Card : public engine::Group {
public:
    std::string scene;
    engine::TouchMark mark;
};

class MenuGroup : public engine::Group {
public:
    std::shared_ptr<Graphics::Slider::Slider> slider;
    Card* card(int row) const;  // 1-based row of the game list; null out of range
private:
    friend std::shared_ptr<MenuGroup> construct();
    std::vector<std::shared_ptr<Card>> cards_;
};

// Builds the pages and the slider, stores the slider in the run's `Slider` and decides the
// opening page (see the rules in the source).
std::shared_ptr<MenuGroup> construct();

}  // namespace Classes::Menues::MainMenu
