#pragma once
// Text in pictures (titles, labels of contact sheets), in the two fonts the app ships.
#include <string>

#include "art/Canvas.hpp"

namespace assetgen {

enum class Font {
    Rounded,  // the rounded bold face shipped as BrindlowBold.ttf: titles and button words
    Plain,    // Roboto Bold: labels
};

// Sets the font on the context (falls back to the toy sans face when the file is missing).
void setFont(cairo_t* cr, Font font, double size);

struct TextSize {
    double width = 0, height = 0;  // ink box
};
TextSize measureText(cairo_t* cr, const std::string& text, Font font, double size);

// The largest size (up to `maxSize`) at which the text's ink fits w x h.
double fitText(cairo_t* cr, const std::string& text, Font font, double w, double h, double maxSize = 400);

// Adds the outline of the text, its ink box centred on (cx, cy), to the current path.
void textPath(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy);

// Plain filled text centred on (cx, cy).
void drawLabel(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy, const Color& color);

}  // namespace assetgen
