// The river ride (Assets/Images/Games/RiverRide): rocks and little boats with animal
// passengers drifting up the river, each drawn along its body in RiverObs so that what the
// child sees is what the boat bumps into; the unicorn paddling its round tub (facing left, as
// it starts); the wake behind it and the splashes and swirls around it; the river between
// grassy banks, its shimmering overlay, the finish band and the effects.
#include <cmath>
#include <vector>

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

using Outline = std::vector<std::pair<double, double>>;

// The outlines of the bodies in RiverObs (points at scale 1, about the picture's centre); the
// pictures show them at scale 0.5.
Outline bodyOutline(const std::string& name) {
    if (name == "obs1") return {{-84, 27.5}, {-82, 10.5}, {-51, -21.5}, {-31, -42.5}, {32, -37.5}, {73, -32.5}, {88, -21.5}, {92, -1.5}};
    if (name == "obs2") return {{-62.5, 31.5}, {-57.5, -7.5}, {-17.5, -39.5}, {37.5, -34.5}, {67.5, -21.5}, {79.5, -8.5}};
    if (name == "obs3") return {{-72.5, 36}, {-44.5, -5}, {-10.5, -38}, {44.5, -4}, {74.5, 33}};
    if (name == "obs4") return {{-59, 2}, {-38, -25}, {-8, -42}, {28, -28}, {55, -1}};
    if (name == "obs5") return {{-52, -2}, {-48, -15}, {-34, -29}, {-4, -40}, {26, -29}, {44, -17}, {53, 1}};
    if (name == "obs6") return {{-54.5, -0.5}, {-50.5, -15.5}, {-33.5, -27.5}, {-4.5, -37.5}, {29.5, -26.5}, {51.5, -14.5}, {58.5, -1.5}};
    if (name == "boat1") return {{-98.5, 47.5}, {-98.5, 27.5}, {-82.5, 2.5}, {-47.5, -22.5}, {8.5, -50.5}, {49.5, -67.5}, {99.5, -38.5}, {83.5, -5.5}};
    if (name == "boat2")
        return {{-101.5, -27}, {-93.5, -38}, {-68.5, -53}, {-50.5, -58}, {-26.5, -50}, {27.5, -22}, {74.5, 13}, {93.5, 33}, {103.5, 52}, {-101.5, -14}};
    if (name == "boat3") return {{-83.5, 33.5}, {-78.5, 18.5}, {-48.5, -1.5}, {6.5, -31.5}, {27.5, -34.5}, {51.5, -24.5}, {73.5, -6.5}, {70.5, 9.5}, {-77.5, 43.5}};
    if (name == "boat4") return {{-64.5, -65}, {-35.5, -60}, {1.5, -42}, {64.5, 0}, {84.5, 22}, {92.5, 39}, {-71.5, 6}, {-90.5, -18}, {-92.5, -31}, {-76.5, -46}};
    // "unicorn": only the tub at the bottom of the picture
    return {{-4, 18.5}, {26, 19.5}, {52, 25.5}, {64, 32.5}, {68, 45.5}, {68, 58.5}, {60, 69.5}, {34, 82.5}, {1, 87.5},
            {-34, 84.5}, {-53, 79.5}, {-64, 70.5}, {-68, 61.5}, {-68, 45.5}, {-60, 32.5}, {-44, 24.5}, {-22, 20.5}};
}

// The outline in the frame's units.
Outline inFrame(const Outline& o, Size full, double inset = 0) {
    double cx = full.w / 2.0, cy = full.h / 2.0;
    Outline out;
    for (auto [x, y] : o) {
        double ux = cx + x * 0.5, uy = cy + y * 0.5;
        // pulled a little toward the centre so that the outline stays inside the frame
        out.push_back({cx + (ux - cx) * (1 - inset), cy + (uy - cy) * (1 - inset)});
    }
    return out;
}

std::pair<double, double> centreOf(const Outline& o) {
    double x = 0, y = 0;
    for (auto [px, py] : o) {
        x += px;
        y += py;
    }
    return {x / o.size(), y / o.size()};
}

// --- rocks ------------------------------------------------------------------------------------------

void rock(Canvas& c) {
    cairo_t* cr = c.cr();
    Size full = c.full();
    Space s({0, 0, double(full.w), double(full.h)}, full.w, full.h);
    Outline o = inFrame(bodyOutline(c.name()), full, 0.06);
    auto [cx, cy] = centreOf(o);
    // the water foams around its foot
    fill(cr, ellipseAt(s, cx, cy + full.h * 0.22, full.w * 0.46, full.h * 0.18), p::white.alpha(0.5));
    Path body = smoothClosed(s, o);
    paint(cr, body, soft(Color::hex(0xA9A2B8), s, 1.6));
    {
        ClipTo clip(cr, body);
        fill(cr, ellipseAt(s, cx - full.w * 0.1, cy - full.h * 0.2, full.w * 0.3, full.h * 0.18), p::white.alpha(0.35));
        fill(cr, ellipseAt(s, cx + full.w * 0.15, cy + full.h * 0.25, full.w * 0.4, full.h * 0.2), p::slate.alpha(0.25));
        Random& r = c.random();
        for (int i = 0; i < 3; ++i)
            fill(cr, circleAt(s, cx + full.w * r.uniform(-0.3, 0.3), cy + full.h * r.uniform(-0.1, 0.2), full.h * 0.05), p::green.alpha(0.6));
    }
}

// --- boats ------------------------------------------------------------------------------------------

// A round-headed animal passenger: a duck, a frog, a bunny or a kitten.
void passenger(cairo_t* cr, const Space& s, double x, double y, double r, int kind) {
    const Color coat[] = {p::yellow, p::lime, p::snow, p::orange};
    Color c = coat[kind % 4];
    if (kind == 2) {  // bunny ears
        for (double d : {-0.45, 0.45}) paint(cr, ellipseAt(s, x + d * r, y - r * 1.3, r * 0.28, r * 0.7), soft(c, s, 1.2));
    }
    if (kind == 3) {  // kitten ears
        for (double d : {-1.0, 1.0}) paint(cr, polygon(s, {{x + d * r * 0.9, y - r * 0.3}, {x + d * r * 0.7, y - r * 1.2}, {x + d * r * 0.2, y - r * 0.8}}), soft(c, s, 1.2));
    }
    paint(cr, circleAt(s, x, y, r), soft(c, s, 1.4));
    if (kind == 1) {  // frog eyes on top
        for (double d : {-0.5, 0.5}) {
            paint(cr, circleAt(s, x + d * r, y - r * 0.8, r * 0.4), soft(c, s, 1));
            fill(cr, circleAt(s, x + d * r, y - r * 0.8, r * 0.2), p::ink);
        }
    } else {
        for (double d : {-0.38, 0.38}) fill(cr, circleAt(s, x + d * r, y - r * 0.1, r * 0.15), p::ink);
    }
    if (kind == 0)
        paint(cr, ellipseAt(s, x, y + r * 0.35, r * 0.4, r * 0.2), flat(p::orange, s, 0.8));
    else
        arc(cr, s, x, y + r * 0.2, r * 0.3, 20, 160, p::ink, 1);
}

void boat(Canvas& c) {
    cairo_t* cr = c.cr();
    Size full = c.full();
    Space s({0, 0, double(full.w), double(full.h)}, full.w, full.h);
    int k = c.name().back() - '1';
    const Color hulls[] = {p::red, p::blue, p::green, p::purple};
    Outline o = inFrame(bodyOutline(c.name()), full, 0.06);
    auto [cx, cy] = centreOf(o);
    Path hull = smoothClosed(s, o);
    paint(cr, hull, soft(hulls[k], s, 1.6));
    // the deck inside the hull and a seat across it
    Outline inner;
    for (auto [x, y] : o) inner.push_back({cx + (x - cx) * 0.72, cy + (y - cy) * 0.72 - 1});
    Path deck = smoothClosed(s, inner);
    paint(cr, deck, flat(Color::hex(0xE8B87A), s, 1.2).lineColor(hulls[k].darker(0.4)));
    {
        ClipTo clip(cr, deck);
        for (int i = -3; i <= 3; ++i) line(cr, s, {{cx - 60 + i * 6.0, cy + 40}, {cx + 60 + i * 6.0, cy - 40}}, p::brown.alpha(0.35), 1);
    }
    passenger(cr, s, cx, cy - full.h * 0.05, std::min(full.w, full.h) * 0.17, k);
}

// --- the unicorn in its tub ------------------------------------------------------------------------------

void unicornBoat(Canvas& c) {
    cairo_t* cr = c.cr();
    Size full = c.full();
    Space s({0, 0, double(full.w), double(full.h)}, full.w, full.h);
    Color wood = Color::hex(0xC98A4B);
    Outline o = inFrame(bodyOutline("unicorn"), full, 0.02);
    // the tub's far rim, behind the rider
    paint(cr, ellipseAt(s, 35, 59, 32, 7), flat(wood.darker(0.2), s, 1.2));
    // the oar across the tub
    line(cr, s, {{6, 76}, {64, 40}}, p::brown.darker(0.1), 3.5);
    paint(cr, ellipseAt(s, 64, 38, 6, 4), soft(p::sand, s, 1));
    unicornHead(cr, s.at(4, 0, 56, 60), true);
    // the hull (the body's outline below the rim), covering the rider from the chest down
    {
        ClipTo clip(cr, boxAt(s, -5, 59, 80, 40, 0));
        paint(cr, smoothClosed(s, o), soft(wood, s, 1.6));
        for (double y : {66.0, 74.0, 82.0}) line(cr, s, {{0, y}, {70, y}}, wood.darker(0.3).alpha(0.6), 1.2);
    }
    paint(cr, ellipseAt(s, 35, 60, 33.5, 4.5), soft(wood.lighter(0.2), s, 1.2).noShadow());
    for (double x : {22.0, 48.0}) paint(cr, boxAt(s, x - 5, 56, 10, 8, 3), soft(p::lavender, s, 1).noGloss());  // hooves on the rim
}

// --- wake, swirls and splashes ------------------------------------------------------------------------------

// The wake: two foamy arms spreading out behind the boat (upstream, the top of the picture),
// fading as they go.
void wake(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 14; ++i) {
            double t = i / 13.0;
            double x = b.cx() + side * b.w * (0.08 + 0.36 * t), y = b.bottom() - b.h * (0.1 + 0.85 * t);
            fill(cr, circle(x + r.uniform(-2, 2), y, b.w * (0.09 - 0.04 * t)), p::white.alpha(0.8 * (1 - t) + 0.1));
        }
    }
    fill(cr, ellipse(Box::around(b.cx(), b.bottom() - b.h * 0.12, b.w * 0.4, b.h * 0.12)), p::white.alpha(0.6));
}

// A swirl of the water: rings of foam, flat, as seen from above.
void swirl(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(1);
    int n = c.name().back() - '0';
    if (n >= 2 && n <= 5) {
        // the "twirl" strip: the swirl turns a little further in each frame
        double turn = (n - 2) * 0.5;
        stroke(cr, [&](cairo_t* k) {
            for (int i = 0; i <= 60; ++i) {
                double t = i / 60.0, a = turn + t * 3.5 * kPi;
                double x = b.cx() + std::cos(a) * b.w * 0.48 * t, y = b.cy() + std::sin(a) * b.h * 0.48 * t;
                i ? cairo_line_to(k, x, y) : cairo_move_to(k, x, y);
            }
        }, p::white, std::max(1.0, b.h * 0.1));
        stroke(cr, ellipse(b), p::white.alpha(0.6), std::max(0.8, b.h * 0.05));
        return;
    }
    // the splashes: a few drops and a ring
    stroke(cr, ellipse(b.inset(b.w * 0.1, b.h * 0.2)), p::white, std::max(0.8, b.h * 0.1));
    Random& r = c.random();
    for (int i = 0; i < 5; ++i)
        fill(cr, circle(b.x + b.w * r.uniform(0.1, 0.9), b.y + b.h * r.uniform(0.1, 0.9), b.minSide() * r.uniform(0.06, 0.12)), p::white);
}

void finishFrame(Canvas& c) { chequer(c.cr(), c.box(), 3, p::white, p::ink); }

// --- pictures outside the sheet -------------------------------------------------------------------------------

// The river between two grassy banks; it joins itself top to bottom (every wavy edge and every
// decoration repeats with the picture's height), so segments stack without a seam. The banks
// are narrow: the screen shows only the middle of the picture.
void riverPattern(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    Color river = Color::hex(0x3FB7E8);
    fill(cr, [&](cairo_t* k) { cairo_rectangle(k, b.x, b.y, b.w, b.h); }, river);
    for (int i = 0; i < 90; ++i) {
        double x = b.x + b.w * r.uniform(0.15, 0.85), y = r.uniform(0, b.h), w = r.uniform(14, 30);
        for (double dy : {0.0, -b.h, b.h})
            stroke(cr, [&](cairo_t* k) { cairo_arc(k, x, b.y + y + dy, w, 1.15 * kPi, 1.85 * kPi); }, p::white.alpha(0.3), 2.5);
    }
    auto bank = [&](bool left) {
        Path p = [=](cairo_t* k) {
            cairo_new_sub_path(k);
            double edge = left ? b.x - 10 : b.right() + 10;
            cairo_move_to(k, edge, b.y - 2);
            for (int i = 0; i <= 64; ++i) {
                double y = b.y - 2 + (b.h + 4) * i / 64.0, wave = 10 * std::sin(i * 2 * kPi / 16) + 6 * std::sin(i * 2 * kPi / 32 + 1);
                cairo_line_to(k, left ? b.x + 108 + wave : b.right() - 108 + wave, y);
            }
            cairo_line_to(k, edge, b.bottom() + 2);
            cairo_close_path(k);
        };
        // sand at the water's edge, grass behind it
        Saved keep(cr);
        cairo_translate(cr, left ? 10 : -10, 0);
        paint(cr, p, Look(p::sand).width(2).flat());  // flat: a gradient would break the join
        cairo_translate(cr, left ? -16 : 16, 0);
        paint(cr, p, Look(p::green).width(2).flat());
    };
    bank(true);
    bank(false);
    for (int i = 0; i < 10; ++i) {
        double y = b.h * (i + 0.5) / 10;
        bool left = i % 2 == 0;
        double x = left ? b.x + r.uniform(20, 80) : b.right() - r.uniform(20, 80);
        if (i % 3 == 0)
            tree(cr, Box::around(x, b.y + y, 60, 90));
        else
            flower(cr, x, b.y + y, 12, p::rainbow[i % 6].lighter(0.3));
    }
    for (int i = 0; i < 6; ++i) {  // lily pads near the banks
        double y = b.h * (i + 0.25) / 6, x = i % 2 ? b.x + 150 : b.right() - 150;
        paint(cr, [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_arc(k, x, b.y + y, 16, 0.3, 2 * kPi - 0.3);
            cairo_line_to(k, x, b.y + y);
            cairo_close_path(k);
        }, Look(p::green.lighter(0.2)).noShadow());
        if (i % 2) flower(cr, x + 4, b.y + y - 4, 6, p::pink);
    }
}

// Shimmer on the water, shown stretched far more in height than in width: its ripples are drawn
// flat so that they look round once stretched.
void waterOverlay(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    for (int i = 0; i < 220; ++i) {
        double x = b.x + b.w * r.uniform(), y = b.y + b.h * r.uniform(), w = r.uniform(8, 22);
        Saved k(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.16);
        stroke(cr, [&](cairo_t* d) { cairo_arc(d, 0, 0, w, 1.1 * kPi, 1.9 * kPi); }, Color::hex(0xDFF8FF).alpha(0.9), 3);
    }
}

// The finish band: a rope across the river hung with chequered flags, a buoy at each end.
void finishLine(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, b.x, b.y + 20);
        cairo_curve_to(k, b.x + b.w * 0.3, b.y + 34, b.x + b.w * 0.7, b.y + 34, b.right(), b.y + 20);
    }, p::white, 4);
    for (int i = 0; i < 16; ++i) {
        double x = b.x + b.w * (i + 0.5) / 16, y = b.y + 20 + 14 * std::sin((i + 0.5) / 16 * kPi);
        Box flag = Box::around(x, y + 22, 32, 40);
        Path tri = polygon({{flag.x, flag.y}, {flag.right(), flag.y}, {flag.cx(), flag.bottom()}});
        fill(cr, tri, p::white);
        {
            ClipTo clip(cr, tri);
            chequer(cr, flag, 4, p::ink, p::white);
        }
        stroke(cr, tri, p::slate, 1.5);
    }
    for (double x : {b.x + 18, b.right() - 18}) paint(cr, circle(x, b.y + 24, 16), Look(p::red).lineColor(p::white));
}

const PictureRecipes pictures("RiverRide", __FILE__, {
    {"boat*", boat},
    {"finishline", finishFrame},
    {"obs*", rock},
    {"twirl*", swirl},
    {"unicorn-trail", wake},
    {"unicorn", unicornBoat},
    {"Background-pattern", riverPattern},
    {"Background-overlay", waterOverlay},
    {"finish-band", finishLine},
});

// --- sounds -------------------------------------------------------------------------------------------------

using namespace synth;

// Paddling: two strokes of the oar through the water in every loop, with the river's murmur.
Audio paddleLoop(SoundContext& s) {
    const double length = 1.6, overlap = 0.2;
    Audio a = sfx::noiseBed(s, length + overlap, 450, 0.7, true, 0.25);  // the river's murmur
    for (double at : {0.05, 0.85, length + 0.05}) {
        Noise n(s.random);
        Filter f(s.rate);
        Audio stroke = render(0.45, [&](double t) {
            f.run(n.next(), 600 + 1400 * t, 1.5);
            return f.band * bell(t, 0.45);
        }, s.rate);
        mixInto(a, stroke, at, 1.4);
        mixInto(a, sfx::splash(s, 0.5), at + 0.3, 0.3);
    }
    return sfx::finish(sfx::seamless(a, length, overlap), 0.7, 0);
}

// Bumping into a rock, a boat or the bank: a wooden bonk and a splash, four ways.
Audio collision(SoundContext& s) {
    int n = s.name.back() - '0';
    return sfx::layered({{sfx::thud(s, 140 + 30 * n, 0.18)}, {sfx::splash(s, 0.5 + 0.15 * n), 0.03, 0.6}}, 0.85);
}

// The finish: a bright fanfare and cheers.
Audio finished(SoundContext& s) {
    using I = Instrument;
    std::vector<Note> notes = {{0, 0.25, 72, 0.7, I::MusicBox}, {0.25, 0.25, 76, 0.7, I::MusicBox}, {0.5, 0.25, 79, 0.7, I::MusicBox},
                               {0.75, 1.5, 84, 0.8, I::Bell},   {0.75, 1.5, 76, 0.3, I::Pad}};
    return sfx::layered({{sfx::jingle(s, notes, 140, 1.6)}, {sfx::cheering(s, 2.0), 0.6, 0.6}}, 0.8, 0.3);
}

// Turning round: a quick swish of water.
Audio turn(SoundContext& s) {
    return sfx::layered({{sfx::whoosh(s, 0.25, 500, 2200)}, {sfx::splash(s, 0.5), 0.1, 0.4}}, 0.75);
}

const SoundRecipes sounds("RiverRide", __FILE__, {
    {"paddle", paddleLoop},
    {"collision*", collision},
    {"end", finished},
    {"turn", turn},
});

}  // namespace
}  // namespace assetgen
