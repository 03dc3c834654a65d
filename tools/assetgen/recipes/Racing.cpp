// The racing game: cars seen from above pointing up the road (the child's red one, a blue and a
// yellow enemy), roadside rocks and round tree tops, the grass beside the road, the grey road
// strip with its two dashed lane lines, the chequered finish line, and the sounds: a skid, the
// finish fanfare, two swishes of a car changing lane and the engine's seamless loop.
#include <cmath>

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
using namespace synth;

// A little car from above in a 56 x 104 design space, nose up: four wheels, the body, a front
// and a rear window, headlights and a racing stripe.
void car(Canvas& c, const Color& body) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 56, 104);
    for (double y : {20.0, 72.0})
        for (double x : {2.0, 46.0}) paint(cr, boxAt(s, x, y, 8, 18, 3), Look(p::ink).noGloss().noShadow());
    paint(cr, boxAt(s, 6, 4, 44, 96, 16), soft(body, s));
    fill(cr, boxAt(s, 24, 6, 8, 92, 3), p::white.alpha(0.75));
    paint(cr, boxAt(s, 11, 26, 34, 16, 6), Look(Color::hex(0x9FE3FF)).noShadow());
    paint(cr, boxAt(s, 13, 70, 30, 12, 5), Look(Color::hex(0x9FE3FF)).noShadow());
    fill(cr, circleAt(s, 14, 9, 3.5), p::yellow);
    fill(cr, circleAt(s, 42, 9, 3.5), p::yellow);
}
void car1(Canvas& c) { car(c, p::red); }
void car2(Canvas& c) { car(c, p::blue); }
void car3(Canvas& c) { car(c, p::yellow); }

void rock(Canvas& c) {
    Random& r = c.random();
    const Box b = insetForPaint(c.box());
    paint(c.cr(), ellipse(b.inset(b.w * 0.05 * r.uniform(0, 1), 0)), Look(p::grey));
    fill(c.cr(), ellipse(b.sub(0.2, 0.15, 0.35, 0.3)), p::white.alpha(0.35));
}

// A tree top from above: a round crown of leafy puffs with a lighter middle.
void tree(Canvas& c) {
    cairo_t* cr = c.cr();
    Random& r = c.random();
    const Box b = insetForPaint(c.box());
    const double cx = b.cx(), cy = b.cy(), rad = b.minSide() / 2;
    const Color leaf = r.uniform(0, 1) < 0.5 ? p::green : p::lime.darker(0.15);
    for (int i = 0; i < 7; ++i) {
        const double a = i * kTau / 7;
        paint(cr, circle(cx + rad * 0.45 * std::cos(a), cy + rad * 0.45 * std::sin(a), rad * 0.5), Look(leaf).noGloss());
    }
    fill(cr, circle(cx, cy, rad * 0.55), leaf.lighter(0.15));
    fill(cr, circle(cx - rad * 0.2, cy - rad * 0.25, rad * 0.2), p::white.alpha(0.25));
}

void grassBeside(Canvas& c) {
    const Box b{0, 0, static_cast<double>(c.full().w), static_cast<double>(c.full().h)};
    fill(c.cr(), [b](cairo_t* cr) { cairo_rectangle(cr, b.x, b.y, b.w, b.h); }, Color::hex(0x7CCB5A));
    Random& r = c.random();
    for (int i = 0; i < 260; ++i) {
        const double x = b.x + r.uniform(0, b.w), y = b.y + r.uniform(0, b.h);
        fill(c.cr(), ellipse(Box::around(x, y, 10, 4)), Color::hex(0x68B848).alpha(0.7));
    }
}

// The road strip: asphalt, white edges and two dashed lane lines 100 units apart; the dashes
// repeat evenly so that the strip joins itself top to bottom.
void road(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b{0, 0, static_cast<double>(c.full().w), static_cast<double>(c.full().h)};
    const double k = b.w / 301;
    fill(cr, [b](cairo_t* cr2) { cairo_rectangle(cr2, b.x, b.y, b.w, b.h); }, Color::hex(0x5B5F6B));
    for (double x : {2.0, 295.0}) fill(cr, [=](cairo_t* cr2) { cairo_rectangle(cr2, b.x + x * k, b.y, 4 * k, b.h); }, p::white);
    const double dash = b.h / 8;
    for (double x : {100.0, 200.0})
        for (int i = 0; i < 8; ++i)
            fill(cr, [=](cairo_t* cr2) { cairo_rectangle(cr2, b.x + (x - 2) * k, b.y + i * dash + dash * 0.25, 4 * k, dash * 0.5); },
                 p::white.alpha(0.9));
}

void finishLine(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b{0, 0, static_cast<double>(c.full().w), static_cast<double>(c.full().h)};
    const int cols = 20, rows = 3;
    const double w = b.w / cols, h = b.h / rows;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            fill(cr, [=](cairo_t* cr2) { cairo_rectangle(cr2, b.x + col * w, b.y + row * h, w, h); },
                 (row + col) % 2 ? p::ink : p::white);
}

const PictureRecipes pictures("Racing", __FILE__, {
    {"car1", car1},
    {"car2", car2},
    {"car3", car3},
    {"rocks*", rock},
    {"tree*", tree},
    {"BgPattern", grassBeside},
    {"road", road},
    {"finishLine", finishLine},
});

Audio skid(SoundContext& s) { return layered({{noiseBed(s, 0.5, 2400, 3, false, 0.8), 0}, {thud(s, 90, 0.2), 0}}); }
Audio fanfare(SoundContext& s) { return chime(s, {72, 76, 79, 84, 88}, 0.09, 0.6); }
Audio swishLeft(SoundContext& s) { return whoosh(s, 0.35, 400, 1800); }
Audio swishRight(SoundContext& s) { return whoosh(s, 0.35, 1800, 400); }

// The engine: a low hum with its second harmonic and a little rumble, turned into a seamless
// loop; the game raises its pitch with the speed.
Audio engineLoop(SoundContext& s) {
    const double length = 1.5, overlap = 0.15;
    Noise noise(s.random);
    Filter rumble(s.rate);
    Oscillator hum(s.rate), hum2(s.rate), buzz(s.rate);
    Audio a = render(length + overlap, [&](double t) {
        rumble.run(noise.next(), 180, 0.8);
        const double throb = 1 + 0.15 * std::sin(kTau * 12 * t);
        return throb * (0.5 * hum.sine(70) + 0.3 * hum2.sine(140) + 0.08 * buzz.sine(210)) + 0.4 * rumble.low;
    }, s.rate);
    return finish(seamless(a, length, overlap), 0.7, 0);
}

const SoundRecipes sounds("Racing", __FILE__, {
    {"car-hit-skid", skid},
    {"finish-line", fanfare},
    {"moving-sideways-Left", swishLeft},
    {"moving-sideways-Right", swishRight},
    {"Racing-Loop_01", engineLoop},
});

}  // namespace
}  // namespace assetgen
