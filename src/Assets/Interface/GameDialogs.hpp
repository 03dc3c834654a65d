#pragma once
// Descriptor module "Assets/Interface/GameDialogs": the dialog titles and stars.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Interface {

inline constexpr const char* kGameDialogsPicture = "Assets/Interface/GameDialogs.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& GameDialogs();

}  // namespace Assets::Interface
