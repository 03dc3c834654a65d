// The ball-throw game: three balls, six friendly dinosaurs standing front-on (head, pear-shaped
// body, little arms, feet, a crest), the near and far rocky ledges, a plain sky, and the host's
// four effects (the ball bouncing in, the throw's whoosh, the bonk of a strike, a dinosaur's hop).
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

int numberIn(const std::string& name) { return name.empty() ? 1 : name.back() - '0'; }

void ball(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = insetForPaint(c.box()).square();
    const double cx = b.cx(), cy = b.cy(), r = b.w / 2;
    const int k = numberIn(c.name());
    if (k == 1) {
        // A beach ball: six coloured slices.
        const Color slices[] = {p::red, p::white, p::blue, p::yellow, p::white, p::green};
        for (int i = 0; i < 6; ++i) {
            const double a0 = i * M_PI / 3, a1 = a0 + M_PI / 3;
            fill(cr, [=](cairo_t* cr2) { cairo_move_to(cr2, cx, cy); cairo_arc(cr2, cx, cy, r, a0, a1); cairo_close_path(cr2); }, slices[i]);
        }
        stroke(cr, circle(cx, cy, r), p::slate, r * 0.08);
    } else {
        paint(cr, circle(cx, cy, r), Look(k == 2 ? p::red : p::blue));
        stroke(cr, [=](cairo_t* cr2) { cairo_arc(cr2, cx, cy, r * 0.7, M_PI * 0.1, M_PI * 0.9); }, p::white.alpha(0.8), r * 0.12);
    }
    fill(cr, circle(cx - r * 0.35, cy - r * 0.4, r * 0.16), p::white.alpha(0.7));
}

// A dinosaur front-on in a 90 x 100 design space, standing on the bottom edge.
void dino(Canvas& c) {
    cairo_t* cr = c.cr();
    const int k = numberIn(c.name());
    const Color colours[] = {p::green, p::purple, p::orange, p::blue, p::pink, p::teal};
    const Color col = colours[(k - 1) % 6], belly = col.lighter(0.5), crest = col.darker(0.25);
    const bool plump = k % 2 == 0;
    Space s(c.box(), 90, 100);
    for (double x : {38.0, 45.0, 52.0}) paint(cr, polygon(s, {{x - 5, 14}, {x, 4}, {x + 5, 14}}), soft(crest, s));
    const double bw = plump ? 40 : 35;
    paint(cr, ellipseAt(s, 45, 66, bw, 30), soft(col, s));  // body
    fill(cr, ellipseAt(s, 45, 70, bw * 0.6, 20), belly);
    for (double x : {28.0, 62.0}) paint(cr, ellipseAt(s, x, 95, 11, 5), soft(col.darker(0.1), s));  // feet
    paint(cr, ellipseAt(s, 9, 58, 7, 11), soft(col, s));   // arms
    paint(cr, ellipseAt(s, 81, 58, 7, 11), soft(col, s));
    paint(cr, ellipseAt(s, 45, 30, 24, 20), soft(col, s));  // head
    eye(cr, s, 37, 26, 5, p::ink);
    eye(cr, s, 53, 26, 5, p::ink);
    arc(cr, s, 45, 34, 8, 20, 160, p::ink, 1.8);
    fill(cr, circleAt(s, 30, 36, 3.5), p::pink.alpha(0.6));
    fill(cr, circleAt(s, 60, 36, 3.5), p::pink.alpha(0.6));
}

// A rocky ledge as wide as the screen: a bumpy top edge of rounded boulders over a band of
// rock; the game draws dark earth beneath it.
void ledge(Canvas& c) {
    cairo_t* cr = c.cr();
    const Box b = c.box();
    const bool near = c.name() == "level1";
    const Color rock = near ? Color::hex(0xA0724A) : Color::hex(0x8A6A55);
    Random& r = c.random();
    const double lip = b.h * 0.22;
    fill(cr, [=](cairo_t* cr2) { cairo_rectangle(cr2, b.x, b.y + lip, b.w, b.h - lip); }, rock.darker(0.35));
    const int boulders = 9;
    for (int i = 0; i <= boulders; ++i) {
        const double w = b.w / boulders * r.uniform(1.1, 1.5), x = b.x + i * b.w / boulders;
        paint(cr, ellipse(Box::around(x, b.y + lip + b.h * 0.1, w, b.h * 0.42)), Look(rock).noShadow());
    }
    for (int i = 0; i < 18; ++i)
        fill(cr, ellipse(Box::around(b.x + r.uniform(0, b.w), b.y + r.uniform(b.h * 0.45, b.h * 0.95), 14, 6)), rock.darker(0.55).alpha(0.6));
    fill(cr, [=](cairo_t* cr2) { cairo_rectangle(cr2, b.x, b.bottom() - 6, b.w, 6); }, Color::hex(0x1A0704));
}

void sky(Canvas& c) {
    const Box b{0, 0, static_cast<double>(c.full().w), static_cast<double>(c.full().h)};
    skyGradient(c.cr(), b, Color::hex(0x7FD0FF), Color::hex(0xD8F2FF));
    fluffyCloud(c.cr(), Box{b.w * 0.08, b.h * 0.08, b.w * 0.3, b.h * 0.08}, 0.9);
    fluffyCloud(c.cr(), Box{b.w * 0.6, b.h * 0.16, b.w * 0.32, b.h * 0.08}, 0.85);
}

const PictureRecipes pictures("BallThrow", __FILE__, {
    {"ball*", ball},
    {"dino_*", dino},
    {"level*", ledge},
    {"background", sky},
});

Audio ballIn(SoundContext& s) { return layered({{boing(s, 300, 700, 0.25), 0}, {pop(s, 900), 0.2}}); }
Audio throwSound(SoundContext& s) { return whoosh(s, 0.4, 500, 2200); }
Audio hitSound(SoundContext& s) { return layered({{thud(s, 160, 0.25), 0}, {pop(s, 700), 0.02}, {chime(s, {84, 88}, 0.06, 0.3), 0.1}}); }
Audio dinoAppear(SoundContext& s) { return boing(s, 260, 520, 0.3); }

const SoundRecipes sounds("BallThrow", __FILE__, {
    {"ball-in", ballIn},
    {"throw", throwSound},
    {"hit", hitSound},
    {"dino-appear", dinoAppear},
});

}  // namespace
}  // namespace assetgen
