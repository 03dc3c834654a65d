/*
 * Returns the run's shared descriptor, found by module name and loaded on first use.
 */
#include "Assets/Interface/GameDialogs-hd.hpp"

namespace Assets::Interface {

Assets::SheetDescriptor& GameDialogs_hd() { return Assets::descriptor("Assets/Interface/GameDialogs-hd", kGameDialogs_hdPicture); }

}  // namespace Assets::Interface
