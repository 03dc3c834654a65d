#pragma once
// Single pictures are written in the format their path names: PNG, or JPEG for the few
// backdrops the games load as ".jpg" (JPEG has no transparency: the picture is laid on black).
#include <filesystem>

#include "Render.hpp"

namespace assetgen {

// Throws std::runtime_error naming the file when it cannot be written.
void writePicture(cairo_surface_t* s, const std::filesystem::path& file);

// Reads a PNG or JPEG back into a surface (tests, contact sheets); throws std::runtime_error.
Surface readPicture(const std::filesystem::path& file);

// Writes the prepared file of a picture file just written (engine/TextureFile.hpp): its pixels as
// the platform reads them, premultiplied, with every mip level when `mipLevels`. Throws
// std::runtime_error naming the file.
void writePreparedPicture(const std::filesystem::path& pictureFile, bool mipLevels);

// True for the extensions writePicture knows (".png", ".jpg").
bool isPictureFormat(const std::string& path);

}  // namespace assetgen
