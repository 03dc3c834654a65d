// The colour flip (Assets/Images/Games/Color): paint splashes drawn white so that the game's
// tint gives them their colour, two unicorn drawings each in a red and a blue coat, a paint-box
// backdrop and the seven effects (a paint splat, cheers and applause).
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

// White with a pale grey rim: the tint turns it into red or blue paint.
void splashFrame(Canvas& c) {
    Box b = c.box().inset(0.5);
    splat(c.cr(), b, c.random(), Color::hex(0xF6F6F6));
}

PonyColors coat(bool red) {
    PonyColors c = PonyColors::unicorn();
    if (red) {
        c.body = Color::hex(0xFF7A93);
        c.mane[0] = p::yellow;
        c.mane[1] = p::orange;
        c.mane[2] = Color::hex(0xFFD1DC);
        c.hoof = Color::hex(0xD8405E);
    } else {
        c.body = Color::hex(0x5AA9FF);
        c.mane[0] = p::sky.lighter(0.3);
        c.mane[1] = p::purple;
        c.mane[2] = p::teal;
        c.hoof = Color::hex(0x2E6FC4);
    }
    return c;
}

void unicornFrame(Canvas& c) {
    const std::string& n = c.name();
    bool red = n.back() == 'r';
    Box b = insetForPaint(c.box());
    if (n.compare(0, 8, "unicorn1") == 0)
        unicornBust(c.cr(), b, Mood::Smile, Hooves::Down, coat(red));
    else
        unicornBust(c.cr(), b, Mood::Happy, Hooves::Up, coat(red));
}

// A paint pot with a brush in it.
void paintPot(cairo_t* cr, Box box, const Color& paint_) {
    Space s(box, 100, 110);
    paint(cr, boxAt(s, 60, 4, 10, 60, 4), soft(p::brown, s).noGloss());
    paint(cr, boxAt(s, 55, 50, 20, 14, 4), soft(p::grey, s));
    paint(cr, curves(s, {56, 62}, {{56, 80, 74, 80, 74, 62}, {70, 62, 60, 62, 56, 62}}), soft(paint_, s));
    paint(cr, boxAt(s, 10, 52, 80, 56, 10), soft(p::snow, s));
    paint(cr, ellipseAt(s, 50, 54, 40, 9), flat(paint_, s));
    for (double x : {22.0, 44.0, 70.0}) paint(cr, boxAt(s, x - 4, 54, 8, 18 + x * 0.2, 4), flat(paint_, s, 1.2));
}

// A playroom wall of soft polka dots in the two colours, paint dripping from the top edge,
// a meadow and two paint pots at the bottom; the grid of unicorns fills the middle.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    Color red = Color::hex(0xFF5175), blue = Color::hex(0x0073CC);
    skyGradient(cr, b, Color::hex(0xFFF0F6), Color::hex(0xE6F2FF));
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 10; ++col) {
            double x = b.x + b.w * (col + (row % 2 ? 0.5 : 0)) / 9, y = b.y + b.h * row / 13;
            fill(cr, circle(x, y, b.w * 0.025), ((row + col) % 2 ? red : blue).alpha(0.08));
        }
    // drips along the top: red on the left half, blue on the right, each half one band of
    // paint (the drips turn the same way as the band, so they join it)
    for (int half = 0; half < 2; ++half) {
        Color k = half ? blue : red;
        double x0 = b.x + b.w * 0.5 * half, band = b.h * 0.03;
        Path paint_ = roundedRect({x0 - 4, b.y - 10, b.w * 0.5 + 8, band + 10}, 6);
        for (int i = 0; i < 8; ++i) {
            double x = x0 + b.w * (i + 0.5) / 16, len = b.h * r.uniform(0.04, 0.12), w = b.w * 0.022;
            paint_ = both(paint_, [=](cairo_t* d) {
                cairo_new_sub_path(d);
                cairo_move_to(d, x + w, b.y + band * 0.5);
                cairo_line_to(d, x + w * 0.7, b.y + len);
                cairo_arc(d, x, b.y + len, w * 0.7, 0, kPi);
                cairo_line_to(d, x - w, b.y + band * 0.5);
                cairo_close_path(d);
            });
        }
        paint(cr, paint_, Look(k).noShadow());
    }
    hill(cr, b, b.h * 0.86, 1.2, 0.5, p::green.lighter(0.3));
    hill(cr, b, b.h * 0.91, 1.6, 2.2, p::green);
    grass(cr, {b.x, b.y + b.h * 0.9, b.w, b.h * 0.06}, p::green, r, 12);
    paintPot(cr, Box::around(b.x + b.w * 0.2, b.y + b.h * 0.9, b.w * 0.13, b.w * 0.14), red);
    paintPot(cr, Box::around(b.x + b.w * 0.8, b.y + b.h * 0.9, b.w * 0.13, b.w * 0.14), blue);
}

const PictureRecipes pictures("Color", __FILE__, {
    {"splash*", splashFrame},
    {"unicorn*", unicornFrame},
    {"Background", background},
});

// --- sounds ------------------------------------------------------------------------------------

using namespace synth;

// A new grid: a bright twinkle.
Audio twinkle(SoundContext& s) { return sfx::chime(s, {84, 88, 91, 96}, 0.07, 0.3); }

// Paint thrown: a wet splat with a squish.
Audio splat(SoundContext& s) {
    return sfx::layered({{sfx::splash(s, 0.6)}, {sfx::thud(s, 260, 0.12), 0, 0.6}}, 0.85);
}

const SoundRecipes sounds("Color", __FILE__, {
    {"star", twinkle},
    {"splash", splat},
    {"yes*", [](SoundContext& s) { return sfx::yes(s, s.name.back() - '0'); }},
    {"yay", [](SoundContext& s) { return sfx::yay(s); }},
    {"aplauz", [](SoundContext& s) { return sfx::cheering(s); }},
});

}  // namespace
}  // namespace assetgen
