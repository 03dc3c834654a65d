// The single pictures of the app frame and the kit: the landing and menu backdrops, the
// landing unicorn and play button, the spinner, the text sheen, the emitter's heart and star
// and the tutorial hand.
#include <cmath>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;
constexpr double kPi = 3.14159265358979323846;

// The landing backdrop: a sunny sky with a rainbow, clouds and flowery hills. The 3:4 picture
// is shown as high as the screen, its sides cut off on narrow screens, so the interest stays
// in the middle third.
void landingBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    skyGradient(cr, b, Color::hex(0x7FD0FF), Color::hex(0xFFE3F1));
    sunRays(cr, b, b.cx(), b.y + b.h * 0.08, p::white.alpha(0.35), 16);
    glow(cr, b.cx(), b.y + b.h * 0.08, b.w * 0.3, p::white.alpha(0.7));
    rainbowArc(cr, b.cx(), b.y + b.h * 0.62, b.w * 0.46, b.w * 0.16);
    Random& r = c.random();
    for (int i = 0; i < 7; ++i) {
        double w = b.w * r.uniform(0.16, 0.28);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.1, 0.5), w, w * 0.55), r.uniform(0.8, 1));
    }
    hill(cr, b, b.h * 0.62, 1.2, 0.3, p::green.lighter(0.35));
    hill(cr, b, b.h * 0.7, 1.7, 2.1, p::green.lighter(0.15));
    hill(cr, b, b.h * 0.8, 1.1, 4.0, p::green);
    grass(cr, {b.x, b.y + b.h * 0.82, b.w, b.h * 0.12}, p::green, r, 14);
    tree(cr, {b.x + b.w * 0.06, b.y + b.h * 0.58, b.w * 0.1, b.h * 0.12});
    tree(cr, {b.x + b.w * 0.84, b.y + b.h * 0.6, b.w * 0.09, b.h * 0.11});
    for (int i = 0; i < 18; ++i)
        sparkle(cr, b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.05, 0.55), b.w * r.uniform(0.008, 0.016), p::white.alpha(0.9));
}

// The menu backdrop: calmer, so the cards stand out: a soft violet-to-pink sky with glowing
// dots, faint stars and low hills at the bottom.
void menuBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    skyGradient(cr, b, Color::hex(0x9C7BFF), Color::hex(0xFFB8DA));
    Random& r = c.random();
    bokeh(cr, b, r, 40, p::white);
    for (int i = 0; i < 24; ++i) {
        double x = b.x + b.w * r.uniform(0.03, 0.97), y = b.y + b.h * r.uniform(0.03, 0.8);
        Path s = star(x, y, b.w * r.uniform(0.008, 0.016), b.w * 0.005);
        fill(cr, s, p::white.alpha(r.uniform(0.35, 0.7)));
    }
    for (int i = 0; i < 4; ++i) {
        double w = b.w * r.uniform(0.2, 0.3);
        double x = (i + 0.5) / 4 + r.uniform(-0.06, 0.06), y = (i % 2 ? 0.58 : 0.72) + r.uniform(-0.03, 0.03);
        fluffyCloud(cr, Box::around(b.x + b.w * x, b.y + b.h * y, w, w * 0.5), 0.55);
    }
    hill(cr, b, b.h * 0.86, 1.3, 1.0, p::lavender.lighter(0.2));
    hill(cr, b, b.h * 0.92, 1.8, 3.0, p::pink.lighter(0.3));
}

void landingUnicorn(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    fill(cr, ellipse(Box::around(b.cx(), b.bottom() - b.h * 0.05, b.w * 0.7, b.h * 0.07)), p::ink.alpha(0.15));
    unicorn(cr, b.inset(b.w * 0.02), false, PonyColors::unicorn(), 1.6);
    Random& r = c.random();
    for (int i = 0; i < 6; ++i)
        sparkle(cr, b.x + b.w * r.uniform(0.05, 0.5), b.y + b.h * r.uniform(0.05, 0.45), b.w * r.uniform(0.02, 0.035), p::yellow.lighter(0.4));
}

void landingPlay(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Box ring = b.inset(b.w * 0.02);
    for (int i = 0; i < 10; ++i) {
        double a = i * 2 * kPi / 10 - kPi / 2, rr = ring.w * 0.44;
        Path s = star(ring.cx() + rr * std::cos(a), ring.cy() + rr * std::sin(a), ring.w * 0.05, ring.w * 0.024);
        paint(cr, s, Look(p::rainbow[i % 6].lighter(0.2)).width(std::max(0.8, b.w * 0.006)).noShadow());
    }
    roundButton(cr, b.inset(b.w * 0.1), p::green, Symbol::Play);
}

// The spinner: a ring of dots, one bright and the rest fading behind it, in rainbow colours.
void loading(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().square();
    const int dots = 10;
    for (int i = 0; i < dots; ++i) {
        double a = i * 2 * kPi / dots - kPi / 2, rr = b.w * 0.37;
        double k = 0.35 + 0.65 * i / (dots - 1);
        Path d = circle(b.cx() + rr * std::cos(a), b.cy() + rr * std::sin(a), b.w * (0.05 + 0.05 * k));
        paint(cr, d, Look(p::rainbow[i % 6].alpha(k)).width(std::max(0.6, b.w * 0.012)).noShadow());
    }
}

// The sheen laid over glossy text: white at the top fading out by the middle, with two
// diagonal streaks of light.
void gradientOverlay(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (auto [x, w] : {std::pair{0.25, 0.08}, {0.42, 0.04}}) {
        fill(cr, polygon({{b.x + b.w * x, b.y}, {b.x + b.w * (x + w), b.y}, {b.x + b.w * (x + w - 0.3), b.bottom()},
                          {b.x + b.w * (x - 0.3), b.bottom()}}),
             p::white.alpha(0.3));
    }
}

// The radial emitter's particles: it tints them at random and adds them, so they are pale.
void emitterHeart(Canvas& c) {
    paint(c.cr(), heart(insetForPaint(c.box()).fit(1.1, 1)), Look(Color::hex(0xFFE3EF)).lineColor(p::pink).shade(0.2));
}

void emitterStar(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.w / 2, p::white.alpha(0.8));
    paint(c.cr(), star(b.cx(), b.cy(), b.w * 0.4, b.w * 0.18), Look(p::white).lineColor(Color::hex(0xFFE9A8)).width(std::max(0.5, b.w * 0.05)).noShadow());
}

void hand(Canvas& c) { pointingHand(c.cr(), c.box()); }

const PictureRecipes landing("Landing", __FILE__, {
    {"background", landingBackground},
    {"landing-unicorn", landingUnicorn},
    {"landing-play", landingPlay},
});

const PictureRecipes menu("MainMenu", __FILE__, {{"background", menuBackground}});

const PictureRecipes kit("Kit", __FILE__, {
    {"loading", loading},
    {"gradient_overlay", gradientOverlay},
    {"heart", emitterHeart},
    {"star", emitterStar},
    {"hand", hand},
});

}  // namespace
}  // namespace assetgen
