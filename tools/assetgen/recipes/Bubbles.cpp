// The bubbles game: a soft blue-green playroom under water light, the soap bubble with its
// rainbow sheen, and the game's effects (a munch, a sparkle as food appears, two little
// dinosaur calls and the bubble's springy touch).
#include <cmath>

#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace sfx;

// Light from above through water: a gradient, floating specks of light and a sandy floor with
// pebbles, calm enough for the foods to stand out on it.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b{0, 0, static_cast<double>(c.full().w), static_cast<double>(c.full().h)};
    skyGradient(cr, b, Color::hex(0xBFEFFF), Color::hex(0x6FC7E8));
    bokeh(cr, b, c.random(), 40, p::white.alpha(0.25));
    hill(cr, b, b.h * 0.9, 8, 0.4, Color::hex(0xF4D89A));
    for (int i = 0; i < 14; ++i) {
        const double x = b.x + b.w * (0.04 + 0.07 * i), y = b.y + b.h * (0.955 + 0.02 * std::sin(i * 1.7));
        paint(cr, ellipse(Box::around(x, y, b.w * 0.03, b.h * 0.012)), Color::hex(0xD9B97A));
    }
}

// The soap bubble: a clear film with a rainbow rim and two bright window highlights. The film
// takes the middle 56 % of the picture: a little larger than the body's circle, so that the
// dinosaur (94 units tall) fits inside it.
void bubble(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const double cx = b.cx(), cy = b.cy(), r = b.minSide() * 0.28;
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.8, 0.95, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0.9, 0.75, 0.6, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.85, 0.75);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    stroke(cr, circle(cx, cy, r), Color::hex(0x7FD3FF).alpha(0.9), r * 0.03);
    fill(cr, ellipse(Box::around(cx - r * 0.42, cy - r * 0.45, r * 0.34, r * 0.2)), p::white.alpha(0.85));
    fill(cr, circle(cx + r * 0.45, cy + r * 0.42, r * 0.07), p::white.alpha(0.7));
}

const PictureRecipes pictures("Bubbles", __FILE__, {
    {"background", background},
    {"bubble", bubble},
});

Audio munch(SoundContext& s) { return layered({{crunch(s, 0.12, 2200, 10), 0}, {crunch(s, 0.12, 1800, 8), 0.16}}); }
Audio appearing(SoundContext& s) { return chime(s, {79, 84, 88}, 0.06, 0.4); }
Audio dinoCall(SoundContext& s) { return boing(s, s.name == "dino1" ? 320 : 420, s.name == "dino1" ? 520 : 300, 0.3); }
Audio bubbleTouch(SoundContext& s) { return layered({{boing(s, 500, 900, 0.16), 0}, {pop(s, 1200), 0.05}}); }

const SoundRecipes sounds("Bubbles", __FILE__, {
    {"fruit-eating", munch},
    {"fruit-appeaing", appearing},
    {"dino*", dinoCall},
    {"bubbleball-touch", bubbleTouch},
});

}  // namespace
}  // namespace assetgen
