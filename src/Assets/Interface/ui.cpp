/*
 * Fetches the descriptor from the run's registry, which builds it on first request.
 */
#include "Assets/Interface/ui.hpp"

namespace Assets::Interface {

Assets::SheetDescriptor& ui() { return Assets::descriptor("Assets/Interface/ui", kuiPicture); }

}  // namespace Assets::Interface
