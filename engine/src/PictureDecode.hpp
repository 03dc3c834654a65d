#pragma once
// Reading picture files into premultiplied pixels: the size from the header alone (checked
// against the platform's bounds before anything is decoded), and the pixels themselves, from
// the prepared file when it is current, else from the picture file. Decoding touches nothing
// but its own result, so it may run on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/TextureFile.hpp"

namespace engine {

// The pixel size a PNG or JPEG header states, or the reason it cannot be used (not a picture
// of either kind, or larger than the bounds allow).
struct PictureHeader {
    std::optional<PixelSize> size;
    std::string problem;
};
PictureHeader readPictureHeader(const std::string& file);

struct DecodedPicture {
    PreparedPicture picture;  // premultiplied, with mip levels when the prepared file had them
    std::string error;        // set when nothing could be read
    std::string note;         // set when the prepared file was passed over for a reason
};
DecodedPicture decodePicture(const std::string& file);

}  // namespace engine
