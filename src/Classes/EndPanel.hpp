#pragma once
// The results panel of a medal game. Made with the score, it hands the score and its medal to
// the player's profile, reports a won medal to the game network, dims the screen and slides in
// a panel: the game's icon between two trophies with the player's flag, the medal and the
// score, the best score with its medal and, until the best is gold, what gold needs. Balloons
// come at 2.2 s; the buttons Menu and Replay rise at 8.2 s and answer with onPanelEvent
// (`action` "menu" or "replay") and one analytics event. The backdrop swallows every touch and
// tap from the start. The owner calls clean and removes the panel.
#include <memory>

#include "Classes/TextUtils.hpp"
#include "Classes/UIButton.hpp"
#include "Classes/Util/Overlay.hpp"
#include "engine/Shapes.hpp"

namespace Classes::EndPanel {

inline constexpr const char* kPanelEvent = "onPanelEvent";

class Panel : public engine::Group {
public:
    std::shared_ptr<Util::Overlay::Blocker> backdrop;
    std::shared_ptr<engine::Group> panel;  // centred on the screen, its origin the picture's centre
    std::shared_ptr<engine::DisplayObject> picture, icon;
    std::shared_ptr<engine::Group> leftTrophy, rightTrophy;
    std::shared_ptr<engine::Group> scoreGroup, bestGroup, goldLine;  // goldLine null when the best is gold
    std::shared_ptr<engine::DisplayObject> medal, bestMedal;
    std::shared_ptr<TextUtils::Label> scoreLabel, bestLabel;
    std::shared_ptr<UIButton::Button> menu, replay;
    std::string medalName;
    // The buttons no longer answer and the backdrop lets input through; nothing is removed.
    void clean();
};

std::shared_ptr<Panel> construct(double score);

// A trophy with the player's flag on its face, centred on its origin.
std::shared_ptr<engine::Group> getTrophy();

}  // namespace Classes::EndPanel
