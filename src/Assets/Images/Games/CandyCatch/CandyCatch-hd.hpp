#pragma once
// Descriptor module "Assets/Images/Games/CandyCatch/CandyCatch-hd": the double-resolution twin of
// CandyCatch; nothing loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::Games::CandyCatch {

inline constexpr const char* kCandyCatch_hdPicture = "Assets/Images/Games/CandyCatch/CandyCatch-hd.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& CandyCatch_hd();

}  // namespace Assets::Images::Games::CandyCatch
