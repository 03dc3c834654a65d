#pragma once
// Paths of the common shapes, and the house way of painting a shape: a soft drop shadow, a
// vertical gradient, a glossy highlight on top and a soft outline in a darker shade.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "art/Canvas.hpp"

namespace assetgen {

// Adds a closed shape to the current path of the context.
using Path = std::function<void(cairo_t*)>;

struct Look {
    Look(const Color& f) : fill(f) {}  // NOLINT: a colour alone is the usual look

    Color fill;
    double outline = 0;  // width in units; 0 picks one from the shape's size, below 0 none
    bool gloss = true;
    bool shadow = true;
    bool gradient = true;
    double outlineShade = 0.5;  // how much darker than the fill the outline is
    std::optional<Color> line;  // an outline colour of its own instead of the shade

    Look& width(double w) { outline = w; return *this; }
    Look& noOutline() { outline = -1; return *this; }
    Look& noGloss() { gloss = false; return *this; }
    Look& noShadow() { shadow = false; return *this; }
    Look& flat() { gloss = shadow = gradient = false; return *this; }
    Look& shade(double s) { outlineShade = s; return *this; }
    Look& lineColor(const Color& c) { line = c; return *this; }
};

// Paints the shape; returns the outline width used.
double paint(cairo_t* cr, const Path& path, const Look& look);
// Fills the shape flatly with one colour (details: eyes, stripes, spots).
void fill(cairo_t* cr, const Path& path, const Color& color);
// Strokes a path (open or closed) with round ends.
void stroke(cairo_t* cr, const Path& path, const Color& color, double width);
// A soft round glow: the colour fading out from (cx, cy) to radius r.
void glow(cairo_t* cr, double cx, double cy, double r, const Color& color);
// A little four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, const Color& color);

// Sets a linear gradient from (x0, y0) to (x1, y1) as the source: colour stops at 0..1.
using Stops = std::initializer_list<std::pair<double, Color>>;
void setGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops);

// The outline width that suits a shape of this size.
double outlineFor(double minSide);
// The part of a box a painted shape may fill so that its outline and shadow stay inside.
Box insetForPaint(Box b);

// --- paths ---------------------------------------------------------------------------------
Path roundedRect(Box b, double radius);
Path circle(double cx, double cy, double r);
Path ellipse(Box b);
// A star with rounded tips; `rotation` in degrees, 0 = a point straight up.
Path star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0);
Path heart(Box b);
Path cloud(Box b);
Path drop(Box b);  // point up
Path leaf(Box b);  // point up, stalk down
Path polygon(std::initializer_list<std::pair<double, double>> points);
Path both(Path a, Path b);  // two shapes in one path
// The same in a design space: corners, or a start and cubic segments (x1 y1 x2 y2 x y).
Path polygon(const Space& s, std::initializer_list<std::pair<double, double>> points);
Path curves(const Space& s, std::pair<double, double> start, std::initializer_list<std::array<double, 6>> segments);

}  // namespace assetgen
