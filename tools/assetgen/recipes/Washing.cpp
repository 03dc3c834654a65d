// The older washing game's pictures and sounds: its sheet (the sponge, the hose with its shower
// head, a soap bubble, five foam heaps), the backyard backdrop, the dirty green dinosaur drawn
// so that the game's four stain places lie on its body, three mud stains, the soap and shower
// gauge frames with a clear window where the game's bar shows through, four sparkle strips and
// the water strip, and the six sounds (the bubbles and the hose loop without a seam).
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

// --- the sheet ------------------------------------------------------------------------------------

void spongeFrame(Canvas& c) { sponge(c.cr(), insetForPaint(c.box())); }

void bubbleFrame(Canvas& c) {
    Box b = c.box().inset(1).square();
    bubble(c.cr(), b.cx(), b.cy(), b.w / 2);
}

// A heap of suds: white puffs piled low and wide, a few bubbles caught in them.
void foamHeap(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(std::max(0.8, c.box().minSide() * 0.07));
    Random& r = c.random();
    Path heap = ellipse(b.sub(0.05, 0.45, 0.9, 0.5));
    const int puffs = 4 + r.range(0, 2);
    for (int i = 0; i < puffs; ++i) {
        const double rad = b.h * r.uniform(0.22, 0.32);
        const double x = b.x + rad + (b.w - 2 * rad) * (i + 0.5) / puffs + r.uniform(-3, 3);
        const double y = b.y + b.h - rad - b.h * r.uniform(0.05, 0.35);
        heap = both(heap, circle(x, y, rad));
    }
    paint(cr, heap, Look(p::snow).lineColor(p::sky.darker(0.15)).width(std::max(0.7, b.h * 0.05)).noShadow());
    for (int i = 0; i < 3; ++i)
        bubble(cr, b.x + b.w * r.uniform(0.2, 0.8), b.y + b.h * r.uniform(0.3, 0.7), b.h * r.uniform(0.07, 0.12));
}

// The hose hanging from the top edge, a garden-green tube down to a shower head pointing down.
void showerFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 110, 185);
    const Color tube = p::green.darker(0.1), metal = Color::hex(0xC9D6E6);
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, s.X(55), s.Y(0));
        cairo_curve_to(k, s.X(40), s.Y(50), s.X(72), s.Y(90), s.X(55), s.Y(125));
    }, tube.darker(0.3), s.S(17));
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, s.X(55), s.Y(0));
        cairo_curve_to(k, s.X(40), s.Y(50), s.X(72), s.Y(90), s.X(55), s.Y(125));
    }, tube, s.S(12));
    paint(cr, boxAt(s, 46, 118, 18, 20, 4), soft(metal, s));
    paint(cr, polygon(s, {{30, 170}, {42, 134}, {68, 134}, {80, 170}}), soft(metal, s));
    paint(cr, ellipseAt(s, 55, 172, 28, 9), soft(p::sky, s));
    for (double x : {38.0, 47.0, 55.0, 63.0, 72.0}) fill(cr, circleAt(s, x, 173, 2.2), p::blue.darker(0.2));
}

const PictureRecipes washingSheet("Washing", __FILE__, {
    {"sponge", spongeFrame},
    {"bubble", bubbleFrame},
    {"foam*", foamHeap},
    {"shower", showerFrame},
});

// --- single pictures ------------------------------------------------------------------------------

// A sunny backyard: sky, far hills, a white picket fence and a lawn with a puddle of suds.
void backyard(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    sunnySky(cr, b, r, SunnySky{.sunX = 0.8, .sunY = 0.08, .sunSize = 0.14, .clouds = 4, .cloudsBottom = 0.3});
    hill(cr, b, b.h * 0.46, 1.6, 0.3, p::lime.lighter(0.3));
    Space s(b, b.w, b.h);
    for (double x = 10; x < b.w; x += 46) {
        paint(cr, polygon(s, {{x, b.h * 0.62}, {x, b.h * 0.5}, {x + 16, b.h * 0.47}, {x + 32, b.h * 0.5}, {x + 32, b.h * 0.62}}),
              Look(p::white).width(1.5).noShadow());
    }
    fill(cr, boxAt(s, 0, b.h * 0.53, b.w, 10, 3), p::cream.darker(0.08));
    grass(cr, {b.x, b.y + b.h * 0.6, b.w, b.h * 0.4}, p::green, r, 0);
    const Color petals[] = {p::pink, p::yellow, p::lavender, p::coral};
    for (int i = 0; i < 7; ++i)
        flower(cr, b.w * (0.06 + 0.88 * i / 6.0) + r.uniform(-12, 12), b.h * r.uniform(0.64, 0.7), b.w * 0.018, petals[i % 4]);
    fill(cr, ellipseAt(s, b.w * 0.5, b.h * 0.9, b.w * 0.38, b.h * 0.05), p::sky.alpha(0.55));
    for (int i = 0; i < 14; ++i)
        bubble(cr, b.w * r.uniform(0.15, 0.85), b.h * r.uniform(0.86, 0.94), b.w * r.uniform(0.008, 0.02));
}

// The dirty dinosaur, side-on facing right in its picture's own units (530 x 360): a big
// body from x 50 to 430, the head round x 435, y 105, legs below 280. The game lays its
// stains at (102, 155), (440, 86), (215, 180) and (102, 267) of this picture, all on it.
void washingDino(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 530, 360);
    const Color skin = p::lime.darker(0.08), belly = p::lime.lighter(0.5), plates = p::green.darker(0.25);
    for (double x : {150.0, 210.0, 270.0, 330.0})
        paint(cr, polygon(s, {{x - 26, 84}, {x, 30}, {x + 26, 84}}), soft(plates, s, 4));
    paint(cr, smoothClosed(s, {{6, 200}, {60, 150}, {110, 180}, {80, 250}, {30, 232}}), soft(skin, s, 4));  // tail
    for (double x : {110.0, 175.0, 300.0, 365.0})
        paint(cr, boxAt(s, x - 30, 270, 60, 84, 22), soft(skin.darker(0.1), s, 4));
    paint(cr, ellipseAt(s, 240, 195, 190, 128), soft(skin, s, 4));
    fill(cr, ellipseAt(s, 260, 240, 120, 62), belly);
    paint(cr, smoothClosed(s, {{330, 150}, {380, 90}, {420, 170}, {370, 210}}), soft(skin, s, 4));  // neck
    paint(cr, circleAt(s, 435, 105, 82), soft(skin, s, 4));
    fill(cr, ellipseAt(s, 470, 135, 40, 26), belly);
    eye(cr, s, 452, 82, 24, p::ink);
    arc(cr, s, 470, 128, 26, 20, 140, p::ink, 6);
    fill(cr, circleAt(s, 410, 135, 12), p::pink.alpha(0.55));
    fill(cr, circleAt(s, 496, 114, 4), p::ink.alpha(0.7));
}

// A mud stain: a brown splat with drips, for the dinosaur's skin.
void mudStain(Canvas& c) { splat(c.cr(), insetForPaint(c.box()), c.random(), p::brown.darker(0.25)); }

// A gauge frame: a rounded plate with its sign on the left and a clear window (x, y, w, h) that
// the game's bar shows through from behind.
void gaugeFrame(Canvas& c, Box window, const Color& plate, const std::function<void(Box)>& sign) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    const Box body{b.x + b.h * 0.45, b.y + window.y - 4, b.w - b.h * 0.45 - 1, window.h + 8};
    {
        Saved keep(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRect(body, body.h / 2)(cr);
        roundedRect({b.x + window.x, b.y + window.y, window.w, window.h}, window.h / 2)(cr);
        cairo_set_source_rgba(cr, plate.r, plate.g, plate.b, 1);
        cairo_fill(cr);
    }
    stroke(cr, roundedRect(body, body.h / 2), plate.darker(0.4), 1.5);
    stroke(cr, roundedRect({b.x + window.x, b.y + window.y, window.w, window.h}, window.h / 2), plate.darker(0.3), 1.2);
    sign({b.x, b.y, b.h, b.h});
}

void soapGauge(Canvas& c) {
    gaugeFrame(c, {52, 20, 132, 31}, p::white, [&](Box icon) {
        paint(c.cr(), roundedRect(icon.inset(6, 14), 8), Look(p::pink).width(1.5));
        bubble(c.cr(), icon.cx() + 12, icon.y + 12, 7);
        bubble(c.cr(), icon.cx() - 4, icon.y + 8, 5);
    });
}

void showerGauge(Canvas& c) {
    gaugeFrame(c, {48, 5.5, 132, 31}, p::white, [&](Box icon) {
        Space s(icon, 42, 42);
        paint(c.cr(), polygon(s, {{8, 26}, {14, 10}, {28, 10}, {34, 26}}), soft(Color::hex(0xC9D6E6), s, 1.2));
        for (double x : {12.0, 21.0, 30.0}) fill(c.cr(), drop(s.at(x - 3, 28, 6, 10)), p::blue);
    });
}

// One strip of a sparkle's frames side by side: a four-point twinkle that grows, shines and
// fades, with small stars thrown out around it, in the strip's colour.
void sparkleStrip(Canvas& c, int frames, const Color& colour) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    const double w = b.w / frames;
    for (int f = 0; f < frames; ++f) {
        const double t = (f + 0.5) / frames, grow = std::sin(kPi * t);
        const double cx = b.x + w * (f + 0.5), cy = b.y + b.h / 2, r = b.h * 0.48 * (0.4 + 0.6 * grow);
        glow(cr, cx, cy, r * 1.2, colour.alpha(0.6 * grow + 0.15));
        paint(cr, star(cx, cy, r, r * 0.24, 4, 45 * t), Look(p::white).lineColor(colour).width(5).noShadow());
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2 + kPi / 4 + t, d = b.h * (0.15 + 0.3 * t);
            sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), b.h * 0.05 * (1 - t) + 2, colour);
        }
    }
}

void sparkles1(Canvas& c) { sparkleStrip(c, 7, p::gold); }
void sparkles2(Canvas& c) { sparkleStrip(c, 13, p::pink); }
void sparkles3(Canvas& c) { sparkleStrip(c, 8, p::sky); }
void sparkles4(Canvas& c) { sparkleStrip(c, 5, p::lavender); }

// Three frames of water falling from the shower head: streams that widen as they fall, with
// the drops a third of their spacing further down in each frame.
void waterStrip(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    const int frames = 3;
    const double w = std::floor(b.w / frames);
    for (int f = 0; f < frames; ++f) {
        const double cx = b.x + w * f + w / 2;
        for (int k = -3; k <= 3; ++k) {
            const double spread = k * w * 0.06;
            stroke(cr, [&](cairo_t* q) {
                cairo_move_to(q, cx + k * 5, b.y + 4);
                cairo_line_to(q, cx + spread * 6, b.bottom() - 10);
            }, p::sky.alpha(0.6), 9);
            for (double y = 30 + f * 18; y < b.h - 20; y += 54) {
                const double along = y / b.h;
                fill(cr, drop(Box::around(cx + k * 5 + (spread * 6 - k * 5) * along, b.y + y, 12, 18)), p::blue.lighter(0.2).alpha(0.9));
            }
        }
    }
}

const PictureRecipes washingPictures("WashingScene", __FILE__, {
    {"washing-bg", backyard},
    {"dino-land-7", washingDino},
    {"stain*", mudStain},
    {"soap-progress", soapGauge},
    {"shower-progress", showerGauge},
    {"sparcle-1", sparkles1},
    {"sparcle-2", sparkles2},
    {"sparcle-3", sparkles3},
    {"sparcle-4", sparkles4},
    {"water", waterStrip},
});

// --- sounds ---------------------------------------------------------------------------------------

Audio showSponge(SoundContext& s) { return layered({{boing(s, 320, 640, 0.22)}, {pop(s, 1200), 0.18, 0.7}}); }

Audio showHose(SoundContext& s) { return layered({{whoosh(s, 0.5, 400, 2400)}, {splash(s, 0.7), 0.35, 0.6}}); }

// Bubbles: a bed of soft pops at random, 2 s, looping.
Audio bubblesLoop(SoundContext& s) {
    const double length = 2.0, overlap = 0.1;
    Audio a = synth::render(length + overlap, [](double) { return 0.0; }, s.rate);
    for (int i = 0; i < 16; ++i) synth::mixInto(a, pop(s, s.random.uniform(700, 1900)), s.random.uniform(0, length), 0.4);
    return finish(seamless(a, length, overlap), 0.7, 0);
}

// The hose: a steady spray of water, 2 s, looping.
Audio hoseLoop(SoundContext& s) {
    const double length = 2.0, overlap = 0.15;
    Audio a = noiseBed(s, length + overlap, 3200, 0.6, false);
    synth::mixInto(a, noiseBed(s, length + overlap, 700, 0.8, true, 0.5), 0);
    return finish(seamless(a, length, overlap), 0.65, 0);
}

Audio sparkleSound(SoundContext& s) { return chime(s, {84, 88, 91, 96, 91, 96}, 0.07, 0.6); }

Audio soapFinish(SoundContext& s) {
    return layered({{chime(s, {72, 76, 79, 84}, 0.09, 0.5)}, {pop(s, 1000), 0.1, 0.5}, {pop(s, 1400), 0.3, 0.5}});
}

const SoundRecipes washingSounds("WashingScene", __FILE__, {
    {"show_sponge", showSponge},
    {"show_hose", showHose},
    {"bubbles", bubblesLoop},
    {"hose", hoseLoop},
    {"sparkle", sparkleSound},
    {"soap_finish", soapFinish},
});

}  // namespace
}  // namespace assetgen
