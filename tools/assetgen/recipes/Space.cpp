// The space ride (Assets/Images/Games/Space): the unicorn in the glass dome of its rocket, the
// rocket's flame, six planets and four friendly machines coming down, the power star, the
// station and big heart of the finale, star-dust streaks, arrow plates, a vertical progress
// bar and a timer plate (no live path shows those three); the starry backdrop, the nebula of
// the segments, the finish band, the shield bubble and the ride's effects.
#include <cmath>

#include "Recipes.hpp"
#include "art/GameCast.hpp"
#include "art/Palette.hpp"
#include "art/Scenery.hpp"
#include "art/Symbols.hpp"
#include "art/Widgets.hpp"
#include "audio/Effects.hpp"

namespace assetgen {
namespace {

namespace p = palette;
using namespace cast;
constexpr double kPi = 3.14159265358979323846;

// --- the rocket -------------------------------------------------------------------------------------

// The unicorn's rocket, pointing up: the unicorn looks out of a glass dome at the top; the
// nozzle sits behind the fins about two thirds down, where the game hangs the flame.
void unicornRocket(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 68, 107);
    Color edge = p::slate;
    for (double d : {-1.0, 1.0}) {
        double x = 34 + d * 16;
        paint(cr, polygon(s, {{x, 62}, {x + d * 16, 92}, {x + d * 16, 104}, {x, 90}}), soft(p::red, s, 1.6));
    }
    paint(cr, boxAt(s, 27, 80, 14, 14, 3), soft(p::grey, s, 1.4));
    Path body = curves(s, {34, 20}, {{48, 26, 52, 44, 50, 64}, {49, 80, 46, 88, 42, 90}, {36, 91, 32, 91, 26, 90},
                                     {22, 88, 19, 80, 18, 64}, {16, 44, 20, 26, 34, 20}});
    paint(cr, body, soft(p::snow, s, 1.8).lineColor(edge));
    {
        ClipTo clip(cr, body);
        fill(cr, boxAt(s, 0, 70, 68, 6, 0), p::red);
        for (double y : {80.0}) fill(cr, boxAt(s, 0, y, 68, 3, 0), p::red.lighter(0.3));
    }
    paint(cr, circleAt(s, 34, 62, 5), flat(p::sky, s, 1.2).lineColor(edge));
    // the dome with the rider
    paint(cr, circleAt(s, 34, 27, 22), Look(p::sky.lighter(0.5).alpha(0.55)).width(outline(s, 1.6)).lineColor(edge).noShadow());
    unicornFace(cr, s.at(15, 4, 38, 42), Mood::Happy);
    arc(cr, s, 34, 27, 22, 0, 360, edge, 1.6);
    fill(cr, ellipseAt(s, 26, 16, 6, 3.5), p::white.alpha(0.7));
    paint(cr, boxAt(s, 12, 44, 44, 6, 3), soft(p::gold, s, 1.2));  // the dome's ring
}

// The flame, blowing down from its top edge.
void flame(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 36, 92);
    auto tongue = [&](double w, double len, const Color& col, double alpha) {
        Path t = curves(s, {18 - w, 0}, {{18 - w, len * 0.4, 18 - w * 0.4, len * 0.8, 18, len}, {18 + w * 0.4, len * 0.8, 18 + w, len * 0.4, 18 + w, 0},
                                         {18 + w * 0.5, -2, 18 - w * 0.5, -2, 18 - w, 0}});
        fill(cr, t, col.alpha(alpha));
    };
    tongue(16, 90, p::red, 0.55);
    tongue(12, 74, p::orange, 0.85);
    tongue(8, 54, p::yellow, 0.95);
    tongue(4, 30, p::white, 0.95);
}

// The shield: a see-through bubble round the rocket.
void shield(Canvas& c) {
    Box b = c.box();
    double r = std::min(b.w, b.h) / 2 - 1;
    bubble(c.cr(), b.cx(), b.cy(), r);
    glow(c.cr(), b.cx(), b.cy(), r, p::sky.alpha(0.25));
    sparkle(c.cr(), b.x + b.w * 0.78, b.y + b.h * 0.22, b.w * 0.07, p::white);
}

// --- what comes down ---------------------------------------------------------------------------------

void planetFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    int n = c.name().back() - '0';
    const Color colors[] = {p::coral, p::teal, p::lavender, p::orange, p::pink, p::lime};
    Color col = colors[(n - 1) % 6];
    bool ring = b.w > b.h * 1.3;  // the wide frames are ringed planets
    Box box = ring ? b.fit(1.55, 1) : b.square();
    if (ring) {
        // a wide ring round the planet: its far half behind, its near half in front
        Space s(box, 155, 100);
        auto ringHalf = [&](bool near) {
            Saved k(cr);
            cairo_translate(cr, s.X(77.5), s.Y(52));
            cairo_rotate(cr, -0.2);
            cairo_scale(cr, 1, 0.28);
            stroke(cr, [&](cairo_t* d) { cairo_arc(d, 0, 0, s.S(64), near ? 0 : kPi, near ? kPi : 2 * kPi); },
                   p::yellow.lighter(near ? 0.2 : 0.0), s.S(14));
        };
        ringHalf(false);
        planet(cr, s.at(32.5, 5, 90, 90), col, false);
        ringHalf(true);
        return;
    }
    planet(cr, box, col, false);
    Space s(box, 100, 100);
    Random& r = c.random();
    for (int i = 0; i < 3; ++i) fill(cr, circleAt(s, r.uniform(35, 65), r.uniform(38, 66), r.uniform(4, 7)), col.darker(0.2).alpha(0.5));
    if (n == 6) paint(cr, circleAt(s, 86, 20, 9), soft(p::grey, s, 1.2));  // a little moon
    fill(cr, ellipseAt(s, 40, 36, 5, 4), p::ink);  // a sleepy friendly face
    fill(cr, ellipseAt(s, 60, 36, 5, 4), p::ink);
    arc(cr, s, 50, 46, 8, 20, 160, p::ink, 2.2);
}

void satellite(cairo_t* cr, Box box) {
    Space s(box, 66, 61);
    for (double x : {2.0, 44.0}) {
        paint(cr, boxAt(s, x, 20, 20, 22, 2), soft(p::blue, s, 1.2));
        for (double gx = x + 5; gx < x + 20; gx += 5) line(cr, s, {{gx, 21}, {gx, 41}}, p::sky, 0.8);
    }
    line(cr, s, {{22, 31}, {44, 31}}, p::slate, 2);
    paint(cr, boxAt(s, 24, 18, 18, 26, 4), soft(p::gold, s, 1.4));
    paint(cr, ellipseAt(s, 33, 10, 9, 5), soft(p::snow, s, 1.2));
    line(cr, s, {{33, 10}, {33, 2}}, p::slate, 1.4);
    fill(cr, circleAt(s, 33, 2, 2), p::red);
}

void saucer(cairo_t* cr, Box box) {
    Space s(box, 64, 34);
    paint(cr, ellipseAt(s, 32, 14, 14, 11), Look(p::sky.lighter(0.4).alpha(0.8)).width(outline(s, 1.2)).lineColor(p::slate).noShadow());
    fill(cr, circleAt(s, 32, 15, 6), p::lime);
    for (double x : {29.5, 34.5}) fill(cr, circleAt(s, x, 14, 1.3), p::ink);
    paint(cr, ellipseAt(s, 32, 22, 30, 8), soft(p::lavender, s, 1.4));
    for (double x : {12.0, 22.0, 32.0, 42.0, 52.0}) fill(cr, circleAt(s, x, 23, 2), p::yellow);
}

void probe(cairo_t* cr, Box box) {
    Space s(box, 48, 75);
    paint(cr, polygon(s, {{6, 72}, {16, 48}, {32, 48}, {42, 72}}), soft(p::grey, s, 1.4));
    paint(cr, boxAt(s, 12, 22, 24, 30, 6), soft(p::snow, s, 1.6).lineColor(p::slate));
    paint(cr, circleAt(s, 24, 34, 6), flat(p::sky, s, 1.2));
    paint(cr, ellipseAt(s, 24, 14, 14, 6), soft(p::coral, s, 1.2));
    line(cr, s, {{24, 8}, {24, 2}}, p::slate, 1.4);
    paint(cr, star(s.X(24), s.Y(3), s.S(3), s.S(1.4)), flat(p::yellow, s, 0.6));
}

void lander(cairo_t* cr, Box box) {
    Space s(box, 49, 68);
    for (double d : {-1.0, 1.0}) line(cr, s, {{24.5 + d * 8, 44}, {24.5 + d * 20, 64}}, p::slate, 2.2);
    paint(cr, boxAt(s, 9, 30, 31, 18, 5), soft(p::gold, s, 1.4));
    paint(cr, circleAt(s, 24.5, 20, 15), soft(p::snow, s, 1.6).lineColor(p::slate));
    paint(cr, circleAt(s, 24.5, 20, 8), flat(p::sky, s, 1.2));
    fill(cr, circleAt(s, 21.5, 17, 2.5), p::white.alpha(0.8));
}

void manMade(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    switch (c.name().back() - '0') {
        case 1: probe(cr, b); break;
        case 2: saucer(cr, b); break;
        case 3: satellite(cr, b); break;
        default: lander(cr, b); break;
    }
}

void powerStar(Canvas& c) {
    Box b = c.box();
    glow(c.cr(), b.cx(), b.cy(), b.minSide() * 0.5, p::yellow.alpha(0.7));
    goldStar(c.cr(), b.cx(), b.cy() + b.h * 0.03, b.minSide() * 0.42);
}

// A streak of star dust: a thin trail of light ending in a bright point (added with "screen").
void dustStreak(Canvas& c) {
    Box b = c.box();
    lightStreak(c.cr(), b, b.w * 0.12, b.w * 0.5);
    sparkle(c.cr(), b.cx(), b.bottom() - b.w * 0.5, b.w * 0.48, p::white);
}

// --- the finale ----------------------------------------------------------------------------------------

// The station: a round hub with a glass dome, solar wings and little lit windows; its top
// edge is flat in the middle, where the heart stands.
void station(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 339, 183);
    for (double d : {-1.0, 1.0}) {
        double x = d < 0 ? 4 : 235;
        line(cr, s, {{169.5 + d * 60, 96}, {169.5 + d * 80, 96}}, p::slate, 4);
        paint(cr, boxAt(s, x, 70, 100, 52, 4), soft(p::blue, s, 1.8));
        for (double gx = x + 12; gx < x + 100; gx += 12) line(cr, s, {{gx, 72}, {gx, 120}}, p::sky, 1.2);
        line(cr, s, {{x, 96}, {x + 100, 96}}, p::sky, 1.2);
    }
    paint(cr, ellipseAt(s, 169.5, 118, 74, 44), soft(p::snow, s, 2.2).lineColor(p::slate));
    fill(cr, ellipseAt(s, 169.5, 132, 60, 20), p::lavender.alpha(0.5));
    for (int i = 0; i < 7; ++i) paint(cr, circleAt(s, 121.5 + i * 16, 120, 5), flat(p::yellow, s, 1));
    paint(cr, curves(s, {120, 84}, {{124, 40, 215, 40, 219, 84}, {180, 88, 159, 88, 120, 84}}), Look(p::sky.lighter(0.5).alpha(0.8)).width(outline(s, 1.6)).lineColor(p::slate));
    paint(cr, boxAt(s, 139.5, 2, 60, 10, 5), soft(p::gold, s, 1.4));  // the landing pad the heart stands on
    line(cr, s, {{169.5, 12}, {169.5, 46}}, p::slate, 3);
    for (double d : {-1.0, 1.0}) fill(cr, circleAt(s, 169.5 + d * 110, 150, 4), p::red);
    paint(cr, boxAt(s, 149.5, 158, 40, 20, 6), soft(p::coral, s, 1.4));
}

void bigHeart(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    glow(cr, b.cx(), b.cy(), b.w * 0.5, p::pink.alpha(0.5));
    fullHeart(cr, b.inset(b.w * 0.08).fit(1.12, 1));
    Random& r = c.random();
    for (int i = 0; i < 6; ++i) sparkle(cr, b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.05, 0.5), b.w * 0.05, p::white);
}

// --- plates and the bar that no live path shows ------------------------------------------------------------

void arrowPlate(Canvas& c, Symbol sym) { plateButton(c.cr(), c.box(), p::purple, sym, c.box().h * 0.3); }

void timerPlate(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    paint(cr, roundedRect(b, b.h * 0.3), Look(p::night.lighter(0.3)).lineColor(p::lavender));
    Box face = b.square().inset(b.h * 0.18);
    paint(cr, circle(face.cx(), face.cy(), face.w / 2), Look(p::white).noShadow());
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, face.cx(), face.cy());
        cairo_line_to(k, face.cx(), face.y + face.h * 0.2);
        cairo_move_to(k, face.cx(), face.cy());
        cairo_line_to(k, face.x + face.w * 0.75, face.cy());
    }, p::ink, std::max(0.8, face.w * 0.08));
}

void barFrame(Canvas& c) {
    Box b = c.box().inset(0.5);
    paint(c.cr(), roundedRect(b, b.w / 2), Look(p::white).lineColor(p::lavender.darker(0.3)).width(1).noShadow());
    fill(c.cr(), roundedRect(b.inset(2), b.w / 2 - 2), p::night.alpha(0.4));
}

void barFill(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(0.3);
    Saved keep(cr);
    cairo_new_path(cr);
    roundedRect(b, b.w / 2)(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.bottom(), 0, b.y);
    for (int i = 0; i < 6; ++i) cairo_pattern_add_color_stop_rgb(g, i / 5.0, p::rainbow[i].r, p::rainbow[i].g, p::rainbow[i].b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void barEnd(Canvas& c) {
    Box b = c.box();
    goldStar(c.cr(), b.cx(), b.cy(), b.minSide() * 0.5);
}

void barPlayer(Canvas& c) {
    Box b = c.box();
    rocket(c.cr(), b.inset(-b.w * 0.1), 0);
}

// --- pictures outside the sheet ---------------------------------------------------------------------------

// Deep space, shown stretched about twice as much in height as in width: its stars are drawn
// as flattened dots and glows so that they come out round.
void backdrop(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
    for (auto [at, col] : {std::pair{0.0, Color::hex(0x120E3A)}, {0.5, Color::hex(0x2A1F6E)}, {1.0, Color::hex(0x4B3C9E)}})
        cairo_pattern_add_color_stop_rgb(g, at, col.r, col.g, col.b);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    auto squashed = [&](double x, double y, const std::function<void()>& draw) {
        Saved k(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.5);
        draw();
    };
    for (int i = 0; i < 10; ++i) {
        double x = b.x + b.w * r.uniform(), y = b.y + b.h * r.uniform(), rr = b.w * r.uniform(0.2, 0.4);
        Color col = i % 2 ? p::pink : p::teal;
        squashed(x, y, [&] { glow(cr, 0, 0, rr, col.alpha(0.12)); });
    }
    for (int i = 0; i < 420; ++i) {
        double x = b.x + b.w * r.uniform(), y = b.y + b.h * r.uniform(), rr = r.uniform(0.4, 1.3);
        squashed(x, y, [&] {
            if (i % 12 == 0)
                sparkle(cr, 0, 0, rr * 4, p::yellow.lighter(0.5));
            else
                fill(cr, circle(0, 0, rr), p::white.alpha(r.uniform(0.4, 1)));
        });
    }
}

// The nebula over each segment: soft clouds of colour that wrap from the bottom edge to the
// top, so that stacked segments join.
void nebula(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    fill(cr, [&](cairo_t* k) { cairo_rectangle(k, b.x, b.y, b.w, b.h); }, Color::hex(0x3A2C80));
    const Color colors[] = {p::pink, p::purple, p::teal, p::sky, p::rose};
    for (int i = 0; i < 26; ++i) {
        double x = b.x + b.w * r.uniform(), y = b.h * r.uniform(), rr = b.w * r.uniform(0.12, 0.3);
        Color col = colors[i % 5].alpha(r.uniform(0.25, 0.45));
        for (double dy : {0.0, -b.h, b.h}) glow(cr, x, b.y + y + dy, rr, col);
    }
    for (int i = 0; i < 160; ++i) {
        double x = b.x + b.w * r.uniform(), y = b.h * r.uniform();
        fill(cr, circle(x, b.y + y, r.uniform(0.6, 1.6)), p::white.alpha(r.uniform(0.5, 1)));
    }
}

// The finish band: a glowing chequered banner with a star at each end.
void finishBand(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Box band = b.inset(0, b.h * 0.25);
    glow(cr, b.cx(), b.cy(), b.w * 0.5, p::white.alpha(0.2));
    chequer(cr, band, 3, p::white, p::purple);
    stroke(cr, roundedRect(band, 2), p::yellow, 3);
    for (double x : {b.x + b.h * 0.5, b.right() - b.h * 0.5}) goldStar(cr, x, b.cy(), b.h * 0.45);
}

const PictureRecipes pictures("Space", __FILE__, {
    {"arrow-left", [](Canvas& c) { arrowPlate(c, Symbol::ArrowLeft); }},
    {"arrow-right", [](Canvas& c) { arrowPlate(c, Symbol::ArrowRight); }},
    {"end-heart", bigHeart},
    {"end-station", station},
    {"o-manmade*", manMade},
    {"o-planet*", planetFrame},
    {"power_star", powerStar},
    {"progress-bg", barFrame},
    {"progress-end", barEnd},
    {"progress-fg", barFill},
    {"progress-player", barPlayer},
    {"rocket-ex", flame},
    {"space_unicorn", unicornRocket},
    {"star*", dustStreak},
    {"timer-bg", timerPlate},
    {"bg-bottom-layer", backdrop},
    {"bg-top-layer", nebula},
    {"finishLine", finishBand},
    {"shield", shield},
});

// --- sounds ----------------------------------------------------------------------------------------------

using namespace synth;

// Bumping into something: a metal clonk with a ring, three ways.
Audio clonk(SoundContext& s) {
    int n = s.name.back() - '0';
    Audio a = sfx::thud(s, 180 + 40 * n, 0.2);
    Oscillator o1(s.rate), o2(s.rate);
    double hz = 900 + 180 * n;
    mixInto(a, render(0.5, [&](double t) { return attackDecay(t, 0.002, 0.12) * (o1.sine(hz) + 0.6 * o2.sine(hz * 1.47)); }, s.rate), 0.01, 0.35);
    return sfx::finish(a, 0.85);
}

// The rocket's engine while it flies: a warm rumble with a steady hum (a seamless loop).
Audio engine(SoundContext& s) {
    const double length = 2.0, overlap = 0.2;
    Noise noise(s.random);
    Filter rumble(s.rate), hiss(s.rate);
    Oscillator hum(s.rate), hum2(s.rate);
    Audio a = render(length + overlap, [&](double t) {
        double n = noise.next();
        rumble.run(n, 220, 0.8);
        hiss.run(n, 2600, 0.9);
        double wobble = 1 + 0.08 * std::sin(kTau * 4 * t);
        return 0.9 * rumble.low * wobble + 0.12 * hiss.band + 0.12 * (hum.sine(110) + 0.5 * hum2.sine(165));
    }, s.rate);
    return sfx::finish(sfx::seamless(a, length, overlap), 0.7, 0);
}

// Lift-off: the rumble swelling and rising away.
Audio takeOff(SoundContext& s) {
    Noise noise(s.random);
    Filter f(s.rate);
    const double length = 1.6;
    Audio a = render(length, [&](double t) {
        f.run(noise.next(), 150 + 1200 * std::pow(t / length, 1.5), 1.2);
        return f.band * window(t, 0.3, 0.8, 0.5);
    }, s.rate);
    mixInto(a, sfx::slide(s, 200, 900, 1.2), 0.2, 0.3);
    return sfx::finish(a, 0.8, 0.2);
}

Audio turboIn(SoundContext& s) {
    return sfx::layered({{sfx::whoosh(s, 0.45, 400, 3800)}, {sfx::slide(s, 300, 1500, 0.4), 0, 0.5}}, 0.8);
}

Audio turboOut(SoundContext& s) {
    return sfx::layered({{sfx::slide(s, 1400, 300, 0.5)}, {sfx::whoosh(s, 0.4, 2500, 300), 0, 0.4}}, 0.75);
}

// The shield knocks something away: a springy boink.
Audio kick(SoundContext& s) { return sfx::boing(s, 500, 1200, 0.22); }

Audio starTaken(SoundContext& s) { return sfx::chime(s, {84, 88, 91, 96, 100}, 0.045, 0.3); }

// The station has arrived: a warm fanfare, a sparkle and a "yay!".
Audio arrived(SoundContext& s) {
    using I = Instrument;
    std::vector<Note> notes = {{0, 0.3, 67, 0.6, I::Bell}, {0.33, 0.3, 71, 0.6, I::Bell}, {0.66, 0.3, 74, 0.6, I::Bell},
                               {1.0, 1.6, 79, 0.8, I::Bell}, {1.0, 1.6, 67, 0.3, I::Pad}, {1.0, 1.6, 71, 0.3, I::Pad}};
    return sfx::layered({{sfx::jingle(s, notes, 130, 2.2)}, {sfx::yay(s), 1.0, 0.6}}, 0.8, 0.3);
}

const SoundRecipes sounds("Space", __FILE__, {
    {"collision*", clonk},
    {"end", arrived},
    {"star", starTaken},
    {"take-off", takeOff},
    {"turbo-in", turboIn},
    {"turbo-out", turboOut},
    {"obs-kick", kick},
    {"fly", engine},
});

}  // namespace
}  // namespace assetgen
