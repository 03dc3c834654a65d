/*
 * Fetches the Cleaning-hd sheet descriptor, passing its module path and its picture's path.
 */
#include "Assets/Images/Games/Cleaning/Cleaning-hd.hpp"

namespace Assets::Images::Games::Cleaning {

Assets::SheetDescriptor& Cleaning_hd() { return Assets::descriptor("Assets/Images/Games/Cleaning/Cleaning-hd", kCleaning_hdPicture); }

}  // namespace Assets::Images::Games::Cleaning
