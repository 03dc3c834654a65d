// The medal kit's pictures and sounds: the steam's foam puff, the clock plate, the results and
// pause panels with their buttons, the trophy with its flag mask, the three medals, the demo
// games' icons, the default flag and the sorting boxes; the clock's warning, the countdown's
// tick and whistle and the results panel's slides.
#include <cmath>

#include "Recipes.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Symbols.hpp"
#include "art/Text.hpp"
#include "art/Widgets.hpp"
#include "audio/Effects.hpp"
#include "audio/Synth.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace sfx;
constexpr double kPi = 3.14159265358979323846;

// A soft puff of foam: three overlapping bubbles, white with a faint blue shade.
void foam(Canvas& c) {
    Box b = insetForPaint(c.box());
    const Look look = Look(p::white).lineColor(p::sky).noShadow();
    paint(c.cr(), circle(b.x + b.w * 0.34, b.y + b.h * 0.6, b.w * 0.3), look);
    paint(c.cr(), circle(b.x + b.w * 0.68, b.y + b.h * 0.58, b.w * 0.26), look);
    paint(c.cr(), circle(b.x + b.w * 0.5, b.y + b.h * 0.36, b.w * 0.3), look);
}

// The clock's plate: a dark display window in a rounded frame.
void timerPlate(Canvas& c) {
    Box b = insetForPaint(c.box());
    paint(c.cr(), roundedRect(b, b.h * 0.3), Look(p::slate).lineColor(p::night));
    fill(c.cr(), roundedRect(b.inset(b.h * 0.12), b.h * 0.2), p::night);
}

void resultsPanel(Canvas& c) { dialogPanel(c.cr(), insetForPaint(c.box()), p::blue, p::cream, c.box().h * 0.08); }
void pausePanel(Canvas& c) { dialogPanel(c.cr(), insetForPaint(c.box()), p::purple, p::cream, c.box().h * 0.1); }
void bigPlay(Canvas& c) { roundButton(c.cr(), insetForPaint(c.box()), p::green, Symbol::Play); }
void menuButton(Canvas& c) { roundButton(c.cr(), insetForPaint(c.box()), p::orange, Symbol::Home); }
void replayButton(Canvas& c) { roundButton(c.cr(), insetForPaint(c.box()), p::blue, Symbol::Replay); }

// Where the trophy's cup shows its emblem; the mask is white there.
Box emblem(Box b) { return b.sub(0.33, 0.12, 0.34, 0.4); }

// A golden cup on a stem and a base, handles on both sides, a round face for the flag.
void trophy(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    const Look gold = Look(p::gold).lineColor(p::brown);
    stroke(cr, ellipse(b.sub(0.08, 0.1, 0.3, 0.34)), p::gold.darker(0.2), b.w * 0.06);
    stroke(cr, ellipse(b.sub(0.62, 0.1, 0.3, 0.34)), p::gold.darker(0.2), b.w * 0.06);
    paint(cr, roundedRect(b.sub(0.28, 0.8, 0.44, 0.18), b.h * 0.04), gold);
    paint(cr, polygon({{b.cx() - b.w * 0.07, b.y + b.h * 0.6}, {b.cx() + b.w * 0.07, b.y + b.h * 0.6},
                       {b.cx() + b.w * 0.1, b.y + b.h * 0.82}, {b.cx() - b.w * 0.1, b.y + b.h * 0.82}}),
          gold);
    paint(cr, [&](cairo_t* x) {
        cairo_move_to(x, b.x + b.w * 0.22, b.y + b.h * 0.04);
        cairo_line_to(x, b.x + b.w * 0.78, b.y + b.h * 0.04);
        cairo_curve_to(x, b.x + b.w * 0.78, b.y + b.h * 0.5, b.x + b.w * 0.62, b.y + b.h * 0.64, b.cx(), b.y + b.h * 0.64);
        cairo_curve_to(x, b.x + b.w * 0.38, b.y + b.h * 0.64, b.x + b.w * 0.22, b.y + b.h * 0.5, b.x + b.w * 0.22, b.y + b.h * 0.04);
        cairo_close_path(x);
    }, gold);
    stroke(cr, ellipse(emblem(b).inset(-b.w * 0.02)), p::brown, b.w * 0.025);
}

// The trophy's mask: white on the emblem, black elsewhere.
void trophyMask(Canvas& c) {
    fill(c.cr(), [&](cairo_t* x) { cairo_rectangle(x, c.box().x, c.box().y, c.box().w, c.box().h); }, Color::hex(0x000000));
    fill(c.cr(), ellipse(emblem(insetForPaint(c.box()))), p::white);
}

// A medal: a ribbon above a disc with a star.
void medal(Canvas& c, const Color& metal) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    paint(cr, polygon({{b.x + b.w * 0.15, b.y}, {b.x + b.w * 0.42, b.y}, {b.cx(), b.y + b.h * 0.45},
                       {b.x + b.w * 0.35, b.y + b.h * 0.45}}), Look(p::blue).noShadow());
    paint(cr, polygon({{b.x + b.w * 0.85, b.y}, {b.x + b.w * 0.58, b.y}, {b.cx(), b.y + b.h * 0.45},
                       {b.x + b.w * 0.65, b.y + b.h * 0.45}}), Look(p::red).noShadow());
    const double r = b.w * 0.45, cy = b.bottom() - r;
    paint(cr, circle(b.cx(), cy, r), Look(metal).lineColor(metal.darker(0.4)));
    paint(cr, star(b.cx(), cy, r * 0.55, r * 0.25), Look(metal.lighter(0.45)).noShadow());
}
void goldMedal(Canvas& c) { medal(c, p::gold); }
void silverMedal(Canvas& c) { medal(c, Color::hex(0xC9CED8)); }
void bronzeMedal(Canvas& c) { medal(c, Color::hex(0xCD7F32)); }

// The "time" demo game's icon: a stopwatch.
void timeIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    const double r = b.w * 0.38, cx = b.cx(), cy = b.y + b.h * 0.56;
    paint(cr, roundedRect(Box::around(cx, b.y + b.h * 0.1, b.w * 0.18, b.h * 0.1), b.w * 0.03), p::red);
    paint(cr, circle(cx, cy, r), Look(p::white).lineColor(p::red).width(b.w * 0.06));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        stroke(cr, polygon({{cx + r * 0.78 * std::sin(a), cy - r * 0.78 * std::cos(a)}, {cx + r * 0.9 * std::sin(a), cy - r * 0.9 * std::cos(a)}}),
               p::slate, b.w * 0.02);
    }
    stroke(cr, polygon({{cx, cy}, {cx, cy - r * 0.65}}), p::ink, b.w * 0.04);
    stroke(cr, polygon({{cx, cy}, {cx + r * 0.45, cy + r * 0.2}}), p::ink, b.w * 0.04);
}

// The "points" demo game's icon: a big gold star.
void pointsIcon(Canvas& c) {
    Box b = insetForPaint(c.box());
    goldStar(c.cr(), b.cx(), b.cy(), b.minSide() * 0.48);
}

// The flag of no country in particular: rainbow stripes, a white star in the top corner.
void defaultFlag(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    for (int i = 0; i < 6; ++i) fill(cr, [&](cairo_t* x) { cairo_rectangle(x, b.x, b.y + b.h * i / 6, b.w, b.h / 6 + 0.5); }, p::rainbow[i]);
    fill(cr, star(b.x + b.h * 0.17, b.y + b.h * 0.17, b.h * 0.13, b.h * 0.06), p::white);
}

// A sorting box: an open carton seen from the front, its flaps up.
void box(Canvas& c, const Color& colour) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    const Look look = Look(colour).lineColor(colour.darker(0.35));
    paint(cr, polygon({{b.x + b.w * 0.08, b.y + b.h * 0.3}, {b.x, b.y + b.h * 0.12}, {b.x + b.w * 0.42, b.y + b.h * 0.3}}), look);
    paint(cr, polygon({{b.right() - b.w * 0.08, b.y + b.h * 0.3}, {b.right(), b.y + b.h * 0.12}, {b.right() - b.w * 0.42, b.y + b.h * 0.3}}), look);
    paint(cr, roundedRect(b.sub(0.08, 0.3, 0.84, 0.68), b.w * 0.04), look);
    fill(cr, roundedRect(b.sub(0.3, 0.45, 0.4, 0.12), b.w * 0.03), colour.lighter(0.5));
}
void blueBox(Canvas& c) { box(c, p::blue); }
void greenBox(Canvas& c) { box(c, p::green); }
void redBox(Canvas& c) { box(c, p::red); }
void greyBox(Canvas& c) { box(c, p::grey); }

// Where a box goes: a dashed outline.
void dashed(cairo_t* cr, const Path& path, double width) {
    Saved keep(cr);
    const double dash[] = {width * 2.5, width * 1.6};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, path, p::slate, width);
}
void boxPlace(Canvas& c) {
    Box b = insetForPaint(c.box()).inset(c.box().w * 0.04);
    fill(c.cr(), roundedRect(b, b.w * 0.08), p::white.alpha(0.45));
    dashed(c.cr(), roundedRect(b, b.w * 0.08), b.w * 0.03);
}
void soundPlace(Canvas& c) {
    Box b = insetForPaint(c.box()).inset(c.box().w * 0.04);
    fill(c.cr(), ellipse(b), p::white.alpha(0.45));
    dashed(c.cr(), ellipse(b), b.w * 0.03);
    drawSymbol(c.cr(), Symbol::MusicOn, b.inset(b.w * 0.28), p::slate, p::slate);
}

const PictureRecipes medalKit("Medal", __FILE__, {
    {"foam", foam},
    {"Timer", timerPlate},
    {"PanelResults", resultsPanel},
    {"PanelPause", pausePanel},
    {"BigPlay", bigPlay},
    {"Menu", menuButton},
    {"Replay", replayButton},
    {"trophy", trophy},
    {"mask", trophyMask},
    {"gold", goldMedal},
    {"silver", silverMedal},
    {"bronze", bronzeMedal},
    {"time", timeIcon},
    {"points", pointsIcon},
    {"default", defaultFlag},
    {"box-blue", blueBox},
    {"box-green", greenBox},
    {"box-red", redBox},
    {"box-grey", greyBox},
    {"box-placeholder", boxPlace},
    {"sound-placeholder", soundPlace},
});

// --- sounds ---------------------------------------------------------------------------------------

// "timer10s": two quick high beeps, a clock's warning.
Audio warningBeeps(SoundContext& s) { return chime(s, {88, 88}, 0.16, 0.12); }
// "countdown": one clear tick of the leader.
Audio countTick(SoundContext& s) { return chime(s, {84}, 0.1, 0.25); }

// "whistle": a referee's trill, a high tone warbling fast.
Audio whistle(SoundContext& s) {
    synth::Oscillator tone(s.rate), warble(s.rate);
    Audio a = synth::render(0.6, [&](double t) {
        const double hz = 2300 + 160 * warble.sine(28);
        return 0.6 * tone.sine(hz) * synth::window(t, 0.02, 0.48, 0.1);
    }, s.rate);
    return finish(std::move(a));
}

Audio panelSlide(SoundContext& s) { return whoosh(s, 0.45, 300, 2400); }
Audio scoreSlide(SoundContext& s) { return slide(s, 300, 900, 0.35); }

const SoundRecipes medalSounds("Medal", __FILE__, {
    {"timer10s", warningBeeps},
    {"countdown", countTick},
    {"whistle", whistle},
    {"panel-slide", panelSlide},
    {"score-slide", scoreSlide},
});

}  // namespace
}  // namespace assetgen
