// The stepping stones (Assets/Images/Games/Jumping): stones float on a sea of clouds under a
// twilight sky. The sheet has the sky's balloon, stars and clouds, six far-off fairy-tale
// buildings standing in the clouds, the finish post, the foreground cloud bank the unicorn
// sinks into when it misses a stone, three light stones for the game's tints, a rainbow and
// the unicorn; beside it the sky, its star overlay and the five effects.
#include <cmath>

#include "Recipes.hpp"
#include "art/GameCast.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Widgets.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
constexpr double kPi = 3.14159265358979323846;

// Far-off things are paler: mixed a little toward the evening haze.
Color far(const Color& c) { return c.mix(Color::hex(0xD9CCFF), 0.3); }
Look farLook(const Color& c, const Space& s, double w = 2) { return Look(far(c)).width(outline(s, w)).lineColor(far(c).darker(0.45)).noShadow(); }

void balloon(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 37, 52);
    line(cr, s, {{18.5, 34}, {16, 42}, {20, 50}}, p::slate, 1);
    paint(cr, curves(s, {18.5, 36}, {{6, 32, 2, 22, 3, 15}, {4, 6, 11, 2, 18.5, 2}, {26, 2, 33, 6, 34, 15}, {35, 22, 31, 32, 18.5, 36}}), soft(p::pink, s, 1.6));
    paint(cr, polygon(s, {{15.5, 38}, {21.5, 38}, {18.5, 34}}), soft(p::rose, s, 1));
    fill(cr, ellipseAt(s, 12, 12, 4, 6), p::white.alpha(0.5));
}

void skyStar(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.minSide() * 0.5, p::yellow.alpha(0.5));
    goldStar(c.cr(), b.cx(), b.cy() + b.h * 0.03, b.minSide() * 0.4);
}

void starTrail(Canvas& c) {
    Box b = c.box();
    lightStreak(c.cr(), b, b.w * 0.3, b.w * 0.35);
    goldStar(c.cr(), b.cx(), b.bottom() - b.w * 0.45, b.w * 0.42);
}

void flatCloud(Canvas& c) {
    Box b = c.box().inset(0.8);
    Path p = roundedRect(b.sub(0, 0.4, 1, 0.6), b.h * 0.3);
    for (double fx : {0.25, 0.5, 0.72}) p = both(p, ellipse(Box::around(b.x + b.w * fx, b.y + b.h * 0.45, b.w * 0.28, b.h * 0.9)));
    paint(c.cr(), p, Look(p::white.alpha(0.95)).width(std::max(0.7, b.h * 0.06)).lineColor(p::lavender.darker(0.2)).noShadow());
}

// --- far-off buildings --------------------------------------------------------------------------

void flagOn(cairo_t* cr, const Space& s, double x, double y, const Color& color) {
    line(cr, s, {{x, y}, {x, y - 14}}, p::slate, 1.2);
    paint(cr, polygon(s, {{x, y - 14}, {x + 10, y - 11}, {x, y - 8}}), farLook(color, s, 1));
}

void tower(cairo_t* cr, Box box) {
    Space s(box, 61, 88);
    paint(cr, boxAt(s, 14, 34, 33, 60, 3), farLook(p::lavender.lighter(0.3), s));
    paint(cr, polygon(s, {{8, 36}, {30.5, 12}, {53, 36}}), farLook(p::pink, s));
    paint(cr, boxAt(s, 25, 48, 11, 16, 5.5), farLook(p::purple, s, 1));
    flagOn(cr, s, 30.5, 14, p::yellow);
}

void castle(cairo_t* cr, Box box) {
    Space s(box, 103, 149);
    for (double x : {4.0, 71.0}) {
        paint(cr, boxAt(s, x, 52, 28, 100, 2), farLook(p::snow, s));
        paint(cr, polygon(s, {{x - 4, 54}, {x + 14, 22}, {x + 32, 54}}), farLook(p::sky, s));
        flagOn(cr, s, x + 14, 24, p::pink);
    }
    paint(cr, boxAt(s, 26, 74, 51, 80, 2), farLook(p::pink.lighter(0.5), s));
    for (double x : {26.0, 40.0, 54.0, 68.0 - 0.5}) paint(cr, boxAt(s, x, 66, 9, 10, 1), farLook(p::pink.lighter(0.5), s, 1.2));
    paint(cr, curves(s, {40, 154}, {{40, 112, 63, 112, 63, 154}, {56, 154, 47, 154, 40, 154}}), farLook(p::purple, s, 1.2));
    for (double x : {12.0, 79.0}) paint(cr, boxAt(s, x, 70, 10, 14, 5), farLook(p::yellow, s, 1));
}

void mushroomHouse(cairo_t* cr, Box box) {
    Space s(box, 71, 103);
    paint(cr, boxAt(s, 16, 40, 39, 70, 10), farLook(p::cream, s));
    paint(cr, curves(s, {2, 44}, {{2, 10, 69, 10, 69, 44}, {50, 50, 20, 50, 2, 44}}), farLook(p::red, s));
    for (auto [x, y, r] : {std::tuple{20.0, 30.0, 5.0}, {40.0, 22.0, 6.0}, {56.0, 34.0, 4.0}}) fill(cr, circleAt(s, x, y, r), far(p::white));
    paint(cr, boxAt(s, 28, 64, 15, 24, 7), farLook(p::brown, s, 1.2));
    paint(cr, circleAt(s, 48, 56, 5), farLook(p::yellow, s, 1));
}

void lighthouse(cairo_t* cr, Box box) {
    Space s(box, 68, 114);
    Path body = polygon(s, {{18, 120}, {24, 34}, {44, 34}, {50, 120}});
    paint(cr, body, farLook(p::white, s));
    {
        ClipTo clip(cr, body);
        for (double y : {46.0, 74.0, 102.0}) fill(cr, boxAt(s, 0, y, 68, 13, 0), far(p::red));
    }
    paint(cr, boxAt(s, 20, 18, 28, 18, 3), farLook(p::yellow.lighter(0.3), s));
    paint(cr, polygon(s, {{16, 20}, {34, 2}, {52, 20}}), farLook(p::red, s));
    glow(cr, s.X(34), s.Y(27), s.S(26), p::yellow.alpha(0.5));
}

void bigTree(cairo_t* cr, Box box) { tree(cr, box); }

void windmill(cairo_t* cr, Box box) {
    Space s(box, 92, 111);
    paint(cr, polygon(s, {{30, 120}, {36, 46}, {56, 46}, {62, 120}}), farLook(p::sand, s));
    paint(cr, polygon(s, {{32, 48}, {46, 30}, {60, 48}}), farLook(p::coral, s));
    for (int i = 0; i < 4; ++i) {
        Saved k(cr);
        cairo_translate(cr, s.X(46), s.Y(44));
        cairo_rotate(cr, kPi / 4 + i * kPi / 2);
        paint(cr, roundedRect({-s.S(5), -s.S(42), s.S(10), s.S(38)}, s.S(2)), farLook(p::snow, s, 1.2));
    }
    paint(cr, circleAt(s, 46, 44, 4), farLook(p::slate, s, 1));
    paint(cr, boxAt(s, 41, 84, 10, 16, 5), farLook(p::brown, s, 1));
}

void farObject(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    switch (c.name().back() - '0') {
        case 1: tower(cr, b); break;
        case 2: castle(cr, b); break;
        case 3: mushroomHouse(cr, b); break;
        case 4: lighthouse(cr, b); break;
        case 5: bigTree(cr, b); break;
        default: windmill(cr, b); break;
    }
}

// --- the row ------------------------------------------------------------------------------------

// The finish post: a striped pole with a waving banner and a star on top; its foot stands on
// the last stone (its bottom edge lies 15 below the stone's top).
void finishPost(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 64, 148);
    Path pole = boxAt(s, 8, 20, 9, 126, 4.5);
    paint(cr, pole, soft(p::white, s, 1.6).lineColor(p::slate));
    {
        ClipTo clip(cr, pole);
        for (double y = 20; y < 148; y += 14) fill(cr, polygon(s, {{0, y}, {30, y - 8}, {30, y - 2}, {0, y + 6}}), p::rose);
    }
    Path banner = curves(s, {17, 26}, {{30, 20, 44, 32, 60, 26}, {58, 40, 58, 52, 60, 62}, {44, 68, 30, 56, 17, 62}, {17, 50, 17, 38, 17, 26}});
    paint(cr, banner, soft(p::purple, s, 1.6));
    {
        ClipTo clip(cr, banner);
        chequer(cr, s.at(17, 18, 44, 52), 4, p::white.alpha(0.85), p::purple.alpha(0));
    }
    stroke(cr, banner, p::purple.darker(0.5), outline(s, 1.2));
    paint(cr, star(s.X(12.5), s.Y(12), s.S(11), s.S(5)), soft(p::yellow, s, 1.6));
}

// A stepping stone in the water, drawn light for the game's tint: a rough boulder with a flat,
// paler top worn smooth, a shaded flank with a crack and pits, a tuft of moss, and ripples
// lapping at its foot. Each frame keeps its own proportions (design width 60).
void stone(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box box = c.box().inset(0.5);
    const double H = 60 * box.h / box.w;
    Space s(box, 60, H);
    Random& r = c.random();
    const auto j = [&r](double v, double by) { return v + r.uniform(-by, by); };

    // Ripples first, under the stone: two flat rings of water round its foot.
    const double foot = H * 0.78;
    stroke(cr, ellipseAt(s, 30, foot, 29, H * 0.16), Color::hex(0xB9D4EE).alpha(0.9), s.S(1.3));
    stroke(cr, ellipseAt(s, 30, foot + H * 0.04, 24, H * 0.11), Color::hex(0xE4F0FB), s.S(1.0));

    const std::vector<std::pair<double, double>> outlinePoints = {
        {j(6, 1), j(H * 0.30, 1)},  {j(16, 1.5), j(H * 0.10, 1)}, {j(31, 2), j(H * 0.06, 0.8)},
        {j(46, 1.5), j(H * 0.10, 1)}, {j(55, 1), j(H * 0.32, 1)}, {j(53, 1), j(H * 0.70, 1)},
        {j(40, 2), j(H * 0.86, 0.8)}, {j(20, 2), j(H * 0.86, 0.8)}, {j(7, 1), j(H * 0.70, 1)},
    };
    const Path body = smoothClosed(s, outlinePoints);
    paint(cr, body, Look(Color::hex(0xC8C3D3)).width(outline(s, 1.6)).lineColor(p::slate).noShadow().noGloss());
    {
        ClipTo inside(cr, body);
        // The flank in shade below the worn top, and the top itself.
        fill(cr, ellipseAt(s, 30, H * 0.95, 34, H * 0.36), Color::hex(0xA9A2BA));
        fill(cr, ellipseAt(s, j(30, 1), H * 0.30, 23, H * 0.19), Color::hex(0xF1EEF6));
        fill(cr, ellipseAt(s, j(22, 1), H * 0.24, 8, H * 0.07), p::white);
        line(cr, s, {{j(38, 2), H * 0.55}, {j(41, 1), H * 0.66}, {j(39, 1), H * 0.78}}, p::slate.alpha(0.55), 0.9);
        for (int i = 0; i < 4; ++i)
            fill(cr, circleAt(s, r.uniform(12, 50), H * r.uniform(0.6, 0.8), r.uniform(0.8, 1.4)), p::slate.alpha(0.35));
    }
    // Moss on one shoulder.
    const double mx = r.uniform() < 0.5 ? 12 : 47;
    fill(cr, both(circleAt(s, mx - 3, H * 0.2, 2.6), both(circleAt(s, mx, H * 0.16, 3), circleAt(s, mx + 3, H * 0.21, 2.4))),
         Color::hex(0xDDE9D2));
}

// The sea of clouds along the bottom: clear above, thick below, so the stones stand on its
// top and a unicorn that misses sinks out of sight.
void seaOfClouds(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    Space s(b, 384, 232);
    const Color layers[] = {Color::hex(0xD8CCFF), Color::hex(0xEDE6FF), p::white};
    for (int layer = 0; layer < 3; ++layer) {
        double top = 100 + 26 * layer;
        Path bank = boxAt(s, 0, top + 16, 384, 232 - top - 16, 0);
        for (int i = 0; i <= 9; ++i) {
            double x = 384.0 * (i + r.uniform(-0.25, 0.25)) / 9, rr = r.uniform(16, 26);
            bank = both(bank, circleAt(s, x, top + rr * 0.9, rr));
        }
        paint(cr, bank, Look(layers[layer].alpha(0.97)).width(outline(s, 1.2)).lineColor(p::lavender.darker(0.15)).noShadow());
    }
}

void rainbow(Canvas& c) {
    Box b = c.box();
    double radius = (b.w * b.w / 4 + b.h * b.h) / (2 * b.h);
    rainbowArc(c.cr(), b.cx(), b.y + radius, radius, b.h * 0.4);
}

// Stars for the overlay, on nothing: it is added with "screen", so only the light counts.
void starOverlay(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    for (int i = 0; i < 40; ++i) {
        double x = b.x + b.w * r.uniform(), y = b.y + b.h * r.uniform(), k = r.uniform(0.5, 1);
        if (i % 3 == 0)
            sparkle(cr, x, y, b.h * 0.04 * k, p::white.alpha(0.9));
        else
            glow(cr, x, y, b.h * 0.015 * k, p::yellow.lighter(0.6).alpha(0.9));
    }
}

void standing(Canvas& c) { posedUnicorn(c.cr(), insetForPaint(c.box()), hopperStanding()); }
void leaping(Canvas& c) { posedUnicorn(c.cr(), insetForPaint(c.box()), hopperLeaping()); }

// Twilight: deep blue above, rosy gold at the horizon behind the clouds.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
    for (auto [at, col] : {std::pair{0.0, Color::hex(0x3B3A8F)}, {0.45, Color::hex(0x8E7BE0)}, {0.75, Color::hex(0xFFB3C8)}, {1.0, Color::hex(0xFFE0B3)}})
        cairo_pattern_add_color_stop_rgb(g, at, col.r, col.g, col.b);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    glow(cr, b.cx(), b.y + b.h * 0.78, b.w * 0.5, Color::hex(0xFFF0C0).alpha(0.6));
    for (int i = 0; i < 5; ++i) {
        double w = b.w * r.uniform(0.2, 0.32);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0, 1), b.y + b.h * r.uniform(0.5, 0.72), w, w * 0.35), 0.35);
    }
}

const PictureRecipes pictures("Jumping", __FILE__, {
    {"bg-baloon", balloon},
    {"bg-star-trail", starTrail},
    {"bg-star", skyStar},
    {"bgo*", farObject},
    {"cloud*", flatCloud},
    {"end", finishPost},
    {"fg-clouds", seaOfClouds},
    {"fg-stars-overlay", starOverlay},
    {"platform*", stone},
    {"rainbow1", rainbow},
    {"unicorn-jump", leaping},
    {"unicorn-normal", standing},
    {"Background", background},
});

// --- sounds -------------------------------------------------------------------------------------

using namespace synth;

// Missing the stone: a soft fall into the clouds, a poof.
Audio intoTheClouds(SoundContext& s) {
    return sfx::layered({{sfx::slide(s, 900, 350, 0.35)}, {sfx::splash(s, 1.1), 0.3, 0.7}}, 0.8);
}

// Back on the stone: a bounce up and a sparkle.
Audio backUp(SoundContext& s) {
    return sfx::layered({{sfx::boing(s, 300, 900, 0.3)}, {sfx::chime(s, {88, 91}, 0.06, 0.2), 0.2, 0.5}}, 0.8);
}

// One stone: a short hop; two stones: a bigger hop with a second spring.
Audio hopOne(SoundContext& s) { return sfx::boing(s, 330, 760, 0.24); }
Audio hopTwo(SoundContext& s) {
    return sfx::layered({{sfx::boing(s, 260, 700, 0.3)}, {sfx::boing(s, 400, 1050, 0.3), 0.2, 0.9}}, 0.8);
}

// The finish dance: a skipping little tune and a "yay!".
Audio happy(SoundContext& s) {
    using I = Instrument;
    std::vector<Note> notes;
    const int tune[] = {72, 76, 79, 76, 81, 79, 84, 84};
    for (int i = 0; i < 8; ++i) notes.push_back({i * 0.5, 0.45, tune[i], 0.7, I::Marimba});
    for (int i = 0; i < 4; ++i) notes.push_back({i * 1.0, 0.9, i < 2 ? 48 : 53, 0.4, I::Bass});
    return sfx::layered({{sfx::jingle(s, notes, 180, 2.2)}, {sfx::yay(s), 1.3, 0.7}}, 0.8, 0.2);
}

const SoundRecipes sounds("Jumping", __FILE__, {
    {"dino-fall-in-water", intoTheClouds},
    {"dino-go-back-from-water", backUp},
    {"JumpA1", hopOne},
    {"JumpA2", hopTwo},
    {"happy", happy},
});

}  // namespace
}  // namespace assetgen
