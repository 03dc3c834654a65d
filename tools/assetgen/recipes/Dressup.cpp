// The older dress-up game: a big and a small dinosaur standing front-on, each drawn in the
// units its slot table uses so that every piece sits where it belongs (the cap on the head, the
// T-shirt on the tummy, the juice in the left hand, the shoes on the feet, the skateboard under
// them, the balloon's string by the shoulder); the six pieces, each the same drawing in both
// sizes; the strip they come in on; a bedroom background; and the game's sounds.
#include <string>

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

// A dinosaur's parts in the units of its slot table (its frame shown at globalScale 1.25).
struct Body {
    double w, h;
    double headX, headY, headR;
    double bodyX, bodyY, bodyRx, bodyRy;
    double legL, legR, legTop, legBottom, legW;
    double handX, handY;  // the left hand, which holds the juice
    Color colour;
};
const Body kBig{220, 300, 108, 56, 50, 108, 165, 70, 80, 53, 143, 215, 286, 44, 30, 122, p::green};
const Body kSmall{170, 235, 93, 40, 38, 88, 128, 56, 62, 48, 117, 168, 222, 36, 24, 92, p::teal};

void dinosaur(Canvas& c, const Body& b) {
    cairo_t* cr = c.cr();
    Space s(c.box(), b.w, b.h);
    const Color skin = b.colour, belly = b.colour.lighter(0.55), dark = b.colour.darker(0.15);
    paint(cr, smoothClosed(s, {{b.bodyX + b.bodyRx * 0.6, b.bodyY + b.bodyRy * 0.4},
                               {b.w - 4, b.legBottom - 10},
                               {b.bodyX + b.bodyRx * 0.5, b.bodyY + b.bodyRy * 0.85}}),
          soft(dark, s));  // the tail, peeking out on the right
    for (double x : {b.legL, b.legR})
        paint(cr, boxAt(s, x - b.legW / 2, b.legTop, b.legW, b.legBottom - b.legTop, b.legW * 0.4), soft(dark, s));
    paint(cr, ellipseAt(s, b.bodyX, b.bodyY, b.bodyRx, b.bodyRy), soft(skin, s));
    fill(cr, ellipseAt(s, b.bodyX, b.bodyY + b.bodyRy * 0.15, b.bodyRx * 0.6, b.bodyRy * 0.7), belly);
    // The arms: the left one held out to the juice, the right one resting.
    line(cr, s, {{b.bodyX - b.bodyRx * 0.8, b.bodyY - b.bodyRy * 0.35}, {b.handX, b.handY}}, dark, b.legW * 0.5);
    fill(cr, circleAt(s, b.handX, b.handY, b.legW * 0.3), dark);
    line(cr, s, {{b.bodyX + b.bodyRx * 0.8, b.bodyY - b.bodyRy * 0.3}, {b.bodyX + b.bodyRx * 1.05, b.bodyY + b.bodyRy * 0.1}},
         dark, b.legW * 0.5);
    paint(cr, circleAt(s, b.headX, b.headY, b.headR), soft(skin, s));
    fill(cr, ellipseAt(s, b.headX, b.headY + b.headR * 0.45, b.headR * 0.6, b.headR * 0.35), belly);
    eye(cr, s, b.headX - b.headR * 0.35, b.headY - b.headR * 0.1, b.headR * 0.2, p::ink);
    eye(cr, s, b.headX + b.headR * 0.35, b.headY - b.headR * 0.1, b.headR * 0.2, p::ink);
    arc(cr, s, b.headX, b.headY + b.headR * 0.3, b.headR * 0.3, 20, 160, p::ink, b.headR * 0.06);
    for (double dx : {-0.62, 0.62}) fill(cr, circleAt(s, b.headX + b.headR * dx, b.headY + b.headR * 0.25, b.headR * 0.12), p::pink.alpha(0.6));
}

void bigDino(Canvas& c) { dinosaur(c, kBig); }
void smallDino(Canvas& c) { dinosaur(c, kSmall); }

// The pieces, each in the units of the big piece's frame at globalScale (the small frame is
// the same drawing, smaller).
void balloon(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 80, 120);
    line(cr, s, {{46, 72}, {36, 90}, {26, 104}, {8, 118}}, p::slate, 1.6);
    paint(cr, ellipseAt(s, 48, 38, 28, 34), soft(p::red, s));
    paint(cr, polygon(s, {{44, 74}, {52, 74}, {48, 68}}), soft(p::red.darker(0.2), s));
    fill(cr, ellipseAt(s, 38, 24, 7, 10), p::white.alpha(0.5));
}

void cap(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 100, 50);
    paint(cr, boxAt(s, 52, 36, 46, 11, 5), soft(p::blue.darker(0.15), s));  // the peak
    paint(cr, smoothClosed(s, {{10, 44}, {14, 18}, {40, 6}, {66, 10}, {84, 26}, {86, 44}}), soft(p::blue, s));
    fill(cr, circleAt(s, 44, 7, 5), p::yellow);
    fill(cr, boxAt(s, 14, 36, 72, 6, 3), p::yellow.alpha(0.9));
}

void juice(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 35, 55);
    line(cr, s, {{22, 16}, {26, 2}}, p::pink, 3);
    paint(cr, boxAt(s, 4, 14, 27, 39, 4), soft(p::orange, s));
    fill(cr, circleAt(s, 17.5, 34, 7), p::yellow);
    fill(cr, ellipseAt(s, 17.5, 32, 3, 2), p::green);
}

void tshirt(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 125, 95);
    paint(cr, polygon(s, {{36, 4}, {50, 10}, {75, 10}, {89, 4}, {122, 26}, {108, 44}, {96, 36}, {96, 92}, {29, 92}, {29, 36},
                          {17, 44}, {3, 26}}),
          soft(p::yellow, s));
    paint(cr, star(s.X(62.5), s.Y(54), s.S(16), s.S(7)), Look(p::orange).noShadow());
}

void shoes(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 160, 40);
    for (double x : {0.0, 90.0}) {
        paint(cr, smoothClosed(s, {{x + 4, 36}, {x + 8, 10}, {x + 30, 4}, {x + 46, 16}, {x + 68, 24}, {x + 68, 36}}), soft(p::red, s));
        fill(cr, boxAt(s, x + 4, 32, 64, 6, 3), p::white);
        line(cr, s, {{x + 26, 12}, {x + 38, 18}}, p::white, 2);
    }
}

void skateboard(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 200, 40);
    paint(cr, boxAt(s, 2, 6, 196, 14, 7), soft(p::purple, s));
    for (double x : {34.0, 166.0}) paint(cr, circleAt(s, x, 29, 9), soft(p::slate, s));
}

// The strip the clothes come in on: a soft rug.
void bottom(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    paint(cr, roundedRect(insetForPaint(b), 24), Look(Color::hex(0xFFD6E8)).lineColor(p::rose));
    for (int i = 0; i < 7; ++i) fill(cr, circle(b.x + b.w * (i + 0.5) / 7, b.y + b.h * 0.82, 4), p::white.alpha(0.8));
}

// A bedroom: a striped wall with a window, and a wooden floor.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    fill(cr, roundedRect(b, 0), Color::hex(0xFFF1DA));
    for (int i = 0; i < 12; ++i)
        fill(cr, roundedRect({b.x + b.w * i / 12.0, b.y, b.w / 24.0, b.h * 0.7}, 0), Color::hex(0xFFE3C2).alpha(0.8));
    const Box window{b.x + b.w * 0.62, b.y + b.h * 0.08, b.w * 0.3, b.h * 0.18};
    paint(cr, roundedRect(window, 10), Look(p::sky).lineColor(p::brown));
    fill(cr, roundedRect({window.cx() - 3, window.y, 6, window.h}, 0), p::brown.lighter(0.2));
    fill(cr, roundedRect({b.x, b.y + b.h * 0.7, b.w, b.h * 0.3}, 0), Color::hex(0xDDA36B));
    for (int i = 0; i < 6; ++i) fill(cr, roundedRect({b.x, b.y + b.h * (0.74 + 0.045 * i), b.w, 2}, 0), Color::hex(0xC58A55));
}

const PictureRecipes pictures("Dressup", __FILE__, {
    {"big-dino", bigDino},
    {"small-dino", smallDino},
    {"big-balloon", balloon},
    {"small-balloon", balloon},
    {"big-cap", cap},
    {"small-cap", cap},
    {"big-juice", juice},
    {"small-juice", juice},
    {"big-tshirt", tshirt},
    {"small-tshirt", tshirt},
    {"big-shoes", shoes},
    {"small-shoes", shoes},
    {"big-skateboard", skateboard},
    {"small-skateboard", skateboard},
    {"bottom", bottom},
    {"background", background},
});

Audio appearing(SoundContext& s) { return layered({{whoosh(s, 0.4, 500, 2400), 0}, {chime(s, {79, 84}, 0.1, 0.4), 0.25}}); }
Audio rightPlaced(SoundContext& s) { return chime(s, {72, 76, 79, 84}, 0.07, 0.5); }
Audio wrongPlaced(SoundContext& s) { return boing(s, 380, 200, 0.3); }

const SoundRecipes sounds("Dressup", __FILE__, {
    {"appearing", appearing},
    {"right-placed", rightPlaced},
    {"wrong-placed", wrongPlaced},
});

}  // namespace
}  // namespace assetgen
