#pragma once
// Descriptor module "Assets/Images/UI/UI": the UI sheet: buttons, menu cards, dialog panels,
// parts of the HUD widgets.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::UI {

inline constexpr const char* kUIPicture = "Assets/Images/UI/UI.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& UI();

}  // namespace Assets::Images::UI
