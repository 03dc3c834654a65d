// Tap the dinosaur: a sunny meadow with a pond, five mossy boulders, a round cartoon bomb with
// its fizzing fuse and its flash, a toothy spring trap open and sprung, and the game's sounds.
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
constexpr double kPi = 3.14159265358979323846;

// --- the meadow -------------------------------------------------------------------------------

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    SunnySky sky;
    sky.clouds = 4;
    sky.cloudsBottom = 0.2;
    sunnySky(cr, b, c.random(), sky);
    hill(cr, b, b.h * 0.24, 2, 0.3, Color::hex(0x8FD86B));
    hill(cr, b, b.h * 0.3, 3, 1.4, Color::hex(0x74C957));
    fill(cr, roundedRect(Box{b.x, b.y + b.h * 0.36, b.w, b.h * 0.64}, 0), Color::hex(0x6BBE4E));
    grass(cr, Box{b.x, b.y + b.h * 0.35, b.w, b.h * 0.05}, Color::hex(0x5AAE40), c.random(), 0);
    // small flowers dotted over the field, where no rock stands
    Random& r = c.random();
    for (int i = 0; i < 18; ++i)
        flower(cr, b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.4, 0.98), b.w * 0.012, p::rainbow[i % 6]);
}

// --- the rocks ----------------------------------------------------------------------------------

// A boulder: a lumpy rounded outline of its own (seeded by the name), lighter facets, a crack
// and a cap of moss, sitting on a soft shadow.
void rock(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Random& r = c.random();
    Space s(b, 100, 70);
    fill(cr, ellipseAt(s, 50, 63, 46, 6), p::ink.alpha(0.18));
    std::vector<std::pair<double, double>> points;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double a = kPi + i * kPi / (n - 1);  // the upper half, left to right
        const double k = r.uniform(0.85, 1.05);
        points.emplace_back(50 + std::cos(a) * 47 * k, 62 + std::sin(a) * 56 * k);
    }
    points.emplace_back(96, 64);
    points.emplace_back(4, 64);
    const Color stone = Color::hex(0x9A9AA8).mix(Color::hex(0xB09A86), r.uniform(0, 0.6));
    paint(cr, smoothClosed(s, points), soft(stone, s, 2.6));
    fill(cr, ellipseAt(s, 36, 30, 18, 10), stone.lighter(0.3));
    line(cr, s, {{62, 20}, {66, 32}, {60, 42}}, stone.darker(0.35), 1.8);
    paint(cr, smoothClosed(s, {{22, 18}, {40, 8}, {58, 10}, {70, 16}, {56, 20}, {36, 22}}), Look(p::green.lighter(0.1)).noShadow());
}

// --- the bomb and the trap ----------------------------------------------------------------------

void bomb(Canvas& c, bool lit) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Space s(b, 122, 100);
    paint(cr, boxAt(s, 58, 18, 18, 14, 3), soft(p::slate, s));
    paint(cr, circleAt(s, 58, 60, 36), soft(Color::hex(0x3A3450), s, 2.6));
    fill(cr, ellipseAt(s, 46, 46, 10, 7), p::white.alpha(0.45));
    line(cr, s, {{67, 18}, {74, 8}, {86, 10}}, p::sand.darker(0.2), 3);
    if (lit) {
        glow(cr, s.X(90), s.Y(10), s.S(14), p::yellow.alpha(0.8));
        sparkle(cr, s.X(90), s.Y(10), s.S(9), p::orange);
    }
}

void bombObject(Canvas& c) { bomb(c, true); }

// The bomb's flash: a bright starburst with a puff at its heart (it only startles).
void bombBoom(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    const double cx = b.cx(), cy = b.cy(), r = b.minSide() / 2;
    paint(cr, star(cx, cy, r, r * 0.6, 10), Look(p::orange).noShadow());
    paint(cr, star(cx, cy, r * 0.75, r * 0.45, 8, 20), Look(p::yellow).noShadow());
    fluffyCloud(cr, Box::around(cx, cy + r * 0.1, r * 1.1, r * 0.7));
}

// A spring trap seen from the front: two toothed jaws on a base plate, open or snapped shut.
void trap(Canvas& c, bool sprung) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Space s(b, 150, 100);
    paint(cr, boxAt(s, 10, 76, 130, 16, 6), soft(p::brown, s));
    const Color metal = Color::hex(0xB8BCCB);
    if (sprung) {
        paint(cr, boxAt(s, 30, 40, 90, 40, 18), soft(metal, s));
        for (int i = 0; i < 6; ++i) {
            const double x = 38 + i * 14;
            line(cr, s, {{x, 50}, {x + 7, 62}, {x + 14, 50}}, metal.darker(0.4), 2);
        }
        for (double x : {18.0, 132.0}) sparkle(cr, s.X(x), s.Y(30), s.S(8), p::yellow);
    } else {
        for (int side : {-1, 1}) {
            const double base = 75;
            std::vector<std::pair<double, double>> jaw;
            for (int i = 0; i <= 8; ++i) {
                const double a = kPi * i / 8;
                jaw.emplace_back(75 + side * (10 + 55 * std::sin(a) * 0.9), base - 62 * (1 - std::cos(a)) / 2);
            }
            paint(cr, smoothClosed(s, jaw), soft(metal, s));
            // teeth along the inner edge, pointing at the other jaw
            for (double y = 24; y <= 66; y += 10) {
                const double edge = 75 + side * 10;
                paint(cr, polygon(s, {{edge, y - 4}, {edge - side * 9, y}, {edge, y + 4}}), Look(p::white).noShadow());
            }
        }
        paint(cr, circleAt(s, 75, 74, 8), soft(p::gold, s));
    }
}

void trapObject(Canvas& c) { trap(c, false); }
void trapActive(Canvas& c) { trap(c, true); }

const PictureRecipes pictures("TapDino", __FILE__, {
    {"background", background},
    {"rock*", rock},
    {"bomb-object", bombObject},
    {"bomb-boom", bombBoom},
    {"trap-object", trapObject},
    {"trap-active", trapActive},
});

// --- sounds ---------------------------------------------------------------------------------------

using namespace sfx;

// The rocks spring up: five quick rising boings, one a rock.
Audio rocksAppearing(SoundContext& s) {
    return layered({{boing(s, 200, 420, 0.2), 0}, {boing(s, 230, 470, 0.2), 0.1}, {boing(s, 260, 520, 0.2), 0.2},
                    {boing(s, 290, 580, 0.2), 0.3}, {boing(s, 320, 640, 0.2), 0.4}});
}
// Something creeps out from behind a rock: a little peeking slide up.
Audio dinoAppearing(SoundContext& s) { return slide(s, 500, 900, 0.18); }
// Nobody tapped it: it slides back down, sulking a bit.
Audio goingBack(SoundContext& s) { return slide(s, 800, 380, 0.25); }
// A dinosaur tapped: a bonk and a happy sparkle.
Audio hittingDino(SoundContext& s) { return layered({{pop(s, 700), 0}, {chime(s, {84, 88}, 0.05, 0.25), 0.05}}); }
// The bomb: a soft cartoon boom with a whoosh, never scary.
Audio bombSound(SoundContext& s) { return layered({{thud(s, 90, 0.4), 0}, {whoosh(s, 0.45, 200, 1800), 0.02, 0.7}}); }
// The trap snaps shut: a metallic clack.
Audio trapSound(SoundContext& s) { return layered({{crunch(s, 0.12, 4000, 6), 0}, {pop(s, 1500), 0.02}}); }
// A cheery toot.
Audio horn(SoundContext& s) { return chime(s, {67, 72}, 0.12, 0.35); }
// A "ta-da" for showing off.
Audio show(SoundContext& s) { return chime(s, {72, 76, 79}, 0.08, 0.5); }

const SoundRecipes sounds("TapDino", __FILE__, {
    {"rocks-appearing", rocksAppearing},
    {"dino-appearing", dinoAppearing},
    {"unhit-dino-going-back", goingBack},
    {"hitting-dino", hittingDino},
    {"bomb", bombSound},
    {"trap", trapSound},
    {"horn", horn},
    {"show", show},
});

}  // namespace
}  // namespace assetgen
