#pragma once
// Descriptor module "Assets/Images/Fx/FX-hd": the double-resolution twin of FX; the base
// descriptor serves both pictures, so nothing loads it.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::Fx {

inline constexpr const char* kFX_hdPicture = "Assets/Images/Fx/FX-hd.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& FX_hd();

}  // namespace Assets::Images::Fx
