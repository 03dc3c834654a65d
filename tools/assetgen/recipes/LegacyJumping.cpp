// The older stepping stones: a clear blue sky, clouds, sandy islands with a palm, the water and
// sea-bottom tiles (both repeat side by side without a seam), stepping stones, the dinosaur
// crouching and leaping, the two hop buttons (one arc, two arcs), the twelve frames of a splash
// rising and falling, the swimmer's two strokes, and the five sounds of its folder.
#include <cmath>
#include <string>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/GameCast.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
using namespace sfx;
constexpr double kPi = 3.14159265358979323846;
const Color kSea = Color::hex(0x2E9BD6), kSand = Color::hex(0xF0D58C);

int numberIn(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < name.size() ? std::stoi(name.substr(i)) : 1;
}

void sky(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    skyGradient(cr, b, Color::hex(0x5CB8F2), Color::hex(0xCFEFFF));
    sun(cr, Box::around(b.x + b.w * 0.8, b.y + b.h * 0.09, b.w * 0.16, b.w * 0.16));
}

void cloudFrame(Canvas& c) { fluffyCloud(c.cr(), insetForPaint(c.box())); }

// A sandy hump with grass on top and a palm on one side.
void island(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    const int k = numberIn(c.name());
    Space s(b, 130, 70);
    paint(cr, smoothClosed(s, {{2, 68}, {20, 46}, {60, 38}, {104, 44}, {128, 68}}), soft(kSand, s));
    paint(cr, smoothClosed(s, {{18, 50}, {40, 40}, {70, 37}, {100, 42}, {112, 50}, {66, 47}}), soft(p::green, s));
    const double px = k % 2 ? 40 : 88;
    line(cr, s, {{px, 44}, {px + 4, 26}, {px + 10, 12}}, Color::hex(0x9A6B3C), 4);
    for (double a : {-150.0, -110.0, -60.0, -20.0}) {
        const double r = a * kPi / 180;
        paint(cr, polygon(s, {{px + 10, 12}, {px + 10 + std::cos(r) * 22, 12 + std::sin(r) * 12 + 10},
                              {px + 10 + std::cos(r) * 14, 12 + std::sin(r) * 8 + 4}}),
              soft(p::green.darker(0.15), s));
    }
}

// The water tile: four waves a row, so neighbouring tiles meet without a seam.
void watter(Canvas& c) { water(c.cr(), c.box(), kSea, c.box().w / 12); }

// The sea-bottom tile: sand, pebbles and weed, the same at both side edges.
void underwater(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, kSea.darker(0.25), kSand.darker(0.2));
    fill(cr, roundedRect({b.x - 2, b.y + b.h * 0.55, b.w + 4, b.h * 0.5}, 6), kSand);
    for (int i = 0; i < 6; ++i) {
        const double x = b.x + b.w * (0.08 + i * 0.16), h = b.h * r.uniform(0.35, 0.55);
        line(cr, Space(b, b.w, b.h), {{x - b.x, b.h * 0.6}, {x - b.x - 6, b.h * 0.6 - h / 2}, {x - b.x + 4, b.h * 0.6 - h}},
             p::green.darker(0.1), 5);
    }
    for (int i = 0; i < 10; ++i)
        fill(cr, ellipse(Box::around(b.x + b.w * (0.05 + i * 0.1), b.y + b.h * r.uniform(0.7, 0.9), b.h * 0.1, b.h * 0.06)),
             Color::hex(0xB8A58A));
}

void platform(Canvas& c) {
    static const Color stones[] = {Color::hex(0xA9A39B), Color::hex(0x9DB0B8), Color::hex(0xB9A38B)};
    const Color stone = stones[(numberIn(c.name()) - 1) % 3];
    Box b = insetForPaint(c.box());
    Space s(b, 60, 26);
    paint(c.cr(), smoothClosed(s, {{2, 14}, {10, 3}, {30, 1}, {50, 3}, {58, 13}, {48, 24}, {30, 25}, {12, 23}}), soft(stone, s));
    fill(c.cr(), ellipseAt(s, 24, 8, 12, 3), stone.lighter(0.4));
}

// The hopping dinosaur side-on in a 100 x 100 space, facing right: crouched with bent legs, or
// in the air with its legs stretched and its arms up.
void hopper(Canvas& c, bool up) {
    cairo_t* cr = c.cr();
    Space s(insetForPaint(c.box()), 100, 100);
    const Color body = p::green, belly = p::green.lighter(0.55);
    const double lift = up ? -6 : 4;
    paint(cr, smoothClosed(s, {{4, 58 + lift}, {24, 58 + lift}, {34, 50 + lift}, {30, 70 + lift}, {14, 68 + lift}}), soft(body, s));
    if (up) {
        paint(cr, boxAt(s, 36, 70, 10, 26, 4), soft(body.darker(0.1), s));
        paint(cr, boxAt(s, 56, 70, 10, 26, 4), soft(body.darker(0.1), s));
    } else {
        paint(cr, boxAt(s, 32, 80, 18, 14, 5), soft(body.darker(0.1), s));
        paint(cr, boxAt(s, 54, 80, 18, 14, 5), soft(body.darker(0.1), s));
    }
    paint(cr, ellipseAt(s, 50, 62 + lift, 22, 20), soft(body, s));
    fill(cr, ellipseAt(s, 56, 66 + lift, 13, 13), belly);
    for (double x : {36.0, 46.0})
        paint(cr, polygon(s, {{x - 5, 46 + lift}, {x, 36 + lift}, {x + 5, 46 + lift}}), soft(p::orange, s));
    paint(cr, circleAt(s, 70, 34 + lift, 17), soft(body, s));
    eye(cr, s, 74, 30 + lift, 5, p::ink);
    arc(cr, s, 78, 38 + lift, 6, 20, 140, p::ink, 1.6);
    fill(cr, circleAt(s, 66, 40 + lift, 2.6), p::pink.alpha(0.6));
    if (up) line(cr, s, {{60, 56 + lift}, {70, 46 + lift}}, body.darker(0.2), 5);
    else line(cr, s, {{60, 58 + lift}, {68, 64 + lift}}, body.darker(0.2), 5);
}

// A round button with one hop arc, or two arcs one after the other.
void hopButton(Canvas& c, int arcs) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Space s(b, 100, 100);
    paint(cr, circleAt(s, 50, 50, 47), soft(arcs == 1 ? p::orange : p::purple, s));
    const double span = 60.0 / arcs;
    for (int i = 0; i < arcs; ++i) {
        const double x0 = 20 + i * span, x1 = x0 + span;
        arc(cr, s, (x0 + x1) / 2, 62, span / 2, 180, 360, p::white, 6);
        fill(cr, circleAt(s, x1, 62, 5), p::white);
    }
    fill(cr, circleAt(s, 20, 62, 5), p::white);
}

// Frame k of 12: a crown of water rises (1 to 6) and falls back in drops (7 to 12).
void splashFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    const int k = numberIn(c.name());
    Box b = c.box();
    const double t = k <= 6 ? k / 6.0 : 1.0 - (k - 6) / 7.0, spread = 0.25 + 0.2 * (k / 12.0);
    const Color spray = p::sky.lighter(0.3);
    const double base = b.y + b.h * 0.85;
    fill(cr, ellipse(Box::around(b.cx(), base, b.w * (0.4 + 0.4 * k / 12.0), b.h * 0.12)), kSea.lighter(0.3).alpha(0.9));
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 6.0);
        const double x = b.cx() - std::cos(a) * b.w * spread, y = base - std::sin(a) * b.h * 0.7 * t;
        const double size = b.w * (k <= 6 ? 0.09 : 0.07);
        paint(cr, drop(Box::around(x, y, size, size * 1.4)), Look(spray).width(1).noShadow());
    }
    if (k <= 8) fill(cr, ellipse(Box::around(b.cx(), base - b.h * 0.2 * t, b.w * 0.18, b.h * 0.3 * t + 1)), spray.alpha(0.85));
}

// The swimmer: a small round turtle-like dinosaur with flippers, strokes back and forward.
void swimmer(Canvas& c) {
    cairo_t* cr = c.cr();
    const bool second = numberIn(c.name()) == 2;
    Space s(insetForPaint(c.box()), 92, 44);
    const Color body = p::teal;
    const double f = second ? 8 : -8;
    paint(cr, polygon(s, {{30, 26}, {22 + f, 42}, {36, 32}}), soft(body.darker(0.15), s));
    paint(cr, polygon(s, {{58, 26}, {52 - f, 42}, {66, 32}}), soft(body.darker(0.15), s));
    paint(cr, smoothClosed(s, {{4, 22}, {16, 18}, {20, 26}}), soft(body, s));
    paint(cr, ellipseAt(s, 44, 22, 28, 14), soft(body, s));
    fill(cr, ellipseAt(s, 44, 17, 18, 7), body.lighter(0.35));
    paint(cr, circleAt(s, 76, 18, 12), soft(body, s));
    eye(cr, s, 80, 14, 4, p::ink);
    arc(cr, s, 82, 20, 4, 20, 140, p::ink, 1.4);
    fill(cr, circleAt(s, 88, 6, 2.5), p::white.alpha(0.8));
}

const PictureRecipes pictures("LegacyJumping", __FILE__, {
    {"sky", sky},
    {"watter", watter},
    {"underwater", underwater},
    {"cloud*", cloudFrame},
    {"island*", island},
    {"platform*", platform},
    {"dino-stand", [](Canvas& c) { hopper(c, false); }},
    {"dino-up", [](Canvas& c) { hopper(c, true); }},
    {"one_jump", [](Canvas& c) { hopButton(c, 1); }},
    {"two_jumps", [](Canvas& c) { hopButton(c, 2); }},
    {"splash*", splashFrame},
    {"swim*", swimmer},
});

Audio fallInWater(SoundContext& s) { return splash(s, 1.0); }
Audio backFromWater(SoundContext& s) { return layered({{boing(s, 240, 700, 0.3), 0}, {pop(s, 1200), 0.26}}); }
Audio shortHop(SoundContext& s) { return boing(s, 420, 820, 0.16); }
Audio longHop(SoundContext& s) { return boing(s, 300, 900, 0.32); }
Audio swimming(SoundContext& s) { return layered({{pop(s, 500), 0}, {pop(s, 620), 0.12}, {pop(s, 560), 0.22}}); }

const SoundRecipes sounds("LegacyJumping", __FILE__, {
    {"dino-fall-in-water", fallInWater},
    {"dino-go-back-from-water", backFromWater},
    {"JumpA1", shortHop},
    {"JumpA2", longHop},
    {"swimming-dino", swimming},
});

}  // namespace
}  // namespace assetgen
