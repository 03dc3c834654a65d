// The ice-cream game (Assets/Images/Games/IceCream): a glass sundae bowl in three layers,
// eight scoops with their toppings, five things that are no food (a sneaker, a rubber duck, a
// toy car, a book, a beach ball), the unicorn sitting behind the table with its front legs
// on it, an ice-cream parlour backdrop and the seven effects.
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

// --- the bowl -------------------------------------------------------------------------------------
//
// The bowl's opening is one ellipse in both pictures: the back shows all of it (the far rim and
// the glass inside), the front's top edge follows its near half, so scoops placed between the
// two sit in the bowl. In the front frame's units the ellipse is centred on (89.5, 16) with
// radii 88 x 27 (the back frame lies 12 units higher).

const Color kGlass = Color::hex(0xBFE9FF);

Path opening(const Space& s, double cy) { return ellipseAt(s, 89.5, cy, 87.5, 26.5); }

void bowlBack(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 177, 56);
    paint(cr, opening(s, 28), Look(kGlass.lighter(0.4)).width(outline(s, 2)).lineColor(p::blue.darker(0.2)).noShadow().noGloss());
    fill(cr, ellipseAt(s, 89.5, 31, 78, 20), kGlass.darker(0.08).alpha(0.8));
    fill(cr, ellipseAt(s, 60, 22, 30, 5), p::white.alpha(0.6));
}

void bowlFront(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 179, 93);
    Color edge = p::blue.darker(0.2);
    // the foot and the stem
    paint(cr, ellipseAt(s, 89.5, 86, 34, 6), soft(kGlass, s, 1.6).lineColor(edge));
    paint(cr, boxAt(s, 80, 64, 19, 24, 6), soft(kGlass, s, 1.6).lineColor(edge).noShadow());
    // the bowl under the near rim
    Path body = curves(s, {2, 16}, {{6, 58, 50, 72, 89.5, 72}, {129, 72, 173, 58, 177, 16}, {170, 34, 130, 43, 89.5, 43},
                                    {49, 43, 9, 34, 2, 16}});
    paint(cr, body, Look(kGlass).width(outline(s, 2)).lineColor(edge).noShadow());
    {
        ClipTo clip(cr, body);
        // a band of pink stripes and the glass's shine
        for (double x = -20; x < 190; x += 16) fill(cr, polygon(s, {{x, 50}, {x + 7, 50}, {x + 15, 80}, {x + 8, 80}}), p::pink.alpha(0.55));
        fill(cr, curves(s, {18, 30}, {{22, 46, 32, 56, 44, 60}, {40, 54, 34, 46, 30, 34}, {26, 32, 22, 31, 18, 30}}), p::white.alpha(0.7));
    }
    // the near rim: a rolled edge along the opening's lower half
    stroke(cr, [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, s.X(89.5), s.Y(16));
        cairo_scale(k, s.S(87.5), s.S(26.5));
        cairo_arc(k, 0, 0, 1, 0.02 * kPi, 0.98 * kPi);
        cairo_restore(k);
    }, p::white.alpha(0.9), s.S(3.5));
}

void bowlShadow(Canvas& c) { softShadow(c.cr(), c.box(), 0.35); }

// --- scoops ----------------------------------------------------------------------------------------

enum class Topping { Sprinkles, Wafer, Cherry, Chips, Drizzle, Star, Cream };

// A scoop of ice cream in a design space of 100 x 100: a dome with a drippy lower edge.
void scoop(cairo_t* cr, const Space& s, double cx, double cy, double r, const Color& flavour) {
    Path p = ellipseAt(s, cx, cy, r * 1.08, r);
    p = both(p, boxAt(s, cx - r * 1.1, cy, r * 2.2, r * 0.5, r * 0.25));
    for (int i = 0; i < 5; ++i) p = both(p, circleAt(s, cx - r * 0.84 + i * r * 0.42, cy + r * 0.52, r * 0.27));
    paint(cr, p, soft(flavour, s, 2.2));
    fill(cr, ellipseAt(s, cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.18), p::white.alpha(0.55));
}

void topping(cairo_t* cr, const Space& s, double cx, double top, double r, Topping t, Random& rnd) {
    switch (t) {
        case Topping::Sprinkles: {
            const Color colors[] = {p::yellow, p::sky, p::lime, p::white, p::purple, p::orange};
            for (int i = 0; i < 9; ++i) {
                double x = cx + rnd.uniform(-0.7, 0.7) * r, y = top + r * rnd.uniform(0.25, 0.95);
                Saved k(cr);
                cairo_translate(cr, s.X(x), s.Y(y));
                cairo_rotate(cr, rnd.uniform(0, kPi));
                fill(cr, roundedRect({-s.S(3), -s.S(1), s.S(6), s.S(2)}, s.S(1)), colors[i % 6]);
            }
            break;
        }
        case Topping::Wafer: {
            Saved k(cr);
            cairo_translate(cr, s.X(cx + r * 0.3), s.Y(top + r * 0.3));
            cairo_rotate(cr, 0.35);
            paint(cr, roundedRect({-s.S(6), -s.S(34), s.S(12), s.S(36)}, s.S(2)), soft(p::sand, s, 1.6));
            for (double y : {-28.0, -20.0, -12.0, -4.0}) fill(cr, roundedRect({-s.S(5), s.S(y), s.S(10), s.S(1.5)}, s.S(0.7)), p::brown.alpha(0.5));
            break;
        }
        case Topping::Cherry:
            paint(cr, circleAt(s, cx, top - 4, 9), soft(p::red, s, 1.6));
            line(cr, s, {{cx, top - 12}, {cx + 5, top - 24}}, p::green.darker(0.3), 2.2);
            fill(cr, circleAt(s, cx - 3, top - 7, 2.5), p::white.alpha(0.7));
            break;
        case Topping::Chips:
            for (int i = 0; i < 7; ++i)
                fill(cr, ellipseAt(s, cx + rnd.uniform(-0.7, 0.7) * r, top + r * rnd.uniform(0.3, 1.0), 3, 2.2), Color::hex(0x5A3320));
            break;
        case Topping::Drizzle:
            stroke(cr, [&](cairo_t* k) {
                cairo_move_to(k, s.X(cx - r * 0.8), s.Y(top + r * 0.5));
                for (int i = 1; i <= 8; ++i)
                    cairo_line_to(k, s.X(cx - r * 0.8 + i * r * 0.2), s.Y(top + r * (i % 2 ? 0.25 : 0.75)));
            }, Color::hex(0x6B3A22), s.S(3.5));
            break;
        case Topping::Star:
            paint(cr, star(s.X(cx), s.Y(top + 2), s.S(9), s.S(4.2)), soft(p::yellow, s, 1.4));
            break;
        case Topping::Cream: {
            Path cream = both(ellipseAt(s, cx, top + 4, r * 0.7, 8), both(ellipseAt(s, cx, top - 3, r * 0.5, 7), ellipseAt(s, cx + 2, top - 9, r * 0.28, 5)));
            paint(cr, cream, soft(p::cream, s, 1.6));
            paint(cr, circleAt(s, cx + 3, top - 17, 7), soft(p::red, s, 1.4));
            break;
        }
    }
}

struct ScoopStyle {
    Color flavour;
    Topping topping;
    Color second;      // a second scoop below, when its alpha is above 0
};

ScoopStyle scoopStyle(int n) {
    Color none = p::white.alpha(0);
    switch (n) {
        case 1: return {p::pink, Topping::Sprinkles, none};
        case 2: return {p::cream, Topping::Wafer, none};
        case 3: return {Color::hex(0xA86B4C), Topping::Cherry, none};
        case 4: return {Color::hex(0x9BE8C8), Topping::Chips, none};
        case 5: return {p::lavender, Topping::Wafer, Color::hex(0xFFE27A)};
        case 6: return {Color::hex(0xFFE27A), Topping::Star, none};
        case 7: return {Color::hex(0xF2B46B), Topping::Drizzle, none};
        default: return {Color::hex(0xFF8FB0), Topping::Cream, none};
    }
}

void scoopFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    ScoopStyle st = scoopStyle(c.name().back() - '0');
    Space s(b, 100, 100 * b.h / b.w);
    double h = 100 * b.h / b.w, r = 38;
    double cy = h - r * 0.9 - 5;
    if (st.second.a > 0) {
        scoop(cr, s, 50, cy, r, st.second);
        cy -= r * 1.05;
        r *= 0.9;
    }
    scoop(cr, s, 50, cy, r, st.flavour);
    topping(cr, s, 50, cy - r, r, st.topping, c.random());
}

// --- things that are no food ---------------------------------------------------------------------------

void sneaker(cairo_t* cr, Box box) {
    Space s(box, 64, 49);
    paint(cr, curves(s, {4, 40}, {{4, 26, 10, 14, 22, 12}, {30, 20, 40, 22, 48, 24}, {58, 26, 62, 32, 61, 40}, {40, 42, 20, 42, 4, 40}}), soft(p::blue, s, 1.6));
    paint(cr, boxAt(s, 2, 38, 61, 8, 4), soft(p::white, s, 1.4).lineColor(p::slate));
    for (int i = 0; i < 3; ++i) line(cr, s, {{24 + i * 5.0, 16 + i * 2.0}, {30 + i * 5.0, 22 + i * 1.5}}, p::white, 1.8);
    paint(cr, star(s.X(18), s.Y(30), s.S(5), s.S(2.3)), flat(p::yellow, s, 0.8));
}

void rubberDuck(cairo_t* cr, Box box) {
    Space s(box, 47, 44);
    paint(cr, both(ellipseAt(s, 22, 31, 20, 11), circleAt(s, 30, 15, 11)), soft(p::yellow, s, 1.6));
    paint(cr, polygon(s, {{39, 14}, {47, 17}, {39, 21}}), soft(p::orange, s, 1.2));
    eye(cr, s, 32, 12, 2.6, p::ink);
    paint(cr, ellipseAt(s, 17, 28, 8, 5), flat(p::gold, s, 1));
}

void toyCar(cairo_t* cr, Box box) {
    Space s(box, 75, 63);
    paint(cr, both(boxAt(s, 4, 26, 67, 22, 8), boxAt(s, 18, 10, 36, 24, 8)), soft(p::red, s, 1.8));
    paint(cr, boxAt(s, 23, 14, 12, 12, 3), flat(p::sky, s, 1));
    paint(cr, boxAt(s, 38, 14, 12, 12, 3), flat(p::sky, s, 1));
    for (double x : {20.0, 56.0}) {
        paint(cr, circleAt(s, x, 50, 10), soft(p::slate, s, 1.6));
        fill(cr, circleAt(s, x, 50, 4), p::grey);
    }
    fill(cr, circleAt(s, 67, 33, 3), p::yellow);
}

void book(cairo_t* cr, Box box) {
    Space s(box, 60, 50);
    paint(cr, boxAt(s, 6, 8, 50, 38, 3), soft(p::cream, s, 1.4).lineColor(p::slate));
    paint(cr, boxAt(s, 4, 4, 48, 38, 4), soft(p::purple, s, 1.8));
    fill(cr, boxAt(s, 4, 4, 7, 38, 3), p::purple.darker(0.25));
    paint(cr, star(s.X(31), s.Y(23), s.S(9), s.S(4.2)), flat(p::yellow, s, 1));
}

void beachBall(cairo_t* cr, Box box) {
    Box sq = box.square();
    Space s(sq, 100, 100);
    Path ball = circleAt(s, 50, 50, 44);
    paint(cr, ball, soft(p::white, s, 2.4).lineColor(p::slate));
    {
        ClipTo clip(cr, ball);
        const Color stripes[] = {p::red, p::yellow, p::blue};
        for (int i = 0; i < 3; ++i) {
            Saved k(cr);
            cairo_translate(cr, s.X(50), s.Y(50));
            cairo_rotate(cr, i * 2 * kPi / 3);
            fill(cr, ellipse({-s.S(14), -s.S(50), s.S(28), s.S(50)}), stripes[i]);
        }
        fill(cr, circleAt(s, 50, 50, 8), p::white);
    }
    stroke(cr, ball, p::slate, outline(s, 1.2));
    fill(cr, ellipseAt(s, 36, 28, 12, 7), p::white.alpha(0.55));
}

void noFoodFrame(Canvas& c) {
    Box b = c.box().inset(0.8);
    switch (c.name().back() - '0') {
        case 1: sneaker(c.cr(), b); break;
        case 2: rubberDuck(c.cr(), b); break;
        case 3: toyCar(c.cr(), b); break;
        case 4: book(c.cr(), b); break;
        default: beachBall(c.cr(), b); break;
    }
}

// --- the unicorn and the table ---------------------------------------------------------------------------

void unicornHeadFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Space s(c.box(), 158, 236);
    // its lowest quarter stands behind the table
    unicornBust(cr, s.at(0, 2, 158, 221), Mood::Smile, Hooves::None);
}

// A front leg resting on the table, its hoof at the bottom.
void frontLeg(Canvas& c, double lean) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Space s(b, b.w, b.h);
    PonyColors col = PonyColors::unicorn();
    Color edge = col.body.darker(0.45).mix(p::purple, 0.25);
    double w = b.w * 0.42;
    Saved keep(cr);
    cairo_translate(cr, s.X(b.w / 2), s.Y(0));
    cairo_rotate(cr, lean);
    paint(cr, roundedRect({-s.S(w / 2), -s.S(4), s.S(w), s.S(b.h - 12)}, s.S(w / 2)), Look(col.body).width(outline(s)).lineColor(edge).noGloss());
    paint(cr, roundedRect({-s.S(w / 2 + 2), s.S(b.h - 22), s.S(w + 4), s.S(16)}, s.S(5)), soft(col.hoof, s).noGloss());
}

// The table: a wooden top and a striped cloth with a scalloped hem hanging in front.
void table(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Space s(b, 384, 48);
    paint(cr, boxAt(s, 1, 2, 382, 12, 4), soft(Color::hex(0xE0A96D), s, 1.4).noShadow());
    Path cloth = [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, s.X(2), s.Y(11));
        cairo_line_to(k, s.X(382), s.Y(11));
        cairo_line_to(k, s.X(382), s.Y(38));
        for (int i = 16; i > 0; --i) {
            double x0 = 2 + 380.0 * i / 16, x1 = 2 + 380.0 * (i - 1) / 16;
            cairo_curve_to(k, s.X(x0 - 4), s.Y(47), s.X(x1 + 4), s.Y(47), s.X(x1), s.Y(38));
        }
        cairo_close_path(k);
    };
    paint(cr, cloth, soft(p::white, s, 1.4).lineColor(p::rose.darker(0.2)).noShadow());
    {
        ClipTo clip(cr, cloth);
        for (double x = 2; x < 384; x += 24) fill(cr, boxAt(s, x, 11, 12, 40, 0), p::pink.alpha(0.7));
    }
}

// An ice-cream parlour: pink and white striped wallpaper, a striped awning and bunting along
// the top, a window with a sunny sky, a counter shelf with cones; the table covers the bottom.
void background(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    skyGradient(cr, b, Color::hex(0xFFF1F6), Color::hex(0xFFE3EE));
    for (double x = b.x; x < b.right(); x += b.w / 12) fill(cr, roundedRect({x, b.y, b.w / 24, b.h}, 0), p::pink.alpha(0.16));
    // the window
    Box window = Box::around(b.cx(), b.y + b.h * 0.42, b.w * 0.5, b.h * 0.26);
    paint(cr, roundedRect(window.inset(-10), 24), Look(p::white).lineColor(p::pink.darker(0.3)));
    skyGradient(cr, window, p::sky, p::sky.lighter(0.5));
    fluffyCloud(cr, Box::around(window.x + window.w * 0.3, window.y + window.h * 0.35, window.w * 0.3, window.h * 0.25));
    fluffyCloud(cr, Box::around(window.x + window.w * 0.72, window.y + window.h * 0.6, window.w * 0.25, window.h * 0.2));
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, window.cx(), window.y);
        cairo_line_to(k, window.cx(), window.bottom());
        cairo_move_to(k, window.x, window.cy());
        cairo_line_to(k, window.right(), window.cy());
    }, p::white, 8);
    // the awning
    double aw = b.h * 0.1;
    for (int i = 0; i < 12; ++i) {
        double x = b.x + b.w * i / 12, w = b.w / 12;
        Path stripe = [=](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, x, b.y);
            cairo_line_to(k, x + w, b.y);
            cairo_line_to(k, x + w, b.y + aw);
            cairo_arc(k, x + w / 2, b.y + aw, w / 2, 0, kPi);
            cairo_close_path(k);
        };
        paint(cr, stripe, Look(i % 2 ? p::white : p::rose).noShadow().width(1.5).lineColor(p::rose.darker(0.3)));
    }
    // bunting on its string
    stroke(cr, [&](cairo_t* k) {
        for (int i = 0; i <= 16; ++i) {
            double x = b.x + b.w * i / 16, y = b.y + b.h * 0.16 + std::sin((x - b.x) / b.w * kPi) * b.h * 0.02;
            i ? cairo_line_to(k, x, y) : cairo_move_to(k, x, y);
        }
    }, p::rose.darker(0.3), 2);
    for (int i = 0; i < 9; ++i) {
        double x = b.x + b.w * (i + 0.5) / 9, y = b.y + b.h * 0.16 + std::sin((i + 0.5) / 9 * kPi) * b.h * 0.02;
        paint(cr, polygon({{x - b.w * 0.035, y}, {x + b.w * 0.035, y}, {x, y + b.h * 0.045}}), Look(p::rainbow[i % 6].lighter(0.2)).noShadow());
    }
    // a shelf of cones
    Box shelf{b.x + b.w * 0.06, b.y + b.h * 0.68, b.w * 0.88, b.h * 0.018};
    paint(cr, roundedRect(shelf, 4), Look(Color::hex(0xE0A96D)));
    for (int i = 0; i < 7; ++i) {
        double x = shelf.x + shelf.w * (i + 0.5) / 7;
        iceCream(cr, Box::around(x, shelf.y - b.w * 0.053 + 2, b.w * 0.07, b.h * 0.09), 1 + i % 3);  // standing on it
    }
    for (int i = 0; i < 10; ++i)
        sparkle(cr, b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(0.2, 0.65), b.w * r.uniform(0.008, 0.014), p::white);
}

const PictureRecipes pictures("IceCream", __FILE__, {
    {"bowl-back", bowlBack},
    {"bowl-front", bowlFront},
    {"bowl-shadow", bowlShadow},
    {"icecream*", scoopFrame},
    {"lleg", [](Canvas& c) { frontLeg(c, 0.12); }},
    {"rleg", [](Canvas& c) { frontLeg(c, -0.1); }},
    {"no-food*", noFoodFrame},
    {"table", table},
    {"unicorn-head", unicornHeadFrame},
    {"Background", background},
});

// --- sounds ---------------------------------------------------------------------------------------

using namespace synth;

// A lost heart: two soft falling notes.
Audio heartLost(SoundContext& s) {
    return sfx::layered({{sfx::chime(s, {76, 71}, 0.18, 0.3)}, {sfx::slide(s, 700, 420, 0.35), 0.1, 0.3}}, 0.75);
}

const SoundRecipes sounds("IceCream", __FILE__, {
    {"pop", [](SoundContext& s) { return sfx::pop(s, 800); }},
    {"fall", [](SoundContext& s) { return sfx::slide(s, 1300, 700, 0.5); }},
    {"swipe", [](SoundContext& s) { return sfx::whoosh(s, 0.25, 600, 3000); }},
    {"no", [](SoundContext& s) { return sfx::uhOh(s); }},
    {"heart", heartLost},
    {"yay", [](SoundContext& s) { return sfx::yay(s, 1.05); }},
    {"aplauz", [](SoundContext& s) { return sfx::cheering(s); }},
});

}  // namespace
}  // namespace assetgen
