// The older habitat-sorting game: a background of sky above and meadow below (the path runs
// across the middle, where the sky meets the land), the sandy path the dinosaurs wait on, and
// the game's sounds.
#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace sfx;

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b.sub(0, 0, 1, 0.56), Color::hex(0x7CC8FF), Color::hex(0xD4F0FF));
    sun(cr, Box::around(b.x + b.w * 0.12, b.y + b.h * 0.12, b.w * 0.14, b.w * 0.14), true);
    for (int i = 0; i < 5; ++i) {
        const double w = b.w * r.uniform(0.18, 0.28);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.1, 0.9), b.y + b.h * r.uniform(0.08, 0.45), w, w * 0.5), 0.9);
    }
    fill(cr, roundedRect(b.sub(0, 0.56, 1, 0.44), 0), Color::hex(0x8ED16F));
    hill(cr, b, b.h * 0.5, 1.3, 0.4, Color::hex(0x9EDB7E));
    grass(cr, b.sub(0, 0.62, 1, 0.38), Color::hex(0x7AC65B), r, 0);
}

void path(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    paint(cr, roundedRect(b.inset(2, 6), b.h * 0.4), Look(Color::hex(0xF2D49B)).lineColor(Color::hex(0xC9A268)));
    for (int i = 0; i < 9; ++i) fill(cr, ellipse({b.x + b.w * (0.06 + 0.105 * i), b.y + b.h * (i % 2 ? 0.3 : 0.6), 14, 8}), Color::hex(0xD9B57A));
}

const PictureRecipes pictures("SortHabitat", __FILE__, {
    {"background", background},
    {"path", path},
});

Audio right(SoundContext& s) { return chime(s, {72, 79, 84}, 0.08, 0.5); }
Audio wrong(SoundContext& s) { return boing(s, 400, 210, 0.3); }
Audio moreAppearing(SoundContext& s) { return layered({{boing(s, 300, 700, 0.25), 0}, {pop(s, 900), 0.2}}); }

const SoundRecipes sounds("SortHabitat", __FILE__, {
    {"right", right},
    {"wrong", wrong},
    {"more-appearing", moreAppearing},
});

}  // namespace
}  // namespace assetgen
