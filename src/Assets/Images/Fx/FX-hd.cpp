/*
 * Fetches the FX-hd sheet descriptor by its module path and picture.
 */
#include "Assets/Images/Fx/FX-hd.hpp"

namespace Assets::Images::Fx {

Assets::SheetDescriptor& FX_hd() { return Assets::descriptor("Assets/Images/Fx/FX-hd", kFX_hdPicture); }

}  // namespace Assets::Images::Fx
