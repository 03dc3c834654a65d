#pragma once
// Places the packed region of every frame inside its sheet's content area.
#include <vector>

#include "Manifest.hpp"

namespace assetgen {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// One region per frame, in frame order, in base units. Frames that share a region get the
// same one. Frames are kept apart by a transparent gutter where the content size allows it,
// so that filtering never bleeds one frame into the next. Throws InputError (the manifest's
// content line) when the frames cannot fit.
std::vector<Rect> packSheet(const SheetManifest& sheet);

}  // namespace assetgen
