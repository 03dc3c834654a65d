/*
 * Hands out the shared descriptor, asked for by module path and picture.
 */
#include "Assets/Images/UI/UI-hd.hpp"

namespace Assets::Images::UI {

Assets::SheetDescriptor& UI_hd() { return Assets::descriptor("Assets/Images/UI/UI-hd", kUI_hdPicture); }

}  // namespace Assets::Images::UI
