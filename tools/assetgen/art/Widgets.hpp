#pragma once
// The shared interface pieces: button plates with their signs, dialog panels, game cards,
// title words, stars and hearts.
#include <functional>
#include <string>

#include "art/Canvas.hpp"
#include "art/Symbols.hpp"

namespace assetgen {

// A round button: a coloured disc with a light rim and the symbol in white.
void roundButton(cairo_t* cr, Box box, const Color& color, Symbol symbol);
// A rounded plate (a pill when `radius` reaches half the height) with a symbol, or with a
// word when `text` is given (then the symbol, if any, stands before it).
void plateButton(cairo_t* cr, Box box, const Color& color, Symbol symbol, double radius, const std::string& text = "");
// A dialog panel: a coloured frame around a cream body, a band at the top for the title and
// a few stars in the corners.
void dialogPanel(cairo_t* cr, Box box, const Color& frame, const Color& body, double bandHeight);
// A game card: a white-rimmed rounded square whose inside shows `scene` (clipped to it).
void gameCard(cairo_t* cr, Box box, const Color& background, const std::function<void(Box inner)>& scene);
// A word in fat, outlined, glossy letters filling the box.
void titleText(cairo_t* cr, const std::string& text, Box box, const Color& fill, const Color& outline);
// A golden five-point star, and the dim slot an unearned star leaves.
void goldStar(cairo_t* cr, double cx, double cy, double radius);
void emptyStar(cairo_t* cr, double cx, double cy, double radius);
// A red heart, and the grey outline of a lost one.
void fullHeart(cairo_t* cr, Box box);
void emptyHeart(cairo_t* cr, Box box);
// A rounded bar filled with the rainbow along its length, with a shine.
void rainbowBar(cairo_t* cr, Box box, bool vertical);
// A smiling face for round things: eyes and a smile in `box`.
void smile(cairo_t* cr, Box box, const Color& ink);

}  // namespace assetgen
