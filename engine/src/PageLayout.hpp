#pragma once
// Lays the blocks of a page out in a column of a given width: words wrap at spaces, a word wider
// than the column is broken between characters, list items are indented by their depth with
// their marker before them, headings are larger. The result is a list of pieces, each a run of
// words of one style on one line, so that a line of plain text is one piece.
#include <functional>
#include <string>
#include <vector>

#include "HtmlPage.hpp"

namespace engine::html {

struct Measure {
    // The width of one line of text in the plain or the bold font at a size.
    std::function<double(const std::string& text, bool bold, double size)> width;
    // The height of a line in the plain or the bold font at a size.
    std::function<double(bool bold, double size)> lineHeight;
};

struct LayoutOptions {
    double width = 300;
    double fontSize = 16;
};

struct Piece {
    std::string text;
    bool bold = false;
    double size = 16;
    double x = 0, y = 0;  // top-left corner
    double height = 0;    // the line's
};

struct Layout {
    std::vector<Piece> pieces;  // in reading order
    double height = 0;
};

// How much larger than the text a heading of a level is.
double headingScale(int level);

Layout layOut(const Page& page, const LayoutOptions& options, const Measure& measure);

}  // namespace engine::html
