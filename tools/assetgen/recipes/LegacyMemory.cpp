// The older memory game: a sunny clearing with a big straw nest behind the grid, the cream egg
// with pastel spots, its two shells (the back half low, the front half with a zigzag rim), the
// soft shadow, the eight frames of the burst over a found pair, and its four sounds.
#include <cmath>

#include "Recipes.hpp"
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
const Color kShell = Color::hex(0xFFF6E0);
const Color kStraw = Color::hex(0xE2B866);

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    sunnySky(cr, b, r, {.clouds = 3, .cloudsBottom = 0.15});
    hill(cr, b, b.h * 0.3, 1.2, 0.3, p::green.lighter(0.45));
    hill(cr, b, b.h * 0.36, 1.6, 1.9, p::green.lighter(0.3));
    grass(cr, {b.x, b.y + b.h * 0.36, b.w, b.h * 0.06}, p::green.lighter(0.3), r, 8);
    // The nest: a wide oval of straw under the grid, its rim of strokes.
    paint(cr, ellipse(Box::around(b.cx(), b.y + b.h * 0.55, b.w * 0.9, b.h * 0.5)), Look(kStraw.lighter(0.2)).noGloss());
    for (int i = 0; i < 160; ++i) {
        const double a = r.uniform(0, 2 * kPi), rr = r.uniform(0.82, 1.0);
        const double x = b.cx() + std::cos(a) * b.w * 0.45 * rr, y = b.y + b.h * 0.55 + std::sin(a) * b.h * 0.25 * rr;
        const double t = a + r.uniform(0.9, 2.2);
        stroke(cr, polygon({{x, y}, {x + std::cos(t) * b.w * 0.05, y + std::sin(t) * b.w * 0.03}}),
               kStraw.darker(r.uniform(0, 0.3)), b.w * 0.006);
    }
}

// An egg's outline in a 100 x 120 design space: rounder at the bottom.
Path eggPath(const Space& s) {
    return curves(s, {50, 4}, {{78, 4, 96, 56, 94, 80}, {92, 106, 72, 118, 50, 118}, {28, 118, 8, 106, 6, 80},
                               {4, 56, 22, 4, 50, 4}});
}

void spots(cairo_t* cr, const Space& s) {
    fill(cr, circleAt(s, 34, 50, 7), p::sky.alpha(0.7));
    fill(cr, circleAt(s, 66, 36, 5), p::pink.alpha(0.7));
    fill(cr, circleAt(s, 62, 78, 8), p::lime.alpha(0.6));
    fill(cr, circleAt(s, 30, 92, 5), p::gold.alpha(0.7));
}

void eggWhole(Canvas& c) {
    Space s(insetForPaint(c.box()), 100, 120);
    paint(c.cr(), eggPath(s), soft(kShell, s));
    spots(c.cr(), s);
}

// The zigzag rim across the egg at y, from x0 to x1, as points of a shell's top edge.
std::vector<std::pair<double, double>> zigzag(double x0, double x1, double y, int teeth) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i <= 2 * teeth; ++i) pts.emplace_back(x0 + (x1 - x0) * i / (2 * teeth), y + (i % 2 ? -9 : 0));
    return pts;
}

// A shell cup: the zigzag rim on top and a round bottom, in a 100 x 70 design space.
void shell(Canvas& c, bool front) {
    Space s(insetForPaint(c.box()), 100, front ? 70 : 44);
    std::vector<std::pair<double, double>> pts = zigzag(2, 98, front ? 14 : 12, front ? 5 : 6);
    const double bottom = front ? 68 : 42;
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi * i / 12;
        pts.emplace_back(50 + 48 * std::cos(a), (front ? 14 : 12) + (bottom - (front ? 14 : 12)) * std::sin(a));
    }
    const Color colour = front ? kShell : kShell.darker(0.15);
    paint(c.cr(), smoothClosed(s, pts), soft(colour, s));
    if (front) {
        fill(c.cr(), circleAt(s, 30, 40, 6), p::sky.alpha(0.7));
        fill(c.cr(), circleAt(s, 68, 48, 7), p::pink.alpha(0.7));
    }
}

void eggShadow(Canvas& c) { softShadow(c.cr(), c.box(), 0.45); }

// The burst: frame k of 8 grows a ring of stars and sparkles, fading over the last frames.
void explosion(Canvas& c) {
    const std::string& n = c.name();
    const int k = n.back() - '0';
    Box b = c.box();
    cairo_t* cr = c.cr();
    const double t = k / 8.0, fade = k <= 5 ? 1.0 : 1.0 - (k - 5) / 3.5;
    glow(cr, b.cx(), b.cy(), b.w * (0.15 + 0.3 * t), p::white.alpha(0.8 * fade));
    const Color colours[] = {p::gold, p::pink, p::sky, p::lime, p::orange, p::purple};
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10 + 0.3, r = b.w * (0.1 + 0.34 * t);
        const double x = b.cx() + std::cos(a) * r, y = b.cy() + std::sin(a) * r, size = b.w * (0.05 + 0.05 * (1 - t));
        paint(cr, star(x, y, size, size * 0.45), Look(colours[i % 6].alpha(fade)).noShadow().width(1));
    }
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8, r = b.w * (0.06 + 0.22 * t);
        sparkle(cr, b.cx() + std::cos(a) * r, b.cy() + std::sin(a) * r, b.w * 0.04, p::white.alpha(fade));
    }
}

const PictureRecipes pictures("LegacyMemory", __FILE__, {
    {"background", background},
    {"egg-whole", eggWhole},
    {"egg-shadow", eggShadow},
    {"egg-broken-back", [](Canvas& c) { shell(c, false); }},
    {"egg-broken-front", [](Canvas& c) { shell(c, true); }},
    {"explode*", explosion},
});

// Two eggs closing again: a soft falling two-note "oh-oh".
Audio wrongClose(SoundContext& s) { return then(slide(s, 440, 330, 0.16), slide(s, 330, 250, 0.22), 0.04); }
// An egg hatching: a crisp little crack and a pop.
Audio eggOpen(SoundContext& s) { return layered({{crunch(s, 0.12, 3200, 6), 0}, {pop(s, 950), 0.08}}); }
// A pair found: a sparkling rising chime.
Audio matchCorrect(SoundContext& s) { return chime(s, {67, 72, 76, 79, 84}, 0.07, 0.6); }
// An egg arriving: a tiny springy boing.
Audio eggAppearing(SoundContext& s) { return boing(s, 420, 640, 0.14); }

const SoundRecipes sounds("LegacyMemory", __FILE__, {
    {"eggs-2wrong-close", wrongClose},
    {"egg-open", eggOpen},
    {"egg-match-correct", matchCorrect},
    {"egg-appearing", eggAppearing},
});

}  // namespace
}  // namespace assetgen
