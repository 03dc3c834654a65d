/*
 * Fetches the FX sheet descriptor by its module path and picture.
 */
#include "Assets/Images/Fx/FX.hpp"

namespace Assets::Images::Fx {

Assets::SheetDescriptor& FX() { return Assets::descriptor("Assets/Images/Fx/FX", kFXPicture); }

}  // namespace Assets::Images::Fx
