// The falling-food game (Assets/Images/Games/falling-objects): the walking dinosaur's body in
// five poses and its head, drawn to line up where the game joins them (the head's top-left corner
// 30 units right of the feet's middle, level with the body's top), the rock, grass tufts, the
// dashed guide line, the meadow behind, and the steps, falls, munches and the rock's knock.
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

const Color kSkin = p::purple.lighter(0.1), kBelly = p::lavender.lighter(0.4), kPlates = p::gold;

// The legs' swing of each pose ("walk-a" and "walk-b" stand).
double legSwing(const std::string& name) {
    switch (name.back()) {
        case 'c': return 10;
        case 'd': return 0;
        case 'e': return -10;
        default: return 0;
    }
}

// The body facing right, 130 x 110: tail to the left, the neck rising on the right to where
// the head sits.
void body(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 130, 110);
    const double swing = legSwing(c.name());
    for (auto [x, d] : {std::pair{38.0, 1.0}, {82.0, -1.0}})
        paint(cr, boxAt(s, x - 9 + d * swing * 0.6, 76, 18, 30, 7), soft(kSkin.darker(0.15), s));
    paint(cr, smoothClosed(s, {{4, 50}, {30, 52}, {40, 70}, {20, 72}}), soft(kSkin, s));  // tail
    for (double x : {44.0, 60.0, 76.0}) paint(cr, polygon(s, {{x - 7, 44}, {x, 30}, {x + 7, 44}}), soft(kPlates, s));
    paint(cr, smoothClosed(s, {{96, 20}, {122, 20}, {118, 70}, {96, 70}}), soft(kSkin, s));  // neck
    paint(cr, ellipseAt(s, 64, 66, 40, 26), soft(kSkin, s));
    fill(cr, ellipseAt(s, 68, 74, 26, 14), kBelly);
    for (auto [x, d] : {std::pair{50.0, -1.0}, {92.0, 1.0}})
        paint(cr, boxAt(s, x - 8 + d * swing * 0.6, 80, 16, 26, 7), soft(kSkin, s));
}

// The head looking up, its mouth wide open on top to catch.
void head(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 100, 85);
    paint(cr, ellipseAt(s, 50, 50, 44, 32), soft(kSkin, s));
    paint(cr, ellipseAt(s, 58, 26, 30, 16), Look(Color::hex(0x8A2A4A)).lineColor(p::ink).noShadow());
    fill(cr, ellipseAt(s, 58, 32, 16, 7), p::pink);
    eye(cr, s, 28, 50, 7, p::ink);
    eye(cr, s, 50, 56, 7, p::ink);
    fill(cr, ellipseAt(s, 76, 60, 8, 5), p::pink.alpha(0.6));
}

void rock(Canvas& c) {
    Space s(c.box(), 70, 60);
    paint(c.cr(), smoothClosed(s, {{8, 40}, {16, 14}, {40, 6}, {62, 18}, {64, 44}, {40, 54}, {18, 52}}), soft(p::grey.darker(0.15), s));
    fill(c.cr(), ellipseAt(s, 30, 22, 9, 5), p::white.alpha(0.5));
    for (auto [x, y] : {std::pair{44.0, 34.0}, {24.0, 40.0}}) fill(c.cr(), circleAt(s, x, y, 3), p::slate.alpha(0.5));
}

void grassTuft(Canvas& c) {
    Space s(c.box(), 60, 30);
    Random& r = c.random();
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 10 + r.uniform(-2, 2);
        paint(c.cr(), polygon(s, {{x - 5, 28}, {x + r.uniform(-6, 6), 4 + r.uniform(0, 8)}, {x + 5, 28}}), Look(p::green.darker(0.1 * (i % 2))).noShadow());
    }
}

// One dash of the guide line, repeated down the screen.
void dashed(Canvas& c) {
    Box b = c.box();
    fill(c.cr(), roundedRect(Box{b.x + b.w * 0.25, b.y + b.h * 0.1, b.w * 0.5, b.h * 0.5}, b.w * 0.25), p::white);
}

// A meadow under a clear sky, open above for the falling food, with the grass the dinosaur walks on.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    sunnySky(cr, b, r, SunnySky{.clouds = 4, .cloudsBottom = 0.45});
    hill(cr, b, b.h * 0.7, 1.4, 0.8, p::green.lighter(0.3));
    tree(cr, Box::around(b.x + b.w * 0.12, b.y + b.h * 0.68, b.w * 0.2, b.h * 0.18));
    tree(cr, Box::around(b.x + b.w * 0.86, b.y + b.h * 0.7, b.w * 0.16, b.h * 0.15));
    grass(cr, b.sub(0, 0.8, 1, 0.2), p::green, r, 10);
}

const PictureRecipes pictures("Falling", __FILE__, {
    {"dino-head", head},
    {"falling-rock", rock},
    {"grass*", grassTuft},
    {"walk-*", body},
    {"background", background},
    {"dashed", dashed},
});

// --- sounds -------------------------------------------------------------------------------------

Audio rockHitting(SoundContext& s) { return sfx::layered({{sfx::thud(s, 120, 0.3)}, {sfx::crunch(s, 0.1, 2600, 4), 0.01, 0.4}}); }
Audio rockFalling(SoundContext& s) { return sfx::slide(s, 700, 250, 0.4); }
Audio fruitFalling(SoundContext& s) { return sfx::slide(s, 1200, 600, 0.3); }
Audio fruitEating(SoundContext& s) { return sfx::layered({{sfx::crunch(s, 0.15, 1800, 6)}, {sfx::chime(s, {79, 84}, 0.08, 0.3), 0.1, 0.4}}); }
Audio dinoStep(SoundContext& s) { return sfx::thud(s, 90, 0.12); }

const SoundRecipes sounds("Falling", __FILE__, {
    {"rock-hitting", rockHitting},
    {"rock-falling", rockFalling},
    {"fruit-falling", fruitFalling},
    {"fruit-eating", fruitEating},
    {"dino-step", dinoStep},
});

}  // namespace
}  // namespace assetgen
