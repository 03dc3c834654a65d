/*
 * Fetches the Cleaning sheet descriptor, passing its module path and picture path.
 */
#include "Assets/Images/Games/Cleaning/Cleaning.hpp"

namespace Assets::Images::Games::Cleaning {

Assets::SheetDescriptor& Cleaning() { return Assets::descriptor("Assets/Images/Games/Cleaning/Cleaning", kCleaningPicture); }

}  // namespace Assets::Images::Games::Cleaning
