// The pony washing's own pictures and sounds (its sheet is Cleaning.cpp's): the sky backdrop,
// the cloud bank and the rainbow in front of it, the two ponies the child cleans (light coats,
// so that leaves and stains stand out on them), the dress-up tray and the eleven effects: the
// tools' loops (wind, scrubbing, rain, warm sunshine), leaves flying off, bubbles, steam and
// the applause of the finale.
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

// A calm sky: blue above, rosy toward the horizon, soft light from the top.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0x79CBFF), Color::hex(0xFFDDEE));
    sunRays(cr, b, b.x + b.w * 0.3, b.y - b.h * 0.04, p::white.alpha(0.3), 16);
    glow(cr, b.x + b.w * 0.3, b.y, b.w * 0.35, p::white.alpha(0.6));
    bokeh(cr, b, r, 22, p::white);
    for (int i = 0; i < 4; ++i) {
        double w = b.w * r.uniform(0.14, 0.22);
        fluffyCloud(cr, Box::around(b.x + b.w * r.uniform(0.1, 0.9), b.y + b.h * r.uniform(0.08, 0.4), w, w * 0.5), 0.65);
    }
    for (int i = 0; i < 20; ++i)
        sparkle(cr, b.x + b.w * r.uniform(0.03, 0.97), b.y + b.h * r.uniform(0.03, 0.7), b.w * r.uniform(0.006, 0.013), p::white.alpha(0.85));
}

// A bank of big clouds, solid along the bottom, bumpy along the top.
void bottomClouds(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    const Color layers[] = {Color::hex(0xE4DDFF), Color::hex(0xF3EEFF), p::white};
    for (int layer = 0; layer < 3; ++layer) {
        double top = b.y + b.h * (0.12 + 0.16 * layer);
        Path bank = boxAt(Space(b, b.w, b.h), 0, top - b.y + b.h * 0.2, b.w, b.h, 0);
        int puffs = 7 + layer;
        for (int i = 0; i <= puffs; ++i) {
            double x = b.x + b.w * (i + r.uniform(-0.2, 0.2)) / puffs, rr = b.h * r.uniform(0.2, 0.3);
            bank = both(bank, circle(x, top + rr, rr));
        }
        paint(cr, bank, Look(layers[layer]).width(std::max(1.0, b.h * 0.01)).lineColor(p::lavender.darker(0.1).alpha(0.8)).noShadow());
    }
}

// The rainbow: an arc from corner to corner, its feet hidden in the clouds.
void rainbow(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    double half = b.w / 2, rise = b.h;
    double radius = (half * half + rise * rise) / (2 * rise);  // through the top middle and both lower corners
    double band = b.h * 0.42;
    Saved keep(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    stroke(cr, [&](cairo_t* k) { cairo_arc(k, b.cx(), b.y + radius, radius - band / 2, kPi, 2 * kPi); },
           p::white.alpha(0.45), band * 1.12);
    rainbowArc(cr, b.cx(), b.y + radius, radius - band * 0.04, band * 0.92);
}

// A standing pony, side-on and large; a soft shadow under its hooves.
void pony(Canvas& c, const PonyColors& colors, double headScale) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    fill(cr, ellipse(Box::around(b.cx(), b.bottom() - b.h * 0.035, b.w * 0.7, b.h * 0.06)), p::ink.alpha(0.14));
    unicorn(cr, b.inset(b.w * 0.015), false, colors, headScale);
}

PonyColors secondPony() {
    PonyColors c = PonyColors::unicorn();
    c.body = Color::hex(0xFFE6F1);
    c.mane[0] = p::sky;
    c.mane[1] = p::teal.lighter(0.3);
    c.mane[2] = p::lavender;
    c.hoof = p::pink.darker(0.1);
    c.horn = Color::hex(0xD9D4F5);
    return c;
}

// The dress-up tray: a soft, sunken rounded square.
void shadowPanel(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(c.box().w * 0.04);
    paint(cr, roundedRect(b, b.w * 0.18), Look(p::purple.darker(0.3).alpha(0.35)).noGloss().noShadow().lineColor(p::white.alpha(0.6)).width(b.w * 0.02));
    fill(cr, roundedRect(b.inset(b.w * 0.06), b.w * 0.14), p::ink.alpha(0.12));
}

const PictureRecipes pictures("CleaningScene", __FILE__, {
    {"background", background},
    {"bottomclouds", bottomClouds},
    {"rainbow", rainbow},
    {"u1", [](Canvas& c) { pony(c, PonyColors::unicorn(), 1.3); }},
    {"u2", [](Canvas& c) { pony(c, secondPony(), 1.55); }},
    {"shadow-panel", shadowPanel},
});

// --- sounds ----------------------------------------------------------------------------------

using namespace synth;

// A tool arrives: a rising, glittering chime.
Audio appear(SoundContext& s) {
    return sfx::layered({
        {sfx::chime(s, {72, 76, 79, 84, 88}, 0.06, 0.35)},
        {sfx::whoosh(s, 0.3, 500, 2500), 0, 0.25},
    }, 0.75);
}

// A tool leaves: a soft poof and falling twinkles.
Audio vanish(SoundContext& s) {
    return sfx::layered({
        {sfx::whoosh(s, 0.35, 2800, 600)},
        {sfx::pop(s, 420), 0.05, 0.6},
        {sfx::chime(s, {91, 86, 83, 79}, 0.05, 0.2), 0.08, 0.35},
    }, 0.75);
}

// Wind while the tool is held: airy noise whose colour drifts in cycles that fit the loop.
Audio wind(SoundContext& s) {
    const double length = 3.0, overlap = 0.3;
    Noise noise(s.random);
    Filter f(s.rate), g(s.rate);
    Audio a = render(length + overlap, [&](double t) {
        double drift = std::sin(kTau * t / length) * 0.5 + std::sin(kTau * 3 * t / length + 1.3) * 0.3;
        double centre = 700 + 450 * drift;
        double n = noise.next();
        f.run(n, centre, 2.2);
        g.run(n, centre * 2.6, 1.5);
        return (f.band + 0.35 * g.band) * (0.75 + 0.25 * std::sin(kTau * 2 * t / length));
    }, s.rate);
    return sfx::finish(sfx::seamless(a, length, overlap), 0.7, 0);
}

// A leaf blown off: a dry rustle and a flutter of air.
Audio leafDetach(SoundContext& s) {
    return sfx::layered({{sfx::crunch(s, 0.18, 4200, 9)}, {sfx::whoosh(s, 0.3, 900, 3200), 0.03, 0.6}}, 0.7);
}

// Scrubbing: squelches back and forth with bubbles popping in between.
Audio spongeLoop(SoundContext& s) {
    const double length = 1.6, overlap = 0.1;
    Audio a = render(length + overlap, [](double) { return 0.0; }, s.rate);
    for (int i = 0; i < 5; ++i) {
        Noise noise(s.random);
        Filter f(s.rate);
        double centre = i % 2 ? 900 : 650;
        Audio squelch = render(0.24, [&](double t) {
            f.run(noise.next(), centre * (1 + 1.2 * t), 3);
            return f.band * bell(t, 0.24);
        }, s.rate);
        mixInto(a, squelch, i * 0.32 + s.random.uniform(0, 0.03), 0.9);
    }
    for (int i = 0; i < 6; ++i) mixInto(a, sfx::pop(s, s.random.uniform(900, 1800)), s.random.uniform(0, length), 0.25);
    return sfx::finish(sfx::seamless(a, length, overlap), 0.75, 0);
}

Audio bubblePop(SoundContext& s) { return sfx::pop(s, 1300); }

// Rain while the cloud is held: a steady patter of drops over a soft hiss.
Audio rain(SoundContext& s) {
    const double length = 3.0, overlap = 0.2;
    Audio a = sfx::noiseBed(s, length + overlap, 5200, 0.8, false, 0.25);
    for (int i = 0; i < 160; ++i) {
        double at = s.random.uniform(0, length + overlap), hz = s.random.uniform(1800, 5200);
        Oscillator o(s.rate);
        Audio drop = render(0.02, [&](double t) { return o.sine(hz * (1 - 4 * t)) * decay(t, 0.004); }, s.rate);
        mixInto(a, drop, at, s.random.uniform(0.1, 0.35));
    }
    return sfx::finish(sfx::seamless(a, length, overlap), 0.7, 0);
}

// Sunshine while the sun is held: a warm major chord breathing slowly, with glints on top.
Audio sunLoop(SoundContext& s) {
    using I = Instrument;
    std::vector<Note> notes;
    for (int m : {60, 64, 67, 72}) notes.push_back({0, 3.4, m, 0.22, I::Pad, (m - 66) / 12.0});
    for (int m : {65, 69, 72, 77}) notes.push_back({4, 3.4, m, 0.2, I::Pad, (m - 70) / 12.0});
    for (int i = 0; i < 8; ++i) notes.push_back({i + 0.5, 0.4, 84 + (i * 5) % 12, 0.08, I::Bell, i % 2 ? 0.5 : -0.5});
    Audio a = renderLoop(notes, 8, 160, s.rate);
    return sfx::finish(a, 0.6, 0);
}

// A drop dried by the sun: a short sizzling hiss of steam.
Audio steam(SoundContext& s) {
    bool second = s.name.back() == '2';
    double length = second ? 0.55 : 0.45;
    Noise noise(s.random);
    Filter f(s.rate);
    Audio a = render(length, [&](double t) {
        f.run(noise.next(), second ? 5200 : 6200, 1.2);
        double crackle = s.random.uniform() < 0.002 ? 3 : 1;
        return f.high * window(t, 0.02, length * 0.3, length * 0.6) * crackle;
    }, s.rate);
    return sfx::finish(a, 0.6, 0.05);
}

const SoundRecipes sounds("CleaningScene", __FILE__, {
    {"appear", appear},
    {"vanish", vanish},
    {"wind", wind},
    {"leaf-detach", leafDetach},
    {"sponge-loop", spongeLoop},
    {"bubble-pop", bubblePop},
    {"rain", rain},
    {"sun", sunLoop},
    {"water_fire*", steam},
    {"aplauz", [](SoundContext& s) { return sfx::cheering(s); }},
});

}  // namespace
}  // namespace assetgen
