#pragma once
// Descriptor module "Assets/Interface/GameDialogs-hd": the double-resolution twin of
// GameDialogs; nothing loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Interface {

inline constexpr const char* kGameDialogs_hdPicture = "Assets/Interface/GameDialogs-hd.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& GameDialogs_hd();

}  // namespace Assets::Interface
