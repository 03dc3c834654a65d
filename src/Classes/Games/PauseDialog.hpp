#pragma once
// The pause dialog: home, replay and resume over the darkened game; it only reports the choice
// with onButtonSelected (field `section`: "Home", "Replay" or "Resume").
#include <memory>

#include "Classes/Games/DialogParts.hpp"

namespace Classes::Games::PauseDialog {

class Dialog : public DialogParts::ModalDialog {
public:
    std::shared_ptr<engine::DisplayObject> resume;

    // Fades in over 400 ms; then the buttons rise one after another, at 400, 550 and 700 ms.
    void show();

private:
    friend std::shared_ptr<Dialog> construct();
};

// Built at alpha 0, keeping every touch and tap off the game from the start.
std::shared_ptr<Dialog> construct();

}  // namespace Classes::Games::PauseDialog
