// The older game kit's pictures and sounds: the round dinosaurs (the bubble dinosaur of the
// panels, the memory dinosaurs, the land and sky dinosaurs of the shared sheet and the big
// land dinosaurs that carry shapes), the nine foods, the cloud puff, the balloons, the smiley
// with its rays, the glitter flake, the spray star, the hint hand, and the smiley's, the
// applause's and the shared pick-up and counting sounds.
#include <cmath>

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
constexpr double kPi = 3.14159265358979323846;

// The number at the end of a name ("dino-land-5" -> 5, "food3" -> 3); 1 when there is none.
int numberIn(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i < name.size() ? std::stoi(name.substr(i)) : 1;
}

const Color& dinoColour(int k) {
    static const Color colours[] = {p::green, p::purple, p::orange, p::blue, p::teal, p::pink, p::lime, p::gold};
    return colours[(k - 1 + 8) % 8];
}

// A round, friendly dinosaur side-on in a 100 x 80 design space, facing right: a plump body,
// a big head, a curling tail, four stubby legs, back plates and a smile.
void landDino(cairo_t* cr, Box box, const Color& c, bool mirror = false) {
    Space s(box, 100, 80, mirror);
    const Color belly = c.lighter(0.55), plates = c.darker(0.25);
    for (double x : {30.0, 42.0, 54.0})
        paint(cr, polygon(s, {{x - 6, 34}, {x, 20}, {x + 6, 34}}), soft(plates, s));
    paint(cr, smoothClosed(s, {{4, 44}, {18, 50}, {30, 40}, {30, 58}, {16, 56}}), soft(c, s));  // tail
    for (double x : {26.0, 38.0, 54.0, 66.0}) paint(cr, boxAt(s, x - 5, 56, 10, 18, 4), soft(c.darker(0.1), s));
    paint(cr, ellipseAt(s, 46, 48, 26, 17), soft(c, s));
    fill(cr, ellipseAt(s, 50, 54, 17, 9), belly);
    paint(cr, circleAt(s, 76, 30, 17), soft(c, s));
    fill(cr, ellipseAt(s, 84, 36, 8, 5), belly);
    eye(cr, s, 79, 25, 5.5, p::ink);
    arc(cr, s, 83, 35, 6, 20, 140, p::ink, 1.6);
    fill(cr, circleAt(s, 70, 36, 2.8), p::pink.alpha(0.6));
}

// A sky dinosaur, front-on with its wings spread, in a 100 x 80 design space.
void skyDino(cairo_t* cr, Box box, const Color& c) {
    Space s(box, 100, 80);
    const Color wing = c.lighter(0.3);
    paint(cr, polygon(s, {{44, 40}, {4, 22}, {12, 44}, {24, 38}, {30, 52}}), soft(wing, s));
    paint(cr, polygon(s, {{56, 40}, {96, 22}, {88, 44}, {76, 38}, {70, 52}}), soft(wing, s));
    paint(cr, ellipseAt(s, 50, 50, 14, 18), soft(c, s));
    fill(cr, ellipseAt(s, 50, 54, 8, 11), c.lighter(0.55));
    paint(cr, polygon(s, {{44, 16}, {50, 4}, {56, 16}}), soft(c.darker(0.25), s));  // crest
    paint(cr, circleAt(s, 50, 26, 13), soft(c, s));
    eye(cr, s, 45, 24, 4.5, p::ink);
    eye(cr, s, 55, 24, 4.5, p::ink);
    paint(cr, polygon(s, {{45, 31}, {55, 31}, {50, 38}}), soft(p::gold, s));  // beak
}

// The bubble dinosaur that peeks over the panels: a round head and shoulders inside a bubble.
void bubbleDino(Canvas& c) {
    Box b = insetForPaint(c.box());
    Space s(b, 86, 94);
    paint(c.cr(), ellipseAt(s, 43, 52, 40, 40), Look(p::sky.alpha(0.35)).lineColor(p::blue).noShadow());
    paint(c.cr(), ellipseAt(s, 43, 74, 26, 16), soft(p::green, s));
    paint(c.cr(), circleAt(s, 43, 46, 22), soft(p::green, s));
    for (double x : {33.0, 43.0, 53.0}) paint(c.cr(), polygon(s, {{x - 5, 27}, {x, 16}, {x + 5, 27}}), soft(p::green.darker(0.25), s));
    paint(c.cr(), circleAt(s, 43, 46, 22), soft(p::green, s));
    fill(c.cr(), ellipseAt(s, 43, 55, 13, 7), p::green.lighter(0.55));
    eye(c.cr(), s, 35, 42, 6, p::ink);
    eye(c.cr(), s, 51, 42, 6, p::ink);
    arc(c.cr(), s, 43, 52, 7, 20, 160, p::ink, 1.8);
    sparkle(c.cr(), s.X(22), s.Y(26), s.S(6), p::white);
}

void memoryDino(Canvas& c) {
    const int k = numberIn(c.name());
    Box b = insetForPaint(c.box());
    Space s(b, 74, 80);
    const Color& col = dinoColour(k);
    paint(c.cr(), ellipseAt(s, 37, 60, 26, 18), soft(col, s));
    paint(c.cr(), circleAt(s, 37, 32, 22), soft(col, s));
    fill(c.cr(), ellipseAt(s, 37, 42, 12, 7), col.lighter(0.55));
    eye(c.cr(), s, 29, 28, 6, p::ink);
    eye(c.cr(), s, 45, 28, 6, p::ink);
    arc(c.cr(), s, 37, 38, 6, 20, 160, p::ink, 1.6);
    // each one of the eight wears its own little mark on its head
    const double cx = s.X(37), cy = s.Y(9);
    const Path marks[] = {star(cx, cy, s.S(7), s.S(3)), heart(Box::around(cx, cy, s.S(12), s.S(11))),
                          circle(cx, cy, s.S(5)), drop(Box::around(cx, cy, s.S(9), s.S(12))),
                          leaf(Box::around(cx, cy, s.S(9), s.S(13))), star(cx, cy, s.S(7), s.S(4), 4),
                          polygon({{cx - s.S(6), cy + s.S(5)}, {cx, cy - s.S(6)}, {cx + s.S(6), cy + s.S(5)}}),
                          roundedRect(Box::around(cx, cy, s.S(10), s.S(10)), s.S(2))};
    paint(c.cr(), marks[(k - 1 + 8) % 8], Look(p::rainbow[(k - 1) % 6]).noShadow());
}

void sheetLandDino(Canvas& c) { landDino(c.cr(), insetForPaint(c.box()), dinoColour(numberIn(c.name()))); }
void sheetSkyDino(Canvas& c) { skyDino(c.cr(), insetForPaint(c.box()), dinoColour(numberIn(c.name()) + 3)); }
// The big dinosaurs that carry a shape on their backs; they walk in from the right, so they face left.
void shapesDino(Canvas& c) { landDino(c.cr(), insetForPaint(c.box()), dinoColour(numberIn(c.name())), true); }

// --- the nine foods -------------------------------------------------------------------------------

void food(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box()).square();
    switch (numberIn(c.name())) {
        case 1: fruit(cr, Fruit::Apple, b); break;
        case 2: fruit(cr, Fruit::Banana, b); break;
        case 3: fruit(cr, Fruit::Orange, b); break;
        case 4: fruit(cr, Fruit::Watermelon, b); break;
        case 5: fruit(cr, Fruit::Strawberry, b); break;
        case 6: fruit(cr, Fruit::Pear, b); break;
        case 7: {  // a carrot
            paint(cr, polygon({{b.x + b.w * 0.3, b.y + b.h * 0.3}, {b.x + b.w * 0.7, b.y + b.h * 0.3}, {b.cx(), b.bottom()}}), p::orange);
            for (double dx : {-0.1, 0.0, 0.1})
                paint(cr, leaf(Box::around(b.cx() + b.w * dx, b.y + b.h * 0.17, b.w * 0.12, b.h * 0.3)), p::green);
            break;
        }
        case 8: {  // a leaf of salad
            paint(cr, leaf(b.inset(b.w * 0.12, b.h * 0.02)), p::lime);
            stroke(cr, polygon({{b.cx(), b.y + b.h * 0.15}, {b.cx(), b.bottom() - b.h * 0.05}}), p::green.darker(0.2), b.w * 0.03);
            break;
        }
        default: fruit(cr, Fruit::Cherry, b); break;
    }
}

// --- effects and small pictures -----------------------------------------------------------------

void cloudPuff(Canvas& c) { fluffyCloud(c.cr(), c.box()); }

void balloon(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    const Color& col = p::rainbow[(numberIn(c.name()) - 1) % 6];
    Box body = b.sub(0.05, 0, 0.9, 0.78);
    stroke(cr, [&](cairo_t* x) {
        cairo_move_to(x, b.cx(), body.bottom());
        cairo_curve_to(x, b.cx() - b.w * 0.1, body.bottom() + b.h * 0.08, b.cx() + b.w * 0.1, b.bottom() - b.h * 0.08, b.cx(), b.bottom());
    }, p::slate, std::max(0.6, b.w * 0.02));
    paint(cr, polygon({{b.cx() - b.w * 0.06, body.bottom() + b.h * 0.03}, {b.cx() + b.w * 0.06, body.bottom() + b.h * 0.03},
                       {b.cx(), body.bottom() - b.h * 0.02}}), col.darker(0.15));
    paint(cr, ellipse(body), col);
    fill(cr, ellipse(Box::around(body.x + body.w * 0.32, body.y + body.h * 0.28, body.w * 0.16, body.h * 0.22)), p::white.alpha(0.6));
}

// The rays behind the smiley: soft golden beams all round, fading toward the rim.
void rays(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    const double r = b.minSide() / 2;
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(b.cx(), b.cy(), r * 0.05, b.cx(), b.cy(), r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.85, 0.35, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
    const int beams = 16;
    for (int i = 0; i < beams; ++i) {
        const double a = i * 2 * kPi / beams, w = kPi / beams * 0.55;
        cairo_move_to(cr, b.cx(), b.cy());
        cairo_line_to(cr, b.cx() + r * std::cos(a - w), b.cy() + r * std::sin(a - w));
        cairo_line_to(cr, b.cx() + r * std::cos(a + w), b.cy() + r * std::sin(a + w));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void smiley(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box()).square();
    Space s(b, 100, 100);
    paint(cr, circleAt(s, 50, 50, 48), soft(p::yellow, s, 3));
    eye(cr, s, 34, 38, 9, p::ink);
    eye(cr, s, 66, 38, 9, p::ink);
    fill(cr, circleAt(s, 22, 60, 7), p::pink.alpha(0.55));
    fill(cr, circleAt(s, 78, 60, 7), p::pink.alpha(0.55));
    arc(cr, s, 50, 54, 24, 20, 160, p::ink, 5);
}

void glitterFlake(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.w / 2, p::white.alpha(0.7));
    sparkle(c.cr(), b.cx(), b.cy(), b.w * 0.45, p::white);
}

void sprayStar(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.w / 2, p::white.alpha(0.7));
    paint(c.cr(), star(b.cx(), b.cy(), b.w * 0.42, b.w * 0.2), Look(p::white).lineColor(Color::hex(0xFFE9A8)).width(std::max(0.5, b.w * 0.04)).noShadow());
}

void hintHand(Canvas& c) { pointingHand(c.cr(), insetForPaint(c.box())); }

const PictureRecipes legacy("Legacy", __FILE__, {
    {"bubble-proxy", bubbleDino},
    {"d*", memoryDino},
    {"dino-land-*", shapesDino},
    {"cloud", cloudPuff},
    {"baloon*", balloon},
    {"rays", rays},
    {"smiley", smiley},
    {"glitter", glitterFlake},
    {"star", sprayStar},
    {"hand-gesture-click", hintHand},
});

const PictureRecipes dinosSheet("Dinos", __FILE__, {
    {"dino-land-*", sheetLandDino},
    {"dino-sky-*", sheetSkyDino},
});

const PictureRecipes foodSheet("Food", __FILE__, {{"food*", food}});

// --- sounds ---------------------------------------------------------------------------------------

// "smiley": a bright rising chime with a little giggle of pops.
Audio smileySound(SoundContext& s) {
    return layered({{chime(s, {72, 76, 79, 84}, 0.09, 0.6), 0}, {pop(s, 900), 0.42}, {pop(s, 1100), 0.52}});
}

Audio applauseSound(SoundContext& s) { return applause(s, 2.2); }
Audio pickUp(SoundContext& s) { return boing(s, 380, 760, 0.18); }

// "1" to "6": the counting voice's six notes, one a number, climbing the scale.
Audio countNote(SoundContext& s) {
    static const int notes[] = {60, 62, 64, 65, 67, 69};
    return chime(s, {notes[(numberIn(s.name) - 1 + 6) % 6]}, 0.1, 0.45);
}

const SoundRecipes legacySounds("Legacy", __FILE__, {
    {"smiley", smileySound},
    {"aplause", applauseSound},
    {"pick-up", pickUp},
    {"*", countNote},
});

}  // namespace
}  // namespace assetgen
