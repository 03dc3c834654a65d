#pragma once
// Descriptor module "Assets/Images/Fx/FX": the FX sheet: particles and the explosion strip.
#include "Assets/SheetDescriptor.hpp"

namespace Assets::Images::Fx {

inline constexpr const char* kFXPicture = "Assets/Images/Fx/FX.png";

// The shared descriptor of the run.
Assets::SheetDescriptor& FX();

}  // namespace Assets::Images::Fx
