#pragma once
// Pictures for people to look at: every frame of a sheet with its index and name under it,
// drawn from the files in the resource folder the way the platform reads them (the base
// descriptor over the "-hd" picture), and one page of every single picture.
#include <filesystem>

#include "Manifest.hpp"

namespace assetgen {

// Writes DIR/<sheet>.png for every sheet and DIR/pictures.png; throws std::runtime_error.
void writeContactSheets(const AssetSet& set, const std::filesystem::path& out, const std::filesystem::path& dir);

}  // namespace assetgen
