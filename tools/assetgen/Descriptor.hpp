#pragma once
// The sheet descriptor the platform loads: JSON written next to the sheet's picture.
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "Packer.hpp"

namespace assetgen {

// The descriptor text for the base picture (scale 1) or its "-hd" twin (scale 2): every
// position and size multiplied by the scale. One frame a line, so that diffs stay readable.
std::string descriptorJson(const SheetManifest& sheet, const std::vector<Rect>& regions, int scale);

}  // namespace assetgen
