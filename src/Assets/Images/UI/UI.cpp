/*
 * Returns the sheet's descriptor by reference, so callers share one object.
 */
#include "Assets/Images/UI/UI.hpp"

namespace Assets::Images::UI {

Assets::SheetDescriptor& UI() { return Assets::descriptor("Assets/Images/UI/UI", kUIPicture); }

}  // namespace Assets::Images::UI
