#pragma once
// The pause panel of a medal game, shown at once: a dark backdrop that swallows every touch and
// tap, the panel with a big play button and the buttons Menu and Replay, each answering with
// onPauseEvent (`action` "play", "menu" or "replay") and one analytics event. The owner calls
// clean and removes the panel.
#include <memory>

#include "Classes/UIButton.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Shapes.hpp"

namespace Classes::PausePanel {

inline constexpr const char* kPauseEvent = "onPauseEvent";

class Panel : public engine::Group {
public:
    std::shared_ptr<Util::Overlay::Blocker> backdrop;
    std::shared_ptr<engine::Group> panel;
    std::shared_ptr<UIButton::Button> play, menu, replay;
    // The buttons go and the backdrop lets input through; it still covers the screen.
    void clean();
};

std::shared_ptr<Panel> construct();

}  // namespace Classes::PausePanel
