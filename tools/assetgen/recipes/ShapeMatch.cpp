// The older shape-match game: rocky caves whose dark openings have the shape each cave takes
// (a ring of light traces the shape inside), the three shapes drawn near white so that the
// game's tint gives them their colour, a grassy ground strip, a meadow background, and the
// game's sounds.
#include <string>
#include <tuple>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/GameCast.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
using namespace sfx;
enum class Opening { Circle, Rectangle, Triangle };

// The shape of an opening (or of a carried shape) centred at (cx, cy), r its half size.
Path shapePath(Opening o, double cx, double cy, double r) {
    switch (o) {
        case Opening::Circle: return circle(cx, cy, r);
        case Opening::Rectangle: return roundedRect({cx - r * 1.15, cy - r * 0.85, r * 2.3, r * 1.7}, r * 0.15);
        case Opening::Triangle: break;
    }
    return polygon({{cx, cy - r * 1.05}, {cx + r * 1.15, cy + r * 0.85}, {cx - r * 1.15, cy + r * 0.85}});
}

// A cave: a rocky mound filling the frame with its opening at (ox, oy), given in fractions of
// the frame: the game measures its hole there.
void cave(Canvas& c, Opening o, double ox, double oy) {
    cairo_t* cr = c.cr();
    const Box b = insetForPaint(c.box());
    Space s(b, 160, 130);
    paint(cr, smoothClosed(s, {{4, 128}, {10, 60}, {40, 16}, {84, 4}, {126, 20}, {154, 66}, {158, 128}}),
          Look(Color::hex(0xA89AB8)).lineColor(p::slate));
    for (auto [x, y, r] : {std::tuple{30.0, 100.0, 9.0}, {138.0, 98.0, 7.0}, {120.0, 40.0, 6.0}, {46.0, 44.0, 5.0}})
        fill(cr, circleAt(s, x, y, r), Color::hex(0x8E80A0).alpha(0.7));
    const double cx = b.x + b.w * ox, cy = b.y + b.h * oy, r = b.h * 0.26;
    paint(cr, shapePath(o, cx, cy, r), Look(Color::hex(0x3B2A4E)).lineColor(Color::hex(0x5B4A6E)).noGloss().noShadow());
    const double dash[] = {5, 4};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, shapePath(o, cx, cy, r * 0.78), p::yellow.alpha(0.85), 2.5);
    cairo_restore(cr);
}

// Where each frame's opening lies: over the point the game measures that cave's hole from.
void caveForCircles(Canvas& c) { cave(c, Opening::Circle, 76.0 / 160, 56.0 / 130); }
void caveForTriangles(Canvas& c) { cave(c, Opening::Triangle, 64.0 / 160, 68.0 / 130); }
void caveForRectangles(Canvas& c) { cave(c, Opening::Rectangle, 88.0 / 160, 68.0 / 130); }

void carried(Canvas& c, Opening o) {
    const Box b = insetForPaint(c.box());
    paint(c.cr(), shapePath(o, b.cx(), b.cy() + (o == Opening::Triangle ? b.h * 0.04 : 0), b.minSide() * 0.45),
          Look(p::white).lineColor(p::grey.darker(0.3)));
}

void ground(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    fill(cr, roundedRect({b.x, b.y + b.h * 0.25, b.w, b.h * 0.75}, 0), Color::hex(0xC79A63));
    hill(cr, b, b.h * 0.15, 3, 0.5, p::green);
    for (int i = 0; i < 14; ++i) {
        const double x = b.x + b.w * (i + 0.5) / 14, y = b.y + b.h * (0.62 + 0.18 * ((i * 7) % 3) / 2);
        fill(cr, ellipse({x - 7, y - 4, 14, 8}), Color::hex(0xA97E4C));
    }
}

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0x9ED9FF), Color::hex(0xE8F8FF));
    sun(cr, Box::around(b.x + b.w * 0.85, b.y + b.h * 0.08, b.w * 0.16, b.w * 0.16), true);
    for (int i = 0; i < 3; ++i) {
        const double w = b.w * r.uniform(0.2, 0.3);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.1, 0.7), b.y + b.h * r.uniform(0.05, 0.15), w, w * 0.5), 0.95);
    }
    hill(cr, b, b.h * 0.3, 1.2, 0.3, Color::hex(0x9BD77A));
    hill(cr, b, b.h * 0.48, 1.6, 2.1, Color::hex(0x7CC95E));
    grass(cr, b.sub(0, 0.6, 1, 0.4), Color::hex(0x6DBE50), r, 3);
}

const PictureRecipes pictures("ShapeMatch", __FILE__, {
    {"Base", ground},
    {"cave-triangle", caveForCircles},     // the first cave, which takes circles
    {"cave-circle", caveForTriangles},     // the second, which takes triangles
    {"cave-rectangle", caveForRectangles},
    {"shape-circle", [](Canvas& c) { carried(c, Opening::Circle); }},
    {"shape-rectangle", [](Canvas& c) { carried(c, Opening::Rectangle); }},
    {"shape-triangle", [](Canvas& c) { carried(c, Opening::Triangle); }},
    {"background", background},
});

Audio rightPlaced(SoundContext& s) { return chime(s, {67, 72, 76, 79}, 0.07, 0.5); }
Audio wrongPlaced(SoundContext& s) { return boing(s, 400, 200, 0.3); }
Audio dinoComing(SoundContext& s) {
    return layered({{thud(s, 90, 0.18), 0}, {thud(s, 80, 0.18), 0.35}, {thud(s, 90, 0.18), 0.7}, {thud(s, 80, 0.18), 1.05}});
}

const SoundRecipes sounds("ShapeMatch", __FILE__, {
    {"right-placed", rightPlaced},
    {"wrong-placed", wrongPlaced},
    {"dino-coming-from-right", dinoComing},
});

}  // namespace
}  // namespace assetgen
