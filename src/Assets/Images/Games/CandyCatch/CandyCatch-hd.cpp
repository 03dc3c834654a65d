/*
 * Fetches the CandyCatch-hd sheet descriptor, passing its module path and its picture's path.
 */
#include "Assets/Images/Games/CandyCatch/CandyCatch-hd.hpp"

namespace Assets::Images::Games::CandyCatch {

Assets::SheetDescriptor& CandyCatch_hd() {
    return Assets::descriptor("Assets/Images/Games/CandyCatch/CandyCatch-hd", kCandyCatch_hdPicture);
}

}  // namespace Assets::Images::Games::CandyCatch
