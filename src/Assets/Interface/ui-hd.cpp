/*
 * Hands out a reference to the registry's descriptor, which the registry keeps owning.
 */
#include "Assets/Interface/ui-hd.hpp"

namespace Assets::Interface {

Assets::SheetDescriptor& ui_hd() { return Assets::descriptor("Assets/Interface/ui-hd", kui_hdPicture); }

}  // namespace Assets::Interface
