// The candy catch (Assets/Images/Games/CandyCatch): the unicorn's faces, the ground strip, six
// wrapped sweets in the colours their bursts use, the striped rope, the sack in three layers
// (a sack with a face, since it chews), the candy-land backdrop and the game's twelve effects.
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

// --- the candies -------------------------------------------------------------------------------

struct CandyColors {
    Color body, stripe, dark;
};

// The three colours of each kind, as its bursts use them.
CandyColors candyColors(int kind) {
    switch (kind) {
        case 1: return {Color::hex(0xE90C6F), Color::hex(0xFFEC52), Color::hex(0x8D001E)};
        case 2: return {Color::hex(0x08A701), Color::hex(0xF8E702), Color::hex(0x006D00)};
        case 3: return {Color::hex(0xC00BCD), Color::hex(0xFBC304), Color::hex(0x4A0058)};
        case 4: return {Color::hex(0xFCEB8F), Color::hex(0xE4392A), Color::hex(0xB0601A)};
        case 5: return {Color::hex(0xA915B0), Color::hex(0xED3DF3), Color::hex(0x6E0079)};
        default: return {Color::hex(0xD5005D), Color::hex(0xF9D4E1), Color::hex(0xE971A8)};
    }
}

// A sweet in a twisted wrapper: the body in the middle, a fan of wrapper on each side.
void wrappedCandy(cairo_t* cr, Box box, const CandyColors& k, double designH, double bodyRx) {
    Space s(box, 100, designH);
    double cy = designH / 2, ry = designH / 2 - 3.5;
    Look wrap = flat(k.body.lighter(0.35), s, 1.8).lineColor(k.dark);
    for (double d : {-1.0, 1.0}) {
        double inner = 50 + d * (bodyRx - 4), outer = 50 + d * 47;
        Path fan = curves(s, {inner, cy}, {{inner + d * 8, cy - 4, outer - d * 6, 2, outer, 3},
                                           {outer + d * 2, cy - 6, outer + d * 2, cy + 6, outer, designH - 3},
                                           {outer - d * 6, designH - 2, inner + d * 8, cy + 4, inner, cy}});
        paint(cr, fan, wrap);
        for (double t : {0.35, 0.7})
            line(cr, s, {{inner + d * (outer - inner) * t * 0.8, cy - ry * t * 0.6}, {outer - d * 3, cy - ry * 0.15}}, k.dark.alpha(0.45), 1.2);
        fill(cr, boxAt(s, 50 + d * (bodyRx - 2) - 3, cy - 6, 6, 12, 3), k.stripe);  // the twist
    }
    Path body = ellipseAt(s, 50, cy, bodyRx, ry);
    paint(cr, body, Look(k.body).width(outline(s, 2)).lineColor(k.dark));
    {
        ClipTo clip(cr, body);
        for (int i = -4; i <= 4; ++i) {
            double x = 50 + i * 9;
            fill(cr, polygon(s, {{x - 2.2, 0}, {x + 2.2, 0}, {x + 10.2, designH}, {x + 5.8, designH}}), k.stripe.alpha(0.9));
        }
    }
    fill(cr, ellipseAt(s, 43, cy - ry * 0.45, bodyRx * 0.38, ry * 0.22), p::white.alpha(0.6));
}

// A round swirl sweet.
void swirlCandy(cairo_t* cr, Box box, const CandyColors& k) {
    Box b = box.square();
    Space s(b, 100, 100);
    Path disc = circleAt(s, 50, 50, 44);
    paint(cr, disc, Look(k.body).width(outline(s, 2.4)).lineColor(k.dark));
    {
        ClipTo clip(cr, disc);
        stroke(cr, [&](cairo_t* c) {
            for (int i = 0; i <= 90; ++i) {
                double t = i / 90.0, a = t * 3.2 * 2 * kPi, r = s.S(2 + 42 * t);
                double x = s.X(50) + r * std::cos(a), y = s.Y(50) + r * std::sin(a);
                i ? cairo_line_to(c, x, y) : cairo_move_to(c, x, y);
            }
        }, k.stripe, s.S(9));
    }
    stroke(cr, disc, k.dark, outline(s, 1.2));
    fill(cr, ellipseAt(s, 36, 30, 13, 7), p::white.alpha(0.6));
}

// A heart-shaped sweet with a pale swirl of icing.
void heartCandy(cairo_t* cr, Box box, const CandyColors& k) {
    Box b = box.fit(55, 48);
    Space s(b, 110, 96);
    Path h = heart(s.at(5, 5, 100, 86));
    paint(cr, h, Look(k.body).width(outline(s, 2.4)).lineColor(k.body.darker(0.5)));
    {
        ClipTo clip(cr, h);
        stroke(cr, [&](cairo_t* c) {
            for (int i = 0; i < 4; ++i) {
                double y = s.Y(24 + i * 16);
                cairo_move_to(c, s.X(8), y);
                for (int j = 0; j <= 10; ++j) cairo_line_to(c, s.X(8 + j * 9.4), y + s.S(4) * std::sin(j * kPi / 2));
            }
        }, k.stripe.alpha(0.85), s.S(4.5));
    }
    fill(cr, ellipseAt(s, 30, 24, 12, 7), p::white.alpha(0.65));
    fill(cr, circleAt(s, 78, 24, 4), p::white.alpha(0.5));
}

void candyFrame(Canvas& c) {
    int kind = c.name().back() - '0';
    Box b = c.box().inset(0.6);
    CandyColors k = candyColors(kind);
    switch (kind) {
        case 4: wrappedCandy(c.cr(), b, k, 55, 24); break;
        case 5: swirlCandy(c.cr(), b, k); break;
        case 6: heartCandy(c.cr(), b, k); break;
        default: wrappedCandy(c.cr(), b, k, 100.0 * b.h / b.w, 22); break;
    }
}

// --- the rope ------------------------------------------------------------------------------------

// One piece of a twisted pink and white sugar rope; neighbours overlap, so it reads as one.
void ropeSegment(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(0.5, 0.3);
    Path body = roundedRect(b, b.w / 2);
    paint(cr, body, Look(p::white).width(0.7).lineColor(p::rose.darker(0.35)).noShadow().noGloss());
    {
        ClipTo clip(cr, body);
        for (double y = b.y - b.w; y < b.bottom() + b.w; y += b.w * 1.2)
            fill(cr, polygon({{b.x, y}, {b.right(), y - b.w * 0.7}, {b.right(), y - b.w * 0.1}, {b.x, y + b.w * 0.6}}), p::rose);
        fill(cr, roundedRect({b.x + b.w * 0.2, b.y + 1, b.w * 0.22, b.h - 2}, b.w * 0.1), p::white.alpha(0.45));
    }
}

// --- the sack ------------------------------------------------------------------------------------

const Color kBurlap = Color::hex(0xE0A867);

// The front's frame, as design units: the back is drawn in them too, so that what the two
// pictures show of the opening meets where the back's frame ends. The game shows both at the
// same scale, centred on each other, the back's top 13 units (shown) above the front's.
constexpr double kFrontW = 115, kFrontH = 107, kBackW = 105, kBackH = 33;
constexpr double kBackLeft = (kFrontW - kBackW) / 2, kBackTop = -13 / 1.5;

// The front's outline, traced along the sack's body (its walls are fixed in the game, the
// body's points halved and moved from the frame's centre to its corner): the two top corners
// held up as posts, the left one lower; the near lip sagging between them; the neck pinched
// where the walls narrow; the bag bulging below it to the frame's sides.
const std::vector<std::pair<double, double>>& sackOutline() {
    static const std::vector<std::pair<double, double>> points = {
        // the left post and the near lip
        {7.5, 30.2}, {10.5, 32.2}, {12.6, 33.9}, {14.2, 34.6}, {35, 34.6}, {58, 34.4}, {82, 33.6}, {101.8, 31.8},
        // the right post
        {102.2, 26.4}, {104.2, 24.8}, {106.4, 26.6}, {108.6, 30.2}, {110.6, 34.2}, {112.4, 38.6}, {113.6, 43.4},
        // the right side: the neck, the bulge
        {109.4, 49.2}, {107.8, 53.4}, {109.8, 61.6}, {113.2, 69.6}, {113.8, 78}, {113.6, 86}, {113.4, 94},
        // the bottom
        {110.2, 101.8}, {100, 105.6}, {57.5, 106.4}, {15, 105.6}, {4.6, 101.8},
        // the left side: the bulge, the neck, the post
        {1.4, 94}, {0.8, 84}, {0.2, 76}, {1.4, 70}, {2.6, 64}, {4.4, 56}, {5.4, 50.6}, {3.9, 47}, {1.9, 42.4},
        {1.8, 38}, {2.6, 34.6}, {5, 32.4},
    };
    return points;
}

// The opening between the posts, in the front's units: the far lip arching over the dark
// inside, both reaching down behind the near lip.
void sackOpening(cairo_t* cr, const Space& s) {
    Color edge = kBurlap.darker(0.55);
    Path farLip = curves(s, {15.2, 40}, {{15.2, 13, 28, 7, 57.5, 7}, {87, 7, 101.8, 13, 101.8, 40}, {70, 40, 40, 40, 15.2, 40}});
    paint(cr, farLip, Look(kBurlap.lighter(0.1)).width(outline(s, 1.4)).lineColor(edge).flat());
    const auto innerEdge = [&](cairo_t* k) {
        cairo_move_to(k, s.X(21), s.Y(40));
        cairo_curve_to(k, s.X(21), s.Y(18), s.X(34), s.Y(12), s.X(57.5), s.Y(12));
        cairo_curve_to(k, s.X(81), s.Y(12), s.X(95.5), s.Y(18), s.X(95.5), s.Y(40));
    };
    {
        Saved g(cr);
        cairo_new_path(cr);
        innerEdge(cr);
        cairo_close_path(cr);
        setGradient(cr, 0, s.Y(12), 0, s.Y(30), {{0, Color::hex(0x6A3E26)}, {1, Color::hex(0x4A2A1A)}});
        cairo_fill(cr);
    }
    stroke(cr, innerEdge, edge, outline(s, 1.2));
}

void sackFront(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), kFrontW, kFrontH);
    Color edge = kBurlap.darker(0.55);
    // What the back's frame cannot show of the opening, between the posts (and a little of what
    // it shows, so that no seam is seen). Drawn whole and then laid on through the clip, so that
    // the clip's soft edge does not let the far lip show through the inside.
    cairo_push_group(cr);
    sackOpening(cr, s);
    cairo_pop_group_to_source(cr);
    {
        ClipTo clip(cr, polygon(s, {{14.8, kBackTop + kBackH - 2}, {102, kBackTop + kBackH - 2}, {102, 40}, {14.8, 40}}));
        cairo_paint(cr);
    }
    Path bag = smoothClosed(s, sackOutline());
    paint(cr, bag, Look(kBurlap).width(outline(s, 1.2)).lineColor(edge).noShadow().noGloss());
    {
        ClipTo clip(cr, bag);
        for (double y = 40; y < 107; y += 7) line(cr, s, {{0, y}, {115, y - 3}}, kBurlap.darker(0.18).alpha(0.35), 1);
        for (double x = 8; x < 115; x += 7) line(cr, s, {{x, 22}, {x - 2, 107}}, kBurlap.darker(0.18).alpha(0.25), 1);
        fill(cr, ellipseAt(s, 57, 104, 60, 10), kBurlap.darker(0.2).alpha(0.35));
        // the rolled lip with its stitches, the posts included
        Path lip = curves(s, {-2, 20}, {{40, 20, 80, 16, 118, 18}, {118, 30, 118, 40, 118, 46},
                                       {80, 45, 40, 43, -2, 44}, {-2, 36, -2, 28, -2, 20}});
        paint(cr, lip, Look(kBurlap.lighter(0.15)).width(outline(s, 1.2)).lineColor(edge).flat());
        for (double x = 16; x < 100; x += 9) line(cr, s, {{x, 38.5 + x * 0.01}, {x + 4, 42 + x * 0.01}}, edge.alpha(0.5), 1.1);
        // the cord around the neck
        Path cord = curves(s, {-2, 46.5}, {{40, 49.5, 80, 51, 118, 48.5}, {118, 51, 118, 53.5, 118, 55},
                                         {80, 57.5, 40, 56, -2, 53}, {-2, 51, -2, 48.5, -2, 46.5}});
        paint(cr, cord, Look(p::rose).width(outline(s, 1)).lineColor(p::rose.darker(0.45)).flat());
        for (double x = 6; x < 112; x += 6) line(cr, s, {{x, 47.5 + x * 0.02}, {x + 3, 54.5 + x * 0.02}}, p::rose.darker(0.3).alpha(0.6), 0.9);
    }
    stroke(cr, bag, edge, outline(s, 1.2));
    // the cord's bow
    for (double d : {-1.0, 1.0})
        paint(cr, polygon(s, {{88, 52}, {88 + d * 9, 46}, {88 + d * 10, 58}}), Look(p::pink).width(outline(s, 1)).lineColor(p::rose.darker(0.45)).flat());
    paint(cr, circleAt(s, 88, 52, 2.6), Look(p::rose).width(outline(s, 0.9)).lineColor(p::rose.darker(0.45)).flat());
    // a patch with stitches
    paint(cr, boxAt(s, 14, 80, 17, 15, 3), flat(p::pink.lighter(0.2), s, 1.2).lineColor(edge));
    {
        Saved d(cr);
        double dash[] = {s.S(2.5), s.S(2)};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, boxAt(s, 16.5, 82.5, 12, 10, 2), edge, s.S(0.9));
    }
    // the face
    Space f(s.at(31, 60, 54, 36), 56, 40);
    for (double x : {14.0, 42.0}) eye(cr, f, x, 11, 7.5, p::brown);
    arc(cr, f, 28, 19, 11, 20, 160, edge, 2.6);
    for (double x : {4.0, 52.0}) fill(cr, ellipseAt(f, x, 23, 6, 3.5), p::rose.alpha(0.4));
}

// The back of the opening: its upper part, drawn in the front's units.
void sackBack(Canvas& c) {
    const Box b = c.box();
    const double k = b.w / kBackW;
    sackOpening(c.cr(), Space({b.x - kBackLeft * k, b.y - kBackTop * k, kFrontW * k, kFrontH * k}, kFrontW, kFrontH));
}

void sackShadow(Canvas& c) { softShadow(c.cr(), c.box(), 0.4); }

// --- the unicorn -----------------------------------------------------------------------------------

void eatingFace(Canvas& c) { unicornBust(c.cr(), insetForPaint(c.box()), Mood::Chomp, Hooves::Holding); }
void poppingOut(Canvas& c) {
    Box b = insetForPaint(c.box());
    unicornBust(c.cr(), b, Mood::Happy, Hooves::Up);
    Random& r = c.random();
    for (int i = 0; i < 5; ++i)
        sparkle(c.cr(), b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.02, 0.3), b.w * r.uniform(0.04, 0.07), p::yellow.lighter(0.3));
}
void waitingFace(Canvas& c) { unicornBust(c.cr(), insetForPaint(c.box()), Mood::Wait, Hooves::Down); }

// --- ground and backdrop ------------------------------------------------------------------------------

// The ground strip: a grassy edge over chocolate earth with sprinkles; it tiles end to end.
void groundStrip(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    double top = b.y + b.h * 0.22;
    skyGradient(cr, {b.x, top, b.w, b.bottom() - top}, Color::hex(0xB77A52), Color::hex(0x8A5236));
    const Color sprinkles[] = {p::pink, p::yellow, p::sky, p::lime, p::white, p::lavender};
    for (int i = 0; i < 70; ++i) {
        double x = b.x + r.uniform() * b.w, y = top + b.h * r.uniform(0.25, 0.72), a = r.uniform(0, kPi);
        Saved k(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        fill(cr, roundedRect({-2.2, -0.7, 4.4, 1.4}, 0.7), sprinkles[i % 6]);
    }
    // the grass: a wavy band with tufts, in a period that divides the width so the ends meet
    Path turf = [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, b.x, top + b.h * 0.2);
        const int bumps = 24;
        for (int i = 0; i < bumps; ++i) {
            double x0 = b.x + b.w * i / bumps, x1 = b.x + b.w * (i + 1) / bumps;
            cairo_curve_to(k, x0 + (x1 - x0) * 0.3, top - b.h * 0.16, x0 + (x1 - x0) * 0.7, top - b.h * 0.16, x1, top + b.h * 0.02);
        }
        cairo_line_to(k, b.right(), top + b.h * 0.26);
        for (int i = bumps; i > 0; --i) {
            double x0 = b.x + b.w * i / bumps, x1 = b.x + b.w * (i - 1) / bumps;
            cairo_curve_to(k, x0 - (x0 - x1) * 0.3, top + b.h * 0.4, x0 - (x0 - x1) * 0.7, top + b.h * 0.4, x1, top + b.h * 0.26);
        }
        cairo_close_path(k);
    };
    paint(cr, turf, Look(p::green).width(1).noShadow().noGloss());
    for (int i = 0; i < 9; ++i) {
        double x = b.x + b.w * (i + 0.5) / 9 + r.uniform(-8, 8);
        flower(cr, x, top - b.h * 0.02, b.h * 0.07, p::rainbow[i % 6].lighter(0.35));
    }
}

void lollipopTree(cairo_t* cr, double x, double ground, double height, const Color& color) {
    double r = height * 0.22;
    paint(cr, roundedRect({x - height * 0.025, ground - height + r, height * 0.05, height - r}, height * 0.02), Look(p::white).lineColor(p::grey));
    Path disc = circle(x, ground - height + r, r);
    paint(cr, disc, Look(color).lineColor(color.darker(0.4)));
    ClipTo clip(cr, disc);
    stroke(cr, [&](cairo_t* c) {
        for (int i = 0; i <= 60; ++i) {
            double t = i / 60.0, a = t * 2.5 * 2 * kPi, rr = r * t;
            double px = x + rr * std::cos(a), py = ground - height + r + rr * std::sin(a);
            i ? cairo_line_to(c, px, py) : cairo_move_to(c, px, py);
        }
    }, p::white.alpha(0.8), r * 0.16);
}

void candyCane(cairo_t* cr, double x, double ground, double height) {
    double w = height * 0.09;
    Path cane = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc_negative(c, x - height * 0.14, ground - height + height * 0.14 + w, height * 0.14 + w / 2, 0, kPi);
        cairo_arc(c, x - height * 0.14, ground - height + height * 0.14 + w, height * 0.14 - w / 2, kPi, 0);
        cairo_close_path(c);
        cairo_rectangle(c, x - w / 2, ground - height + height * 0.14 + w, w, height - height * 0.14 - w);
    };
    paint(cr, cane, Look(p::white).lineColor(p::red.darker(0.35)));
    ClipTo clip(cr, cane);
    for (double y = ground - height - w; y < ground; y += w * 1.6)
        fill(cr, polygon({{x - height * 0.4, y}, {x + w, y - height * 0.16}, {x + w, y - height * 0.16 + w * 0.7}, {x - height * 0.4, y + w * 0.7}}), p::red);
}

void gumdrop(cairo_t* cr, double x, double ground, double size, const Color& color) {
    Path g = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - size / 2, ground);
        cairo_curve_to(c, x - size / 2, ground - size * 0.9, x + size / 2, ground - size * 0.9, x + size / 2, ground);
        cairo_close_path(c);
    };
    paint(cr, g, Look(color).noShadow());
    for (int i = 0; i < 5; ++i) fill(cr, circle(x - size * 0.25 + i * size * 0.12, ground - size * (0.25 + 0.1 * (i % 2)), size * 0.03), p::white.alpha(0.8));
}

// A candy land: a pink and blue sky with cotton-candy clouds, mint and strawberry hills, lollipop
// trees, candy canes and gumdrops; the top half stays clear for the swinging rope.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0xFFC6E4), Color::hex(0xBFE9FF));
    sunRays(cr, b, b.cx(), b.y - b.h * 0.05, p::white.alpha(0.25), 18);
    bokeh(cr, b.sub(0, 0, 1, 0.6), r, 18, p::white);
    for (int i = 0; i < 6; ++i) {
        double w = b.w * r.uniform(0.15, 0.26);
        Box cl = Box::around(b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.08, 0.5), w, w * 0.5);
        paint(cr, cloud(cl), Look(i % 2 ? Color::hex(0xFFE0F0) : Color::hex(0xE6F4FF)).lineColor(p::pink.alpha(0.5)).noShadow());
    }
    hill(cr, b, b.h * 0.66, 1.3, 0.6, Color::hex(0xFFB3D1));
    hill(cr, b, b.h * 0.72, 1.8, 2.4, Color::hex(0xA8EBCF));
    for (auto [fx, fh, col] : {std::tuple{0.08, 0.16, p::pink}, {0.22, 0.12, p::sky}, {0.8, 0.15, p::purple}, {0.93, 0.11, p::orange}})
        lollipopTree(cr, b.x + b.w * fx, b.y + b.h * 0.76, b.h * fh, col);
    candyCane(cr, b.x + b.w * 0.34, b.y + b.h * 0.79, b.h * 0.1);
    candyCane(cr, b.x + b.w * 0.7, b.y + b.h * 0.78, b.h * 0.08);
    hill(cr, b, b.h * 0.8, 1.1, 4.2, Color::hex(0x7EDDB0));
    const Color drops[] = {p::red, p::yellow, p::green, p::purple, p::orange, p::pink};
    for (int i = 0; i < 10; ++i)
        gumdrop(cr, b.x + b.w * (0.05 + 0.1 * i) + r.uniform(-10, 10), b.y + b.h * r.uniform(0.86, 0.9), b.w * r.uniform(0.035, 0.05), drops[i % 6]);
    for (int i = 0; i < 16; ++i)
        sparkle(cr, b.x + b.w * r.uniform(0.03, 0.97), b.y + b.h * r.uniform(0.05, 0.6), b.w * r.uniform(0.006, 0.014), p::white.alpha(0.9));
}

const PictureRecipes pictures("CandyCatch", __FILE__, {
    {"Unicorn1", eatingFace},
    {"Unicorn2", poppingOut},
    {"Unicorn3", waitingFace},
    {"bottom", groundStrip},
    {"candy*", candyFrame},
    {"rope-segment", ropeSegment},
    {"sack-back", sackBack},
    {"sack-front", sackFront},
    {"sack-shadow", sackShadow},
    {"Background", background},
});

// --- sounds ------------------------------------------------------------------------------------------

using sfx::Syllable;

Audio bite(SoundContext& s) {
    int n = s.name.back() - '0';
    return sfx::crunch(s, 0.16 + 0.02 * n, 1600 + 350 * n, 5 + n);
}

// The cut: a quick swish and a bright ring of the blade.
Audio blade(SoundContext& s) {
    Audio swish = sfx::whoosh(s, 0.22, 1500, 6000);
    synth::Oscillator a(s.rate), b(s.rate);
    Audio ring = synth::render(0.5, [&](double t) {
        return synth::attackDecay(t, 0.002, 0.12) * (a.sine(2960) + 0.5 * b.sine(4410));
    }, s.rate);
    synth::mixInto(swish, ring, 0.08, 0.25);
    return sfx::finish(swish, 0.8);
}

// A candy landing on the grass: a soft bump and a rattle.
Audio floorHit(SoundContext& s) {
    return sfx::layered({{sfx::thud(s, 170, 0.22)}, {sfx::crunch(s, 0.08, 3200, 3), 0.01, 0.25}}, 0.8);
}

// A new candy comes: a magic rising twinkle.
Audio foodCome(SoundContext& s) {
    return sfx::layered({
        {sfx::chime(s, {76, 79, 83, 88}, 0.07, 0.25)},
        {sfx::whoosh(s, 0.35, 600, 2400), 0, 0.3},
    }, 0.75);
}

// Hearts bursting out: little pops rising in pitch.
Audio hearts(SoundContext& s) {
    Audio a;
    a.rate = s.rate;
    for (int i = 0; i < 6; ++i) synth::mixInto(a, sfx::pop(s, 700 + 140 * i), 0.055 * i, 0.7);
    synth::mixInto(a, sfx::chime(s, {88, 91}, 0.1, 0.2), 0.2, 0.4);
    return sfx::finish(a, 0.75);
}

Audio yummy(SoundContext& s) {
    return sfx::voice(s, {Syllable{"u", 0.2, 400, 440, 'y', 'm', 0.0}, Syllable{"i", 0.34, 500, 430, 'm', 0}}, 0.04);
}

Audio nomNom(SoundContext& s) {
    return sfx::voice(s, {Syllable{"o", 0.13, 420, 440, 'n', 'm', 0.05}, Syllable{"o", 0.13, 450, 460, 'n', 'm', 0.05},
                          Syllable{"ei", 0.3, 520, 430, 'y', 0}});
}

// The unicorn pops out of the sack: a pop, a sparkle and a happy whinny.
Audio unicornOut(SoundContext& s) {
    return sfx::layered({
        {sfx::pop(s, 500)},
        {sfx::chime(s, {84, 88, 91, 96}, 0.06, 0.3), 0.05, 0.5},
        {sfx::voice(s, {Syllable{"ie", 0.55, 820, 520, 'h', 0}}, 0.09), 0.25, 0.8},
    }, 0.8);
}

const SoundRecipes sounds("CandyCatch", __FILE__, {
    {"bite*", bite},
    {"blade4", blade},
    {"floor", floorHit},
    {"food-come", foodCome},
    {"hearts", hearts},
    {"no", [](SoundContext& s) { return sfx::uhOh(s); }},
    {"yummy1", yummy},
    {"yummy2", nomNom},
    {"unicorn", unicornOut},
});

}  // namespace
}  // namespace assetgen
