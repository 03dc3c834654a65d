#pragma once
// The older kit's pause panel: backdrop, the "paused-panel" picture with the bubble dinosaur and
// the buttons Home, Replay and Resume, which report onButtonSelected with their section. It
// fades in over 400 ms and raises its buttons at 400, 550 and 700 ms; it plays no sound of its
// own. Its tweens carry no tag.
#include <memory>

#include "Classes/_____OLD___Games/PanelParts.hpp"

namespace Classes::old_games::PanelPause {

class Panel : public PanelParts::Panel {
public:
    void show() override;

private:
    friend std::shared_ptr<Panel> construct();
};

// Transparent until show; the caller inserts it.
std::shared_ptr<Panel> construct();

}  // namespace Classes::old_games::PanelPause
