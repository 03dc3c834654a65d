#pragma once
// The two dialogs of a game scene as the template uses them: a group that answers with
// `onButtonSelected` {section}, and the call that animates it in.
#include <functional>
#include <memory>

#include "engine/Display.hpp"

namespace Scenes::Games {

inline constexpr const char* kButtonSelectedEvent = "onButtonSelected";
inline constexpr const char* kSectionField = "section";

struct Dialog {
    std::shared_ptr<engine::Group> group;
    std::function<void()> show;
};

// Sections "Resume", "Replay" and "Home".
Dialog makePauseDialog();
// Up to three stars; sections "Replay" and "Home".
Dialog makeCompletedDialog(int stars);

}  // namespace Scenes::Games
