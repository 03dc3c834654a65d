/*
 * Fetches the candy catch sheet descriptor and makes images from it by frame name.
 */
#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"

namespace Assets::Images::Games::CandyCatch {

Assets::SheetDescriptor& CandyCatch() {
    return Assets::descriptor("Assets/Images/Games/CandyCatch/CandyCatch", kCandyCatchPicture);
}

std::shared_ptr<engine::SheetImage> frameImage(engine::Group* parent, const std::string& frame) {
    Assets::SheetDescriptor& d = CandyCatch();
    const std::optional<int> index = d.neededFrame(frame, "candy catch sheet");
    // An unknown name leaves the index empty; 0 takes its place, so the image is still made.
    return engine::newSheetImage(parent, d.imageSheet(), index.value_or(0));
}

}  // namespace Assets::Images::Games::CandyCatch
