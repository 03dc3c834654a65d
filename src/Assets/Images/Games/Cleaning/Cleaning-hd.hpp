#pragma once
// Descriptor module "Assets/Images/Games/Cleaning/Cleaning-hd": the double-resolution twin of
// Cleaning; nothing loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::Games::Cleaning {

inline constexpr const char* kCleaning_hdPicture = "Assets/Images/Games/Cleaning/Cleaning-hd.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& Cleaning_hd();

}  // namespace Assets::Images::Games::Cleaning
