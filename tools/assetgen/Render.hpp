#pragma once
// Draws sheets and single pictures with their recipes into cairo image surfaces.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "Packer.hpp"

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface newSurface(int w, int h);
// Throws std::runtime_error naming the file when it cannot be written.
void writePng(cairo_surface_t* s, const std::filesystem::path& file);

// The whole sheet at `scale` pixels per unit: each frame drawn by its recipe at its untrimmed
// size, clipped to its packed region and placed at its region (times the scale). Frames with
// no recipe are drawn plain and their names added to `plain`.
Surface renderSheet(const SheetManifest& sheet, const std::vector<Rect>& regions, int scale,
                    std::vector<std::string>* plain = nullptr);

// One picture at `scale` pixels per unit; `plain` set when no recipe drew it.
Surface renderPicture(const PictureSpec& picture, int scale, bool* plain = nullptr);

// The source file of the recipe that draws a frame or picture (the plain drawing's when none).
std::string pictureRecipeFile(const std::string& set, const std::string& name);

}  // namespace assetgen
