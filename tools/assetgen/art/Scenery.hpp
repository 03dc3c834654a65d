#pragma once
// Backdrops: skies, hills, water, rainbows, clouds and starry space, for cards and
// full-screen backgrounds.
#include "art/Canvas.hpp"

namespace assetgen {

// A vertical gradient filling the box.
void skyGradient(cairo_t* cr, Box box, const Color& top, const Color& bottom);
// Soft light rays fanning out from (cx, cy).
void sunRays(cairo_t* cr, Box box, double cx, double cy, const Color& color, int rays = 14);
// A rolling hill whose top runs at `top` (units from the box's top) with gentle waves.
void hill(cairo_t* cr, Box box, double top, double waves, double phase, const Color& color);
// A rainbow arc: centre, outer radius and band width.
void rainbowArc(cairo_t* cr, double cx, double cy, double radius, double band);
// A white fluffy cloud in the box.
void fluffyCloud(cairo_t* cr, Box box, double alpha = 1.0);
// Water with a lighter wave pattern.
void water(cairo_t* cr, Box box, const Color& color, double waveSize);
// Night sky: a gradient with twinkling stars, seeded.
void starrySky(cairo_t* cr, Box box, Random& random, int stars);
// Soft round glowing dots (bokeh), seeded.
void bokeh(cairo_t* cr, Box box, Random& random, int count, const Color& color);
// A strip of grass tufts along the box's top edge, and a few flowers on it.
void grass(cairo_t* cr, Box box, const Color& color, Random& random, int flowers);

}  // namespace assetgen
