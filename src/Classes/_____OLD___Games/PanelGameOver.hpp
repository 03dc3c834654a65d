#pragma once
// The older kit's game-over panel: backdrop, the "end-screen-panel" picture with the bubble
// dinosaur, a row of three star places of which as many fill as the game earned, and the
// buttons Home, Replay and Next, which report onButtonSelected with their section. Its entrance:
// "endPanel" and confetti around the panel at once, a 1000 ms fade, the stars at 1200, 1400 and
// 1600 ms, the buttons at 2200, 2400 and 2600 ms. Its tweens carry no tag.
#include <array>
#include <memory>

#include "Classes/_____OLD___Games/PanelParts.hpp"

namespace Classes::old_games::PanelGameOver {

// One star place: the empty star, the full star and its glow, all turned by the place's tilt.
struct StarPlace {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::DisplayObject> empty, full, glow;
    double tilt = 0;
};

class Panel : public PanelParts::Panel {
public:
    std::shared_ptr<engine::Group> starRow;
    std::array<StarPlace, 3> places;
    std::shared_ptr<engine::Group> confetti;  // set by show
    int stars = 0;                            // clamped to 0..3

    void show() override;

private:
    friend std::shared_ptr<Panel> construct(int stars);
    void fillStar(const StarPlace& place, double delayMs);
};

// Transparent until show; the caller inserts it. Stars outside 0..3 take the nearer end.
std::shared_ptr<Panel> construct(int stars);

}  // namespace Classes::old_games::PanelGameOver
