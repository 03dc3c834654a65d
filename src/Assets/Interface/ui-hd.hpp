#pragma once
// Descriptor module "Assets/Interface/ui-hd": the double-resolution twin of the older interface
// sheet; nothing loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Interface {

inline constexpr const char* kui_hdPicture = "Assets/Interface/ui-hd.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& ui_hd();

}  // namespace Assets::Interface
