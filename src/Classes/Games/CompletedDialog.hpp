#pragma once
// The completion dialog: up to three earned stars, confetti around the panel, and home and
// replay; it only reports the choice with onButtonSelected (field `section`: "Home" or "Replay").
#include <array>
#include <memory>

#include "Classes/Games/DialogParts.hpp"

namespace Classes::Games::CompletedDialog {

// One place in the star row: an empty star, the earned star over it and an added glow, all
// centred, all turned by the slot's angle.
class StarSlot : public engine::Group {
public:
    std::shared_ptr<engine::DisplayObject> empty, full, glow;
    double angle = 0;

    // From `delayMs` on: the star turns in from 50 degrees back, grows from 0.1 and shows in
    // 800 ms (playing "star" as it starts); the glow turns on past it and flares and fades.
    void show(double delayMs);
};

class Dialog : public DialogParts::ModalDialog {
public:
    std::shared_ptr<engine::Group> starRow;
    std::array<std::shared_ptr<StarSlot>, 3> slots;
    std::shared_ptr<engine::Group> confetti;  // made by show
    int stars() const { return stars_; }

    // "endPanel" and confetti at once; the dialog fades in over 1000 ms; earned stars at 1200,
    // 1400 and 1600 ms; the buttons rise at 2200 and 2400 ms.
    void show();

private:
    friend std::shared_ptr<Dialog> construct(int stars);
    int stars_ = 0;
};

// `stars` outside 0..3 is taken as the nearer end. Built at alpha 0, keeping every touch and
// tap off the game from the start.
std::shared_ptr<Dialog> construct(int stars);

}  // namespace Classes::Games::CompletedDialog
