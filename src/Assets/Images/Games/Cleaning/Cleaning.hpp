#pragma once
// Descriptor module "Assets/Images/Games/Cleaning/Cleaning": the pony-washing game's sheet; the
// horizontal progress bar draws from it too.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::Games::Cleaning {

inline constexpr const char* kCleaningPicture = "Assets/Images/Games/Cleaning/Cleaning.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& Cleaning();

}  // namespace Assets::Images::Games::Cleaning
