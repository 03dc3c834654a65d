#pragma once
// Descriptor module "Assets/Images/UI/UI-hd": the double-resolution twin of UI; nothing loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::UI {

inline constexpr const char* kUI_hdPicture = "Assets/Images/UI/UI-hd.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& UI_hd();

}  // namespace Assets::Images::UI
