// The fruit slicing (Assets/Images/Games/FruitNinja): nine fruits, each in the colour of its
// juice (an apple, a banana, a plum, blueberries, a lime, a strawberry, a dragon fruit, an
// orange, grapes), the hearts, a ninja unicorn with a toy sword, a bamboo-garden backdrop, the
// trail sparkle, the slash and juice stains (pale, since the game multiplies them with the
// juice colour), the half mask and the four effects.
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

void leafOn(cairo_t* cr, const Space& s, double x, double y, double len, double deg) {
    Saved keep(cr);
    cairo_translate(cr, s.X(x), s.Y(y));
    cairo_rotate(cr, deg * kPi / 180);
    paint(cr, leaf({-s.S(len * 0.3), -s.S(len), s.S(len * 0.6), s.S(len)}), soft(p::green, s, 1.6).noShadow());
}

// A lime: a round green citrus with dimpled skin.
void lime(cairo_t* cr, Box box) {
    Space s(box.square(), 100, 100);
    paint(cr, ellipseAt(s, 50, 56, 40, 37), soft(Color::hex(0x8ED10E), s, 2.4));
    for (auto [x, y] : {std::pair{36.0, 50.0}, {58.0, 44.0}, {50.0, 66.0}, {66.0, 62.0}, {32.0, 70.0}, {44.0, 36.0}})
        fill(cr, circleAt(s, x, y, 1.6), Color::hex(0x5E9A08).alpha(0.7));
    fill(cr, ellipseAt(s, 38, 38, 12, 7), p::white.alpha(0.45));
    leafOn(cr, s, 54, 20, 22, 35);
}

// A little heap of blueberries.
void blueberries(cairo_t* cr, Box box) {
    Space s(box.fit(71, 81), 71, 81);
    Color berry = Color::hex(0x1C8AD6);
    const double pts[][3] = {{20, 58, 16}, {50, 58, 16}, {35, 36, 16}, {36, 64, 15}, {24, 28, 12}, {52, 30, 13}};
    for (const auto& b : pts) {
        paint(cr, circleAt(s, b[0], b[1], b[2]), soft(berry, s, 1.8));
        paint(cr, star(s.X(b[0]), s.Y(b[1] - b[2] * 0.45), s.S(b[2] * 0.32), s.S(b[2] * 0.14), 5), flat(berry.darker(0.5), s, 0.8));
    }
    leafOn(cr, s, 40, 16, 18, 30);
}

// A dragon fruit: magenta with green-tipped scales.
void dragonFruit(cairo_t* cr, Box box) {
    Space s(box.fit(84, 91), 84, 91);
    Color skin = Color::hex(0xE0248F);
    Path body = ellipseAt(s, 42, 50, 36, 38);
    paint(cr, body, soft(skin, s, 2.2));
    for (auto [x, y, a] : {std::tuple{20.0, 40.0, -40.0}, {64.0, 40.0, 40.0}, {30.0, 66.0, -25.0}, {56.0, 66.0, 25.0}, {42.0, 30.0, 0.0},
                           {14.0, 60.0, -60.0}, {70.0, 60.0, 60.0}}) {
        Saved k(cr);
        cairo_translate(cr, s.X(x), s.Y(y));
        cairo_rotate(cr, a * kPi / 180);
        paint(cr, polygon(Space({-s.S(8), -s.S(14), s.S(16), s.S(16)}, 16, 16), {{0, 16}, {8, 0}, {16, 16}}),
              flat(p::lime, s, 1.2).lineColor(p::green.darker(0.4)));
    }
    paint(cr, polygon(s, {{30, 16}, {42, 0}, {54, 16}, {42, 22}}), soft(p::lime, s, 1.4));
}

void fruitFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(0.8);
    switch (c.name().back() - '0') {
        case 1: fruit(cr, Fruit::Apple, b); break;
        case 2: fruit(cr, Fruit::Banana, b); break;
        case 3: fruit(cr, Fruit::Plum, b); break;
        case 4: blueberries(cr, b); break;
        case 5: lime(cr, b); break;
        case 6: fruit(cr, Fruit::Strawberry, b); break;
        case 7: dragonFruit(cr, b); break;
        case 8: fruit(cr, Fruit::Orange, b); break;
        default: fruit(cr, Fruit::Grapes, b); break;
    }
}

void heartOn(Canvas& c) { fullHeart(c.cr(), insetForPaint(c.box()).fit(1.1, 1)); }
void heartOff(Canvas& c) { emptyHeart(c.cr(), insetForPaint(c.box()).fit(1.1, 1)); }

// The ninja unicorn: standing up on its hind legs, a red headband with flying tails, a
// wooden toy sword held up in one hoof.
void ninjaUnicorn(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 139, 239);
    PonyColors col = PonyColors::unicorn();
    Color edge = col.body.darker(0.45).mix(p::purple, 0.25);
    Look body = Look(col.body).width(outline(s)).lineColor(edge);
    // the sword behind the raised hoof
    {
        Saved k(cr);
        cairo_translate(cr, s.X(118), s.Y(112));
        cairo_rotate(cr, -0.35);
        Space w({-s.S(7), -s.S(100), s.S(14), s.S(110)}, 14, 110);
        paint(cr, boxAt(w, 3, 0, 8, 78, 4), soft(Color::hex(0xE8C48A), w, 1.4));
        paint(cr, boxAt(w, 0, 76, 14, 6, 3), soft(p::brown, w, 1.2));
        paint(cr, boxAt(w, 4, 82, 6, 24, 3), soft(p::red, w, 1.2));
    }
    uprightUnicorn(cr, c.box(), Mood::Happy, col);
    Space h(s.at(22.6, 0, 92.8, 102), 100, 110);  // the face's own space inside the bust
    paint(cr, boxAt(h, 18, 34, 64, 9, 4), soft(p::red, h, 1.6).noShadow());
    paint(cr, curves(h, {80, 37}, {{92, 34, 100, 40, 104, 52}, {98, 48, 92, 44, 84, 42}, {82, 40, 81, 38, 80, 37}}), soft(p::red, h, 1.4).noShadow());
    paint(cr, curves(h, {80, 40}, {{90, 44, 94, 54, 96, 64}, {90, 58, 86, 50, 80, 44}, {80, 42, 80, 41, 80, 40}}), soft(p::red.darker(0.1), h, 1.4).noShadow());
    // the front legs: one on the hip, one raised to the sword
    paint(cr, boxAt(s, 30, 130, 14, 34, 7), Look(body).noGloss());
    paint(cr, boxAt(s, 29, 156, 16, 12, 4), soft(col.hoof, s).noGloss());
    {
        Saved k(cr);
        cairo_translate(cr, s.X(98), s.Y(136));
        cairo_rotate(cr, 0.5);
        paint(cr, roundedRect({-s.S(7), -s.S(40), s.S(14), s.S(44)}, s.S(7)), Look(body).noGloss());
        paint(cr, roundedRect({-s.S(8), -s.S(46), s.S(16), s.S(12)}, s.S(4)), soft(col.hoof, s).noGloss());
    }
}

// --- pictures outside the sheet ----------------------------------------------------------------

// A bamboo garden at dusk: stalks at both sides, a blossom branch, paper lanterns and a wooden
// deck at the bottom; the middle stays open for the flying fruits. The sky is deep enough for
// the trail's sparkles, which the game adds to it (screen), and the slash, which it multiplies.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0x6A4FA0), Color::hex(0xE4A0BE));
    glow(cr, b.cx(), b.y + b.h * 0.45, b.w * 0.5, Color::hex(0xFFD7E6).alpha(0.35));
    hill(cr, b, b.h * 0.7, 0.8, 0.2, Color::hex(0xC9E8B5));
    auto bamboo = [&](double x, double w, double top) {
        Color stalk = Color::hex(0x7CC95A);
        paint(cr, roundedRect({x - w / 2, top, w, b.bottom() - top}, w * 0.3), Look(stalk).lineColor(stalk.darker(0.4)).noShadow());
        for (double y = top + b.h * 0.08; y < b.bottom(); y += b.h * 0.11)
            fill(cr, roundedRect({x - w * 0.6, y, w * 1.2, w * 0.25}, w * 0.12), stalk.darker(0.3));
        paint(cr, leaf({x, top + b.h * 0.2, w * 1.6, w * 3.2}), Look(p::green).noShadow());
    };
    for (auto [fx, fw, ft] : {std::tuple{0.03, 0.05, 0.05}, {0.1, 0.035, 0.2}, {0.9, 0.04, 0.1}, {0.97, 0.055, 0.0}})
        bamboo(b.x + b.w * fx, b.w * fw, b.y + b.h * ft);
    // a blossom branch from the top left
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, b.x, b.y + b.h * 0.08);
        cairo_curve_to(k, b.x + b.w * 0.2, b.y + b.h * 0.1, b.x + b.w * 0.3, b.y + b.h * 0.05, b.x + b.w * 0.45, b.y + b.h * 0.07);
    }, p::brown.darker(0.2), b.w * 0.012);
    for (int i = 0; i < 12; ++i)
        flower(cr, b.x + b.w * r.uniform(0.02, 0.45), b.y + b.h * r.uniform(0.04, 0.11), b.w * r.uniform(0.015, 0.025), Color::hex(0xFFB7D2));
    for (double fx : {0.3, 0.7}) {
        double x = b.x + b.w * fx, y = b.y + b.h * 0.16;
        stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x, b.y); cairo_line_to(k, x, y); }, p::slate, 1.5);
        paint(cr, ellipse(Box::around(x, y + b.w * 0.04, b.w * 0.07, b.w * 0.08)), Look(p::red.lighter(0.2)));
        glow(cr, x, y + b.w * 0.04, b.w * 0.06, p::yellow.alpha(0.5));
    }
    // the deck
    Box deck{b.x, b.y + b.h * 0.88, b.w, b.h * 0.12};
    skyGradient(cr, deck, Color::hex(0xD9A46A), Color::hex(0xB57A45));
    for (int i = 1; i < 10; ++i)
        stroke(cr, [&](cairo_t* k) { cairo_move_to(k, deck.x + deck.w * i / 10, deck.y); cairo_line_to(k, deck.x + deck.w * (i / 10.0 - 0.02), deck.bottom()); },
               p::brown.darker(0.2).alpha(0.5), 1.5);
    stroke(cr, [&](cairo_t* k) { cairo_move_to(k, deck.x, deck.y); cairo_line_to(k, deck.right(), deck.y); }, p::brown.darker(0.3), 2.5);
}

// The trail's sparkle, added to the screen: white with a warm glow.
void trailStar(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.w / 2, p::white.alpha(0.7));
    sparkle(c.cr(), b.cx(), b.cy(), b.w * 0.48, p::white);
    fill(c.cr(), circle(b.cx(), b.cy(), b.w * 0.1), p::yellow.lighter(0.5));
}

// The slash, multiplied over the fruit: a slim crescent of light lilac, darkest in the middle.
void slash(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Saved keep(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, b.cy());
    cairo_curve_to(cr, b.x + b.w * 0.3, b.y, b.x + b.w * 0.7, b.y, b.right(), b.cy());
    cairo_curve_to(cr, b.x + b.w * 0.7, b.y + b.h * 0.7, b.x + b.w * 0.3, b.y + b.h * 0.7, b.x, b.cy());
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(b.x, 0, b.right(), 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 0.6, 0.85, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.55, 0.35, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.6, 0.85, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A juice stain: pale so that the game's tint colours it; lighter drops on top.
void juiceStain(Canvas& c) {
    Box b = c.box().inset(c.box().w * 0.03);
    splat(c.cr(), b, c.random(), Color::hex(0xE8E8E8), false);
    Random& r = c.random();
    for (int i = 0; i < 4; ++i)
        fill(c.cr(), circle(b.x + b.w * r.uniform(0.35, 0.65), b.y + b.h * r.uniform(0.35, 0.65), b.w * r.uniform(0.03, 0.06)), p::white.alpha(0.7));
}

// The half mask: white above the middle, black below and in a border; the game turns it to
// show one side of the fruit and then the other.
void cutMask(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    fill(cr, [&](cairo_t* k) { cairo_rectangle(k, b.x, b.y, b.w, b.h); }, Color::hex(0x000000));
    double border = b.w * 0.015;
    fill(cr, [&](cairo_t* k) { cairo_rectangle(k, b.x + border, b.y + border, b.w - 2 * border, b.h / 2 - border); }, p::white);
}

const PictureRecipes pictures("FruitNinja", __FILE__, {
    {"f*", fruitFrame},
    {"live-on", heartOn},
    {"live-off", heartOff},
    {"unicorn", ninjaUnicorn},
    {"Background", background},
    {"star", trailStar},
    {"slice", slash},
    {"splash*", juiceStain},
    {"cutmask", cutMask},
});

// --- sounds ---------------------------------------------------------------------------------------

using namespace synth;

// A fruit tossed up: a rising whoosh.
Audio toss(SoundContext& s) { return sfx::whoosh(s, 0.32, 400, 2200); }

// A cut: a juicy splat with a crisp crunch.
Audio splatter(SoundContext& s) {
    return sfx::layered({{sfx::splash(s, 0.8)}, {sfx::crunch(s, 0.12, 2600, 5), 0, 0.6}}, 0.85);
}

// A fruit missed: a soft, sad falling "bwomp".
Audio miss(SoundContext& s) {
    return sfx::layered({{sfx::slide(s, 520, 200, 0.4)}, {sfx::thud(s, 110, 0.25), 0.35, 0.7}}, 0.75);
}

// The trail: a quick swish of the toy sword.
Audio swish(SoundContext& s) {
    Audio a = sfx::whoosh(s, 0.2, 1200, 4200);
    Oscillator o(s.rate);
    mixInto(a, render(0.3, [&](double t) { return o.sine(2700) * attackDecay(t, 0.002, 0.07); }, s.rate), 0.06, 0.15);
    return sfx::finish(a, 0.75);
}

const SoundRecipes sounds("FruitNinja", __FILE__, {
    {"throw", toss},
    {"splatter1", splatter},
    {"miss1", miss},
    {"blade4", swish},
});

}  // namespace
}  // namespace assetgen
