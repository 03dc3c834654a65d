/*
 * Sets, measures and draws text with two FreeType faces used through cairo. The faces are loaded
 * on first use and shared by all later calls, with a generic sans face standing in for one that
 * fails to load. Both fitting and centring go by the ink extents rather than the advance width,
 * and textPath leaves its font set on the context while measureText and drawLabel restore the
 * state.
 */
#include "art/Text.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

namespace assetgen {

namespace {

// The same files the resource folder's fonts are copied from.
constexpr const char* kRoundedFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kPlainFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";

struct Faces {
    cairo_font_face_t* rounded = nullptr;
    cairo_font_face_t* plain = nullptr;
};

// Returns null when the file can't be opened as a font. The FT_Face is never freed, because the
// cairo face built on it needs it for as long as it lives.
cairo_font_face_t* load(FT_Library lib, const char* file) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file, 0, &face) != 0) return nullptr;
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// Loaded once and kept for the run; cairo serialises its own use of each face.
const Faces& faces() {
    static Faces f;
    static std::once_flag once;
    std::call_once(once, [] {
        static FT_Library lib = nullptr;
        // If this fails, both faces stay null for the rest of the run, since call_once doesn't
        // repeat a call that returned.
        if (FT_Init_FreeType(&lib) != 0) return;
        f.rounded = load(lib, kRoundedFile);
        f.plain = load(lib, kPlainFile);
    });
    return f;
}

}  // namespace

void setFont(cairo_t* cr, Font font, double size) {
    cairo_font_face_t* face = font == Font::Rounded ? faces().rounded : faces().plain;
    if (face)
        cairo_set_font_face(cr, face);
    else
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

TextSize measureText(cairo_t* cr, const std::string& text, Font font, double size) {
    cairo_save(cr);
    setFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    return {e.width, e.height};
}

double fitText(cairo_t* cr, const std::string& text, Font font, double w, double h, double maxSize) {
    TextSize at100 = measureText(cr, text, font, 100);
    // Empty or blank text has no ink, and this keeps it from dividing by zero.
    if (at100.width <= 0 || at100.height <= 0) return maxSize;
    // Ink size is taken as proportional to font size: text 400 wide at size 100 gets at most 50
    // for a width of 200.
    return std::min({maxSize, 100 * w / at100.width, 100 * h / at100.height});
}

void textPath(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy) {
    setFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The bearing is the offset from the pen to the ink. With cx 100, width 40 and bearing 2 the
    // pen starts at 78, and the ink covers 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

void drawLabel(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, const Color& color) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, text, font, size, cx, cy);
    setColor(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
