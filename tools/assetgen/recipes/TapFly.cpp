// Tap the fly: a garden at dusk-gold, the big friendly dinosaur seen from the front (body with
// eye sockets, smile, pupils, a spiky tail), the fly's see-through wings with their blurs and
// its two round bodies, and the buzzing, swatting and puffing sounds.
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
constexpr double kPi = 3.14159265358979323846;
const Color kSkin = Color::hex(0x7DCB5A), kBelly = Color::hex(0xF4E6A6);

// --- the garden -----------------------------------------------------------------------------------

void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    SunnySky sky;
    sky.top = Color::hex(0x7FD3F7);
    sky.bottom = Color::hex(0xFFF1C9);
    sky.sunX = 0.2;
    sky.clouds = 4;
    sky.cloudsBottom = 0.3;
    sunnySky(cr, b, c.random(), sky);
    tree(cr, Box{b.x + b.w * 0.7, b.y + b.h * 0.32, b.w * 0.34, b.h * 0.42});
    tree(cr, Box{b.x - b.w * 0.06, b.y + b.h * 0.38, b.w * 0.28, b.h * 0.34});
    hill(cr, b, b.h * 0.66, 2, 0.8, Color::hex(0x9BDB77));
    fill(cr, roundedRect(Box{b.x, b.y + b.h * 0.72, b.w, b.h * 0.28}, 0), Color::hex(0x86D264));
    grass(cr, Box{b.x, b.y + b.h * 0.7, b.w, b.h * 0.05}, Color::hex(0x6FC452), c.random(), 0);
    for (int i = 0; i < 7; ++i)
        flower(cr, b.x + b.w * (0.08 + i * 0.14), b.y + b.h * (0.76 + 0.04 * (i % 3)), b.w * 0.02, p::rainbow[i % 6]);
}

// --- the dinosaur ---------------------------------------------------------------------------------

// Front-on in its frame's design space (260 x 300): a round head on a pear of a body, a pale
// belly, little arms and feet; the sockets sit where the game puts the pupils (x 105 and 145,
// y 30), the smile goes below them.
void dinoBody(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(insetForPaint(c.box()), 260, 300);
    for (double x : {80.0, 180.0}) paint(cr, ellipseAt(s, x, 286, 38, 14), soft(kSkin.darker(0.15), s));
    paint(cr, smoothClosed(s, {{130, 110}, {205, 150}, {235, 250}, {200, 292}, {60, 292}, {25, 250}, {55, 150}}), soft(kSkin, s, 3));
    paint(cr, ellipseAt(s, 130, 225, 62, 62), Look(kBelly).noShadow());
    for (double y : {195.0, 220.0, 245.0}) line(cr, s, {{95, y}, {165, y}}, kBelly.darker(0.2), 2);
    for (int side : {-1, 1}) paint(cr, ellipseAt(s, 130 + side * 78, 185, 16, 28), soft(kSkin.darker(0.08), s));
    paint(cr, ellipseAt(s, 125, 70, 85, 66), soft(kSkin, s, 3));
    for (double x : {105.0, 145.0}) paint(cr, circleAt(s, x, 30, 19), Look(p::white).noShadow());
    fill(cr, circleAt(s, 72, 92, 11), p::pink.alpha(0.5));
    fill(cr, circleAt(s, 178, 92, 11), p::pink.alpha(0.5));
}

// A pupil: dark with a glint, so the eye looks alive wherever it turns.
void dinoEye(Canvas& c) {
    Box b = insetForPaint(c.box());
    fill(c.cr(), circle(b.cx(), b.cy(), b.minSide() / 2), p::ink);
    fill(c.cr(), circle(b.cx() - b.w * 0.18, b.cy() - b.h * 0.18, b.minSide() * 0.16), p::white);
}

void dinoMouth(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(insetForPaint(c.box()), 70, 34);
    paint(cr, curves(s, {4, 4}, {{20, 8, 50, 8, 66, 4}, {60, 30, 10, 30, 4, 4}}), Look(Color::hex(0xB2384F)).noShadow().noGloss());
    fill(cr, ellipseAt(s, 35, 22, 13, 6), p::pink);
}

// The tail: a fat cone from a wide root along the bottom to a curled tip at the top left, with
// a row of spikes down its back.
void dinoTail(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(insetForPaint(c.box()), 150, 120);
    paint(cr, curves(s, {40, 118}, {{24, 80, 4, 40, 14, 10}, {20, 0, 40, 6, 38, 18}, {40, 50, 90, 90, 146, 118}}),
          soft(kSkin.darker(0.05), s, 2.6));
    const double spikes[][2] = {{20, 34}, {30, 56}, {46, 74}, {66, 88}};
    for (const auto& [x, y] : spikes) paint(cr, polygon(s, {{x - 4, y - 8}, {x - 16, y - 14}, {x - 8, y + 4}}), soft(p::orange, s));
}

// --- the fly --------------------------------------------------------------------------------------

// A see-through wing pointing up and to the side from its bottom-left root.
void wing(Canvas& c) {
    Box b = insetForPaint(c.box());
    Saved keep(c.cr());
    cairo_t* cr = c.cr();
    cairo_translate(cr, b.x + b.w * 0.15, b.bottom() - b.h * 0.15);
    cairo_rotate(cr, -0.5);
    paint(cr, ellipse(Box{0, -b.h * 0.35, b.w * 0.9, b.h * 0.7}), Look(Color::hex(0xDFF4FF, 0.85)).lineColor(p::blue).width(1.2).noShadow());
}

// The blur of a beating wing: a soft pale fan.
void wingBlur(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.minSide() / 2, Color::hex(0xE8F6FF, 0.7));
}

// A round little fly with big eyes: "fly1" with red eyes, "fly2" with green.
void flyBody(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(insetForPaint(c.box()), 44, 40);
    const Color eyes = c.name() == "fly1" ? Color::hex(0xE8473F) : Color::hex(0x4CC25A);
    paint(cr, ellipseAt(s, 24, 24, 15, 13), soft(Color::hex(0x4A4262), s, 1.4));
    for (double y : {20.0, 27.0}) line(cr, s, {{14, y}, {34, y}}, p::gold, 1.6);
    paint(cr, circleAt(s, 12, 12, 7), soft(eyes, s, 1.2));
    paint(cr, circleAt(s, 24, 8, 7), soft(eyes, s, 1.2));
    fill(cr, circleAt(s, 10, 10, 2), p::white);
    fill(cr, circleAt(s, 22, 6, 2), p::white);
    arc(cr, s, 18, 20, 4, 20, 160, p::white, 1.2);
}

const PictureRecipes pictures("TapFly", __FILE__, {
    {"Background", background},
    {"dinoBody", dinoBody},
    {"dinoEye", dinoEye},
    {"dinoMouth", dinoMouth},
    {"dinoTail", dinoTail},
    {"fly*", flyBody},
    {"wing1", wing},
    {"wing2", wing},
    {"wing1_blur", wingBlur},
    {"wing2_blur", wingBlur},
});

// --- sounds ---------------------------------------------------------------------------------------

using namespace sfx;

// A fly's buzz: a rough low tone that wobbles, `hz` its pitch.
Audio buzz(SoundContext& s, double hz, double seconds) {
    Random& r = s.random;
    const double wobble = r.uniform(5, 9);
    return finish(synth::render(seconds, [=](double t) {
        const double f = hz * (1 + 0.06 * std::sin(2 * kPi * wobble * t));
        const double phase = std::fmod(t * f, 1.0);
        return (phase * 2 - 1) * 0.5 * synth::window(t, 0.04, seconds - 0.14, 0.1);
    }), 0.5);
}

Audio fly1(SoundContext& s) { return buzz(s, 180, 0.6); }
Audio fly2(SoundContext& s) { return buzz(s, 220, 0.5); }
Audio fly3(SoundContext& s) { return buzz(s, 150, 0.7); }
// The tail's swat: a swish and a soft smack.
Audio hit1(SoundContext& s) { return layered({{whoosh(s, 0.18, 400, 2400), 0}, {thud(s, 160, 0.15), 0.12}}); }
Audio hit2(SoundContext& s) { return layered({{whoosh(s, 0.15, 500, 3000), 0}, {pop(s, 600), 0.1}}); }
// The puff of cloud the fly vanishes in.
Audio cloudPuff(SoundContext& s) { return layered({{noiseBed(s, 0.3, 900, 0.7, true, 0.8), 0}, {pop(s, 1200), 0.02, 0.5}}); }

const SoundRecipes sounds("TapFly", __FILE__, {
    {"fly1", fly1},
    {"fly2", fly2},
    {"fly3", fly3},
    {"hit1", hit1},
    {"hit2", hit2},
    {"cloud-puff", cloudPuff},
});

}  // namespace
}  // namespace assetgen
