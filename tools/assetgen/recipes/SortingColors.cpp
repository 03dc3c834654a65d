// The older colour-sorting game: four round dinosaurs in red, blue, yellow and green, a pipe of
// each colour (a rim on top, a plate low on the body where the counter shows), the strip of
// ground the pipes stand in, a factory-yard background, and the game's sounds with the belt's
// seamless chain loop.
#include <cmath>
#include <string>

#include "Recipes.hpp"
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
using synth::kTau;

// The colour a frame's name ends with.
Color colourOf(const std::string& name) {
    if (name.ends_with("red")) return p::red;
    if (name.ends_with("blue")) return p::blue;
    if (name.ends_with("yellow")) return p::yellow;
    return p::green;
}

// A round dinosaur front-on in a 70 x 64 design space: body, belly, little arms, back spikes
// and a big smile, all in its colour.
void dino(Canvas& c) {
    cairo_t* cr = c.cr();
    const Color col = colourOf(c.name());
    Space s(insetForPaint(c.box()), 70, 64);
    for (double x : {22.0, 35.0, 48.0}) paint(cr, polygon(s, {{x - 6, 14}, {x, 2}, {x + 6, 14}}), soft(col.darker(0.25), s));
    paint(cr, ellipseAt(s, 35, 36, 27, 25), soft(col, s));
    fill(cr, ellipseAt(s, 35, 44, 16, 13), col.lighter(0.55));
    for (double x : {12.0, 58.0}) paint(cr, ellipseAt(s, x, 40, 6, 4), soft(col.darker(0.1), s));
    for (double x : {24.0, 46.0}) paint(cr, ellipseAt(s, x, 60, 8, 4), soft(col.darker(0.15), s));
    eye(cr, s, 27, 28, 5.5, p::ink);
    eye(cr, s, 43, 28, 5.5, p::ink);
    arc(cr, s, 35, 36, 8, 20, 160, p::ink, 1.8);
}

// A pipe standing up, its colour bright: the body, a wider rim at the top with a dark mouth,
// and a round plate 36 units above the bottom for its counter.
void pipe(Canvas& c) {
    cairo_t* cr = c.cr();
    const Color col = colourOf(c.name());
    Space s(c.box(), 80, 120);
    paint(cr, boxAt(s, 12, 22, 56, 98, 4), soft(col, s));
    fill(cr, boxAt(s, 20, 26, 8, 90, 3), col.lighter(0.35).alpha(0.7));
    paint(cr, boxAt(s, 4, 4, 72, 24, 8), soft(col.darker(0.08), s));
    fill(cr, ellipseAt(s, 40, 12, 28, 6), p::ink.alpha(0.85));
    fill(cr, circleAt(s, 40, 84, 14), p::ink.alpha(0.45));
}

void groundStrip(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    fill(cr, roundedRect({b.x, b.y + b.h * 0.2, b.w, b.h * 0.8}, 0), Color::hex(0x8A5A34));
    hill(cr, b, b.h * 0.1, 4, 0.2, Color::hex(0x4FA85A));
}

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0xB8E4FF), Color::hex(0xFDF3E0));
    for (int i = 0; i < 3; ++i) {
        const double w = b.w * r.uniform(0.2, 0.3);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.1, 0.9), b.y + b.h * r.uniform(0.05, 0.16), w, w * 0.5), 0.95);
    }
    hill(cr, b, b.h * 0.38, 1.4, 1.1, Color::hex(0xA6DB8A));
    for (int i = 0; i < 6; ++i) {
        const double x = b.x + b.w * (0.05 + 0.17 * i);
        fill(cr, roundedRect({x, b.y + b.h * 0.3, b.w * 0.07, b.h * 0.12}, 6), Color::hex(0xE8D9C0));
        fill(cr, roundedRect({x + b.w * 0.015, b.y + b.h * 0.33, b.w * 0.04, b.h * 0.03}, 3), p::sky.alpha(0.8));
    }
}

const PictureRecipes pictures("SortingColors", __FILE__, {
    {"dino-*", dino},
    {"pipe-*", pipe},
    {"ground-1", groundStrip},
    {"background", background},
});

Audio rightPlaced(SoundContext& s) { return chime(s, {72, 76, 79}, 0.08, 0.5); }
Audio wrongPlaced(SoundContext& s) { return layered({{boing(s, 420, 180, 0.35), 0}, {whoosh(s, 0.5, 300, 1500), 0.1}}); }
Audio intoPipe(SoundContext& s) { return slide(s, 900, 250, 0.45); }

// The belt's chain: a clank every quarter second over a low hum, cut to loop without a seam.
Audio chainLoop(SoundContext& s) {
    const double length = 2.0, overlap = 0.2;
    synth::Noise noise(s.random);
    synth::Filter f(s.rate);
    Audio a = synth::render(length + overlap, [&](double t) {
        const double sinceClank = std::fmod(t, 0.25);
        f.run(noise.next(), 2400, 4);
        const double clank = f.band * synth::decay(sinceClank, 0.02);
        const double hum = 0.25 * std::sin(kTau * 55 * t) + 0.1 * std::sin(kTau * 110 * t);
        return clank + hum;
    }, s.rate);
    return finish(seamless(a, length, overlap), 0.6, 0);
}

const SoundRecipes sounds("SortingColors", __FILE__, {
    {"right-placed", rightPlaced},
    {"wrong-placed", wrongPlaced},
    {"right-dino-going-inside-pipe", intoPipe},
    {"chain-loop", chainLoop},
});

}  // namespace
}  // namespace assetgen
