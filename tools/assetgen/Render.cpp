/*
 * Turns sheets and single pictures into surfaces by running recipes on a cairo context that is
 * already scaled, clipped and moved. Recipes therefore draw in content units at any pixel scale.
 * Both render functions go through drawWith, which looks up the recipe, falls back to the plain
 * drawing and puts the manifest position in front of error messages.
 */
#include "Render.hpp"

#include <algorithm>
#include <stdexcept>

#include "Recipes.hpp"

namespace assetgen {

Surface newSurface(int w, int h) {
    // Sizes below 1 are raised to 1, so an empty size still gives a valid surface. A new ARGB32
    // surface starts fully transparent.
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(w) + "x" + std::to_string(h));
    return s;
}

void writePng(cairo_surface_t* s, const std::filesystem::path& file) {
    cairo_surface_flush(s);
    if (cairo_surface_write_to_png(s, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

std::string pictureRecipeFile(const std::string& set, const std::string& name) {
    const auto* entry = RecipeBook::instance().picture(set, name);
    return entry ? entry->file : plainPictureSource();
}

namespace {

struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Runs the recipe (or the plain drawing) for one picture on a prepared context; a failure
// is reported with `where` in front. Returns whether a recipe drew it.
bool drawWith(cairo_t* cr, const std::string& set, const std::string& name, Box box, Size full, int scale,
              const std::string& where) {
    const auto* entry = RecipeBook::instance().picture(set, name);
    Canvas canvas(cr, box, full, name, scale);
    // Round joins and caps are the starting state for every recipe, set anew here so that no
    // drawing depends on the one before.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    try {
        if (entry)
            entry->fn(canvas);
        else
            drawPlain(canvas);
    } catch (const std::exception& e) {
        throw std::runtime_error(where + e.what());
    }
    // Cairo calls do not throw; the first error sticks to the context, so one check after the
    // recipe covers all its calls.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(where + "drawing failed: " + cairo_status_to_string(cairo_status(cr)));
    return entry != nullptr;
}

}  // namespace

Surface renderSheet(const SheetManifest& sheet, const std::vector<Rect>& regions, int scale,
                    std::vector<std::string>* plain) {
    Surface surface = newSurface(sheet.content.w * scale, sheet.content.h * scale);
    Context cr(cairo_create(surface.get()));
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const FrameSpec& f = sheet.frames[i];
        if (!f.shares.empty()) continue;  // its owner draws the region
        // Regions are matched by frame index, so they must come from packSheet for this same
        // sheet.
        const Rect& r = regions[i];
        // The art of the packed region, in the frame's own units (its untrimmed box from 0, 0).
        Box box{double(f.offset.x), double(f.offset.y), double(std::min(f.packed.w, f.size.w - f.offset.x)),
                double(std::min(f.packed.h, f.size.h - f.offset.y))};
        // Clips can only shrink. Without restoring the state after each frame, the next one would
        // be limited to this frame's region and moved by its translation too.
        Saved keep(cr.get());
        cairo_scale(cr.get(), scale, scale);
        cairo_rectangle(cr.get(), r.x, r.y, r.w, r.h);
        cairo_clip(cr.get());
        // Moves the frame's origin so that the trimmed part lands on the region: with the region
        // at (10, 4) and an offset of (3, 1) the shift is (7, 3), and the art's point (3, 1) falls
        // on (10, 4).
        cairo_translate(cr.get(), r.x - f.offset.x, r.y - f.offset.y);
        // The box can be smaller than the region: a packed width of 12 in a frame 10 wide with no
        // offset gives a box of 10. This second clip keeps art out of the rest.
        cairo_rectangle(cr.get(), box.x, box.y, box.w, box.h);
        cairo_clip(cr.get());
        std::string where = sheet.file + ":" + std::to_string(f.line) + ": frame '" + f.name + "': ";
        // drawWith stands first in the condition because it has to run even when `plain` is null.
        if (!drawWith(cr.get(), sheet.recipes, f.name, box, f.size, scale, where) && plain) plain->push_back(f.name);
    }
    return surface;
}

Surface renderPicture(const PictureSpec& picture, int scale, bool* plain) {
    Surface surface = newSurface(picture.size.w * scale, picture.size.h * scale);
    Context cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    // Single pictures are not trimmed, so the box covers the full size and starts at the origin.
    Box box{0, 0, double(picture.size.w), double(picture.size.h)};
    cairo_rectangle(cr.get(), 0, 0, box.w, box.h);
    cairo_clip(cr.get());
    std::string where = picture.file + ":" + std::to_string(picture.line) + ": picture '" + picture.path + "': ";
    // The recipe is found by the picture's key, while errors name its path.
    bool drawn = drawWith(cr.get(), picture.recipes, picture.key, box, picture.size, scale, where);
    if (plain) *plain = !drawn;
    return surface;
}

}  // namespace assetgen
