#pragma once
// Descriptor module "Assets/Interface/ui": the older interface sheet; no live path loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Interface {

inline constexpr const char* kuiPicture = "Assets/Interface/ui.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& ui();

}  // namespace Assets::Interface
