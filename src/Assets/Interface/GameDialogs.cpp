/*
 * Looks up one shared descriptor by module name; the picture path matters only on first use.
 */
#include "Assets/Interface/GameDialogs.hpp"

namespace Assets::Interface {

Assets::SheetDescriptor& GameDialogs() { return Assets::descriptor("Assets/Interface/GameDialogs", kGameDialogsPicture); }

}  // namespace Assets::Interface
