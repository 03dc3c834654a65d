// The tower climb (Assets/Images/Games/JumpUp): cloud platforms drawn white and pale lilac so
// the game's tints colour them, a grassy ground strip, a treasure chest as the goal, the
// unicorn standing and jumping, the landing puffs, a sky that deepens toward the top and the
// jump, fall and applause effects.
#include <cmath>

#include "Recipes.hpp"
#include "art/GameCast.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
constexpr double kPi = 3.14159265358979323846;

// A flat-topped cloud to stand on, puffy underneath; light, since the tint multiplies it.
void cloudPlatform(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(1);
    Random& r = c.random();
    Space s(b, 100, 100 * b.h / b.w);
    double h = 100 * b.h / b.w;
    Path puff = boxAt(s, 2, h * 0.18, 96, h * 0.42, h * 0.2);
    int n = 4 + r.range(0, 1);
    for (int i = 0; i < n; ++i) {
        double x = 12 + 76.0 * i / (n - 1), rr = h * r.uniform(0.22, 0.3);
        puff = both(puff, circleAt(s, x, h * 0.62 - rr * 0.3, rr));
    }
    for (double x : {28.0, 62.0}) puff = both(puff, circleAt(s, x, h * 0.22, h * 0.16));
    paint(cr, puff, Look(p::white).width(outline(s, 2)).lineColor(p::lavender.darker(0.25)));
    fill(cr, ellipseAt(s, 50, h * 0.78, 40, h * 0.1), p::lavender.alpha(0.45));
    fill(cr, boxAt(s, 10, h * 0.22, 80, h * 0.08, h * 0.04), p::white.alpha(0.9));
}

// The ground at the foot of the tower: a grassy bank with flowers and a little fence.
void ground(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    double top = b.y + b.h * 0.25;
    skyGradient(cr, {b.x, top, b.w, b.bottom() - top}, p::green.lighter(0.1), p::green.darker(0.25));
    for (double x = b.x + 6; x < b.right(); x += 22) {
        paint(cr, roundedRect({x, top - b.h * 0.18, 5, b.h * 0.3}, 2.5), Look(p::cream).width(0.8).noShadow());
    }
    fill(cr, roundedRect({b.x, top - b.h * 0.1, b.w, 3}, 1.5), p::cream.darker(0.1));
    grass(cr, {b.x, top - b.h * 0.08, b.w, b.h * 0.3}, p::green, r, 14);
    for (int i = 0; i < 12; ++i)
        fill(cr, ellipse(Box::around(b.x + r.uniform() * b.w, b.y + b.h * r.uniform(0.6, 0.9), r.uniform(5, 10), r.uniform(2, 3.5))),
             p::green.darker(0.35).alpha(0.4));
}

// The goal: an open treasure chest spilling stars and gems.
void goal(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(insetForPaint(c.box()), 99, 68);
    Color wood = Color::hex(0xC77B3A), band = p::gold;
    paint(cr, curves(s, {20, 30}, {{20, 8, 79, 8, 79, 30}, {79, 32, 20, 32, 20, 30}, {20, 30, 20, 30, 20, 30}}), soft(wood.darker(0.15), s));
    for (auto [x, y, col] : {std::tuple{34.0, 28.0, p::pink}, {50.0, 22.0, p::sky}, {64.0, 28.0, p::lime}}) {
        paint(cr, star(s.X(x), s.Y(y), s.S(9), s.S(4.2)), soft(p::yellow, s, 1.4).noShadow());
        paint(cr, polygon(s, {{x - 5, y + 8}, {x, y + 3}, {x + 5, y + 8}, {x, y + 13}}), flat(col, s, 1));
    }
    paint(cr, boxAt(s, 14, 30, 71, 34, 6), soft(wood, s));
    for (double x : {24.0, 70.0}) paint(cr, boxAt(s, x, 30, 6, 34, 1), flat(band, s, 1));
    paint(cr, boxAt(s, 43, 36, 13, 14, 3), soft(band, s, 1.4));
    fill(cr, circleAt(s, 49.5, 43, 2.2), wood.darker(0.5));
    for (auto [x, y] : {std::pair{8.0, 12.0}, {90.0, 18.0}, {50.0, 4.0}}) sparkle(cr, s.X(x), s.Y(y), s.S(6), p::yellow.lighter(0.4));
}

void standing(Canvas& c) { posedUnicorn(c.cr(), insetForPaint(c.box()), hopperStanding()); }
void jumping(Canvas& c) { posedUnicorn(c.cr(), insetForPaint(c.box()), hopperLeaping()); }

// A landing puff: a small round cloud, white for the tint.
void puff(Canvas& c) {
    Box b = c.box().inset(std::max(0.6, c.box().h * 0.08));
    paint(c.cr(), cloud(b), Look(p::white).lineColor(p::grey).width(std::max(0.6, b.h * 0.05)).noShadow());
}

// The mask of the timer bar: a white rounded bar on black.
void timerMask(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    fill(cr, [&](cairo_t* k) { cairo_rectangle(k, b.x, b.y, b.w, b.h); }, Color::hex(0x000000));
    fill(cr, roundedRect(b.inset(b.w * 0.15), b.w * 0.35), p::white);
}

// A sky that climbs from day to dusk: pale blue at the bottom, violet with the first stars at
// the top; clouds, balloons and birds on the way.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0x8C7BE8), Color::hex(0xBFE9FF));
    for (int i = 0; i < 30; ++i) {
        double y = b.y + b.h * r.uniform(0, 0.35);
        sparkle(cr, b.x + b.w * r.uniform(), y, b.w * r.uniform(0.006, 0.012), p::white.alpha(0.9 - (y - b.y) / b.h));
    }
    {
        // a crescent moon: a disc with a second disc cut out of it
        cairo_push_group(cr);
        paint(cr, circle(b.x + b.w * 0.8, b.y + b.h * 0.1, b.w * 0.06), Look(p::cream).noShadow());
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        fill(cr, circle(b.x + b.w * 0.825, b.y + b.h * 0.092, b.w * 0.052), p::white);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    for (int i = 0; i < 7; ++i) {
        double w = b.w * r.uniform(0.16, 0.26);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.0, 1.0), b.y + b.h * r.uniform(0.35, 0.9), w, w * 0.5), 0.8);
    }
    for (auto [fx, fy, col] : {std::tuple{0.12, 0.5, p::red}, {0.88, 0.62, p::yellow}, {0.2, 0.28, p::teal}}) {
        double x = b.x + b.w * fx, y = b.y + b.h * fy, rr = b.w * 0.035;
        stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x, y + rr); cairo_curve_to(k, x - 6, y + rr * 2, x + 6, y + rr * 2.6, x, y + rr * 3.5); }, p::slate, 1.5);
        paint(cr, ellipse(Box::around(x, y, rr * 1.8, rr * 2.1)), Look(col));
    }
    for (int i = 0; i < 3; ++i) {
        double x = b.x + b.w * r.uniform(0.3, 0.7), y = b.y + b.h * r.uniform(0.4, 0.7), w = b.w * 0.02;
        stroke(cr, [&](cairo_t* k) {
            cairo_move_to(k, x - w, y);
            cairo_curve_to(k, x - w * 0.5, y - w * 0.6, x, y - w * 0.3, x, y);
            cairo_curve_to(k, x, y - w * 0.3, x + w * 0.5, y - w * 0.6, x + w, y);
        }, p::slate.alpha(0.7), 2);
    }
}

const PictureRecipes pictures("JumpUp", __FILE__, {
    {"end", goal},
    {"ground", ground},
    {"platform*", cloudPlatform},
    {"unicorn-1", standing},
    {"unicorn-2", jumping},
    {"Background", background},
    {"p*", puff},
    {"TimerMask", timerMask},
});

// --- sounds -----------------------------------------------------------------------------------

// A hop: a springy boing, each of the three a little different.
Audio hop(SoundContext& s) {
    int n = s.name.back() - '0';
    return sfx::boing(s, 220 + 40 * n, 620 + 90 * n, 0.3 + 0.03 * n);
}

// Off the tower: a long sliding whistle down and a soft landing far below.
Audio fall(SoundContext& s) {
    return sfx::layered({{sfx::slide(s, 1400, 260, 0.8)}, {sfx::thud(s, 120, 0.25), 0.78, 0.6}}, 0.75);
}

const SoundRecipes sounds("JumpUp", __FILE__, {
    {"jump*", hop},
    {"fall", fall},
    {"aplauz", [](SoundContext& s) { return sfx::cheering(s); }},
});

}  // namespace
}  // namespace assetgen
