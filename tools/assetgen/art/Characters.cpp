/*
 * Draws cartoon figures as cairo vector art. The functions that take a box lay a Space over it, a
 * small design grid such as 100 by 100, and give their numbers in its units; X, Y and S turn these
 * into drawing coordinates and lengths. Shapes are Paths, callbacks that add an outline to a
 * context, so one shape can be painted, joined to another or used as a clip. Nothing sorts the
 * parts: the order of the calls is the depth order, far parts first, so moving a call changes what
 * covers what. Transforms and clips are kept inside Saved scopes so that they end with the part
 * that needs them.
 */
#include "art/Characters.hpp"

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "art/Paint.hpp"
#include "art/Palette.hpp"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Outline width for a character drawn in a design space (design units, never below 0.7).
double ow(const Space& s, double w = 2.2) { return std::max(0.7, s.S(w)); }

Look soft(const Color& c, const Space& s, double w = 2.2) { return Look(c).width(ow(s, w)); }
Look flatLook(const Color& c, const Space& s, double w = 2.2) { return Look(c).width(ow(s, w)).noGloss().noShadow(); }

// The radius goes through S and the centre through X and Y, so a mirrored space moves the circle
// without changing its size.
Path circleAt(const Space& s, double x, double y, double r) { return circle(s.X(x), s.Y(y), s.S(r)); }
// Takes half-widths, like a radius, while Box::around wants full sizes, hence the doubling.
Path ellipseAt(const Space& s, double x, double y, double rx, double ry) { return ellipse(Box::around(s.X(x), s.Y(y), s.S(2 * rx), s.S(2 * ry))); }

// Moves to the first point and draws on to the others, inside the callback that stroke runs. The
// width is scaled by S with no lower limit, unlike ow, so these thin details do fade in small
// drawings. An empty list adds nothing to the path.
void line(cairo_t* cr, const Space& s, std::initializer_list<std::pair<double, double>> pts, const Color& c, double w) {
    stroke(cr, [&](cairo_t* c2) {
        bool first = true;
        for (auto [x, y] : pts) {
            first ? cairo_move_to(c2, s.X(x), s.Y(y)) : cairo_line_to(c2, s.X(x), s.Y(y));
            first = false;
        }
    }, c, s.S(w));
}

// A cartoon eye: dark, with a coloured lower half and two shines.
void eye(cairo_t* cr, const Space& s, double x, double y, double size, const Color& iris) {
    // The four fills go from back to front. For size 9 at y 46 the dark oval spans 37 to 55 and
    // the iris 43.75 to 53.65, so a dark rim stays visible below the colour.
    fill(cr, ellipseAt(s, x, y, size * 0.78, size), palette::ink);
    fill(cr, ellipseAt(s, x, y + size * 0.3, size * 0.5, size * 0.55), iris);
    fill(cr, circleAt(s, x + size * 0.28, y - size * 0.38, size * 0.3), palette::white);
    fill(cr, circleAt(s, x - size * 0.24, y + size * 0.45, size * 0.14), palette::white.alpha(0.9));
}

}  // namespace

PonyColors PonyColors::unicorn() {
    // The values fill the struct by position: body, the three mane colours, horn, hoof, then the
    // horn_ flag. Reordering the fields of PonyColors means reordering this list.
    return {palette::white, {palette::pink, palette::purple, palette::sky}, palette::gold, palette::lavender, true};
}

// Starts from unicorn() so that the mane, the horn and horn_ carry over, then replaces the coat
// and derives the hooves from it, so they stay darker than whatever body colour is passed.
PonyColors PonyColors::tinted(const Color& body) {
    PonyColors c = unicorn();
    c.body = body;
    c.hoof = body.darker(0.25);
    return c;
}

// The design faces right, with the muzzle near x 86; the Space mirrors it for left. The neck runs
// down to the bottom edge at y 100 with no finish of its own, because callers paint a body over
// its end.
void unicornHead(cairo_t* cr, Box box, bool left, const PonyColors& c) {
    Space s(box, 100, 100, left);
    Saved keep(cr);
    // The outline is a dark shade of the coat with a little purple in it. unicorn() repeats the
    // same mix, so head and body get matching outlines; change both together.
    const Color edge = c.body.darker(0.45).mix(palette::purple, 0.25);
    // Builds a new Look for each part, so a change such as noShadow on the neck does not carry
    // over to the ear or the skull.
    auto bodyLook = [&] { return Look(c.body).width(ow(s)).lineColor(edge); };
    // mane behind head and neck
    const double curls[][3] = {{28, 26, 12}, {19, 40, 12}, {14, 55, 11}, {15, 69, 10}, {19, 82, 9}, {24, 94, 8}};
    // Runs from the lowest curl up, so each curl overlaps the one beneath it like falling hair.
    // The index modulo 3 cycles the mane colours: curls 0 and 3 share one, 1 and 4 the next, 2 and
    // 5 the last.
    for (int i = 5; i >= 0; --i) paint(cr, circleAt(s, curls[i][0], curls[i][1], curls[i][2]), soft(c.mane[i % 3], s));
    // neck
    paint(cr, curves(s, {30, 58}, {{28, 78, 26, 92, 24, 100}, {36, 100, 48, 100, 60, 100}, {58, 90, 56, 80, 58, 72}}),
          bodyLook().noShadow());
    // ear, behind the head
    paint(cr, curves(s, {30, 30}, {{27, 18, 29, 9, 33, 6}, {40, 9, 46, 16, 46, 25}, {40, 28, 34, 30, 30, 30}}), bodyLook());
    fill(cr, curves(s, {33, 26}, {{31, 19, 32, 14, 34, 12}, {38, 15, 41, 19, 42, 24}, {38, 26, 35, 26, 33, 26}}),
         palette::pink.lighter(0.3));
    // head: skull, muzzle and the line of the nose between them
    paint(cr, both(both(circleAt(s, 44, 46, 25), ellipseAt(s, 70, 66, 21, 16)), polygon(s, {{50, 22}, {80, 54}, {86, 70}, {46, 70}})),
          bodyLook());
    fill(cr, ellipseAt(s, 74, 67, 14, 11), palette::pink.lighter(0.55).alpha(0.7));
    fill(cr, ellipseAt(s, 82, 62, 3, 2.2), edge);
    stroke(cr, [&](cairo_t* c2) {
        // Angles do not pass through the Space, so the mirrored mouth has to be worked out here.
        // An angle a becomes pi - a, and the ends swap because cairo_arc sweeps towards growing
        // angles: 0.15 to 0.7 pi turns into 0.3 to 0.85 pi. With y pointing down, both lie on the
        // lower half of the circle, which makes a smile.
        double a0 = left ? kPi - 0.7 * kPi : 0.15 * kPi, a1 = left ? kPi - 0.15 * kPi : 0.7 * kPi;
        cairo_arc(c2, s.X(73), s.Y(69), s.S(7), a0, a1);
    }, edge, ow(s, 2));
    fill(cr, ellipseAt(s, 57, 62, 7, 4), palette::rose.alpha(0.35));
    eye(cr, s, 55, 46, 9, palette::purple);
    // Each row is one lash, from x0, y0 to x1, y1. The first row names its type, and the bare
    // braces after it take the same one.
    for (auto [x0, y0, x1, y1] : {std::array<double, 4>{59.5, 38.5, 63.5, 34.5}, {61.8, 41, 66.3, 38.6}, {56.5, 37.4, 58, 32.6}})
        line(cr, s, {{x0, y0}, {x1, y1}}, palette::ink, 1.6);
    // A plain pony skips the horn and its grooves but still gets the forelock below.
    if (c.horn_) {
        paint(cr, polygon(s, {{42, 23}, {55, 17}, {63, 1}}), soft(c.horn, s).shade(0.4));
        for (double t : {0.3, 0.55, 0.78}) {
            // Finds the points a fraction t of the way from the horn's base to its tip on both
            // edges. At t 0.3 they are (48.3, 16.4) and (57.4, 12.2); the right end is then raised
            // by 3 to 9.2, which steepens the groove so that it seems to wind round the horn.
            double lx = 42 + (63 - 42) * t, ly = 23 + (1 - 23) * t, rx = 55 + (63 - 55) * t, ry = 17 + (1 - 17) * t;
            line(cr, s, {{lx, ly}, {rx, ry - 3}}, c.horn.darker(0.35), 1.4);
        }
    }
    // forelock over the horn's base
    paint(cr, circleAt(s, 36, 27, 7), soft(c.mane[2], s).noShadow());
    paint(cr, circleAt(s, 42, 22, 8), soft(c.mane[0], s).noShadow());
    paint(cr, circleAt(s, 50, 21, 6.5), soft(c.mane[1], s).noShadow());
}

// Paints the tail, the far legs, the head, the torso and the near legs, in that order. The two far
// legs sit behind the body and the near ones in front of it, which gives the flat figure its
// depth.
void unicorn(cairo_t* cr, Box box, bool left, const PonyColors& c, double headScale, bool leaping) {
    // A larger head adds height but no width. At headScale 1.5 the head is 84 units, dy is 28 and
    // the design grows from 110 to 138 tall; adding dy to the other y values keeps body and legs
    // the same distance from the bottom edge.
    const double head = 56 * headScale, dy = head - 56, W = 130, H = 110 + dy;
    Space s(box, W, H, left);
    Saved keep(cr);
    const Color edge = c.body.darker(0.45).mix(palette::purple, 0.25);
    auto bodyLook = [&] { return Look(c.body).width(ow(s)).lineColor(edge); };
    // a leg from its hip, turned by `deg` (positive = its foot goes back)
    auto leg = [&](double hipX, double hipY, double deg, bool far) {
        Saved k2(cr);
        // The leg reaches from its hip to 2 units above the bottom of the design. A near leg of a
        // standing figure has its hip at 72 + dy, so it is 36 long; when the body is raised by 6
        // the leg grows to 42.
        double len = H - 2 - hipY;
        // Moves the origin to the hip first, so that the rotation turns the leg about its joint
        // and not about the corner of the picture.
        cairo_translate(cr, s.X(hipX), s.Y(hipY));
        cairo_rotate(cr, (left ? deg : -deg) * kPi / 180);
        // A local grid at the same scale as s, 12 wide and centred on the hip, so the leg can be
        // described as if it hung straight down from the origin.
        Space l({-s.S(6), 0, s.S(12), s.S(len)}, 12, len);
        Color body = far ? c.body.darker(0.1) : c.body;
        paint(cr, roundedRect(l.at(1, 0, 10, len - 2), l.S(5)), Look(body).width(ow(s)).lineColor(edge).noGloss());
        // The hoof spans len - 9 to len - 1 and is a little wider than the leg, which ends at len
        // - 2, so it covers the leg's rounded tip.
        paint(cr, roundedRect(l.at(0.5, len - 9, 11, 8), l.S(3)), soft(c.hoof, s).noGloss());
    };
    // A leap raises the body by 6 units and turns the legs by 38 degrees, front and back in
    // opposite directions.
    double spread = leaping ? 38 : 0, bodyY = 68 + dy - (leaping ? 6 : 0);
    // tail
    const double tail[][3] = {{30, 60, 8}, {24, 62, 10}, {16, 71, 10}, {13, 83, 9}, {16, 94, 8}};
    // Painted from the tip inwards so that the curls near the body lie on top. In a leap the tail
    // rises by 8, a little more than the body's 6.
    for (int i = 4; i >= 0; --i) paint(cr, circleAt(s, tail[i][0], tail[i][1] + dy - (leaping ? 8 : 0), tail[i][2]), soft(c.mane[i % 3], s));
    // The far legs use a darker coat and hips shifted from those of the near pair, 50 and 84
    // against 38 and 76, so that all four can be seen.
    leg(50, bodyY + 4, spread, true);
    leg(84, bodyY + 2, -spread, true);
    // the head before the body, so that the neck grows out of the chest
    unicornHead(cr, s.at(W - head - 2, bodyY - 8 - head + 6, head, head), left, c);
    // Barrel and chest are joined into one shape, so they are painted together and the chest does
    // not look like a separate ball.
    paint(cr, both(ellipseAt(s, 62, bodyY, 34, 19), circleAt(s, 86, bodyY - 4, 14)), bodyLook());
    fill(cr, ellipseAt(s, 62, bodyY + 12, 22, 5), c.body.darker(0.08).alpha(0.5));
    paint(cr, star(s.X(42), s.Y(bodyY - 2), s.S(6), s.S(2.8)), soft(palette::pink, s, 1.2).noShadow());
    leg(38, bodyY + 4, spread, false);
    leg(76, bodyY + 4, -spread, false);
}

// The body comes after the feet and arms and hides their inner parts: it spans x 9 to 91, so the
// arms, centred on those two edges, show just their outer halves.
void monster(cairo_t* cr, Box box, const Color& color, bool open) {
    Space s(box, 100, 100);
    Saved keep(cr);
    paint(cr, polygon(s, {{24, 22}, {28, 2}, {40, 18}}), soft(palette::yellow, s));
    paint(cr, polygon(s, {{60, 18}, {72, 2}, {76, 22}}), soft(palette::yellow, s));
    paint(cr, ellipseAt(s, 31, 92, 13, 7), soft(color.darker(0.2), s).noGloss());
    paint(cr, ellipseAt(s, 69, 92, 13, 7), soft(color.darker(0.2), s).noGloss());
    paint(cr, ellipseAt(s, 9, 62, 7, 11), soft(color, s));
    paint(cr, ellipseAt(s, 91, 62, 7, 11), soft(color, s));
    paint(cr, ellipseAt(s, 50, 56, 41, 37), soft(color, s, 2.6));
    fill(cr, ellipseAt(s, 50, 72, 25, 17), color.lighter(0.35).alpha(0.8));
    // The offsets have the same sign for both eyes, so pupils and shines shift together and the
    // monster looks to one side instead of squinting.
    for (double x : {36.0, 64.0}) {
        paint(cr, circleAt(s, x, 36, 11), flatLook(palette::white, s, 1.6).lineColor(color.darker(0.5)));
        fill(cr, circleAt(s, x + 2, 38, 5.5), palette::ink);
        fill(cr, circleAt(s, x + 4, 35.5, 2), palette::white);
    }
    if (open) {
        Color mouth = Color::hex(0x7A1F3D);
        paint(cr, ellipseAt(s, 50, 64, 21, 14), flatLook(mouth, s, 1.8).lineColor(color.darker(0.55)));
        // The tongue spans y 66.5 to 77.5 and the mouth ends at 78, so it fits inside without a
        // clip; resizing the mouth means checking this and the teeth again.
        fill(cr, ellipseAt(s, 50, 72, 12, 5.5), palette::pink);
        fill(cr, polygon(s, {{38, 52}, {44, 52}, {41, 58}}), palette::white);
        fill(cr, polygon(s, {{56, 52}, {62, 52}, {59, 58}}), palette::white);
    } else {
        // From 0.2 to 0.8 pi the arc runs along the bottom of its circle, so the closed mouth is a
        // smile.
        stroke(cr, [&](cairo_t* c2) { cairo_arc(c2, s.X(50), s.Y(56), s.S(14), 0.2 * kPi, 0.8 * kPi); }, color.darker(0.6), s.S(3));
    }
    fill(cr, ellipseAt(s, 22, 52, 6, 3.5), palette::rose.alpha(0.35));
    fill(cr, ellipseAt(s, 78, 52, 6, 3.5), palette::rose.alpha(0.35));
}

namespace {

// The skin colour for a kind. The switch has no default, so a compiler that checks enum switches
// can report a newly added kind; the return after it serves values outside the enum.
Color fruitColor(Fruit k) {
    switch (k) {
        case Fruit::Apple: return palette::red;
        case Fruit::Orange: return palette::orange;
        case Fruit::Banana: return palette::yellow;
        case Fruit::Watermelon: return palette::green;
        case Fruit::Strawberry: return Color::hex(0xFF3B5C);
        case Fruit::Pear: return palette::lime;
        case Fruit::Grapes: return palette::purple;
        case Fruit::Cherry: return Color::hex(0xE8284A);
        case Fruit::Lemon: return palette::yellow;
        case Fruit::Plum: return Color::hex(0x8B4FD8);
    }
    return palette::red;
}

// The flesh colour, used for the cut face in fruitHalf and for the open slice of the whole
// watermelon.
Color insideColor(Fruit k) {
    switch (k) {
        case Fruit::Apple: return Color::hex(0xFFF1C4);
        case Fruit::Pear: return Color::hex(0xF6F7C8);
        case Fruit::Banana: return Color::hex(0xFFF6C8);
        case Fruit::Orange: return Color::hex(0xFFC060);
        case Fruit::Lemon: return Color::hex(0xFFF28A);
        case Fruit::Watermelon: return Color::hex(0xFF5A6E);
        case Fruit::Strawberry: return Color::hex(0xFF9AAE);
        case Fruit::Grapes: return Color::hex(0xD9F2A0);
        case Fruit::Cherry: return Color::hex(0xFF7C92);
        case Fruit::Plum: return Color::hex(0xFFD36B);
    }
    return palette::cream;
}

// Moves the origin to the leaf's base and draws the leaf along the x axis, so its path needs
// lengths and no positions. With y pointing down, a negative angle such as -25 lifts the tip up
// and to the right.
void leafAt(cairo_t* cr, const Space& s, double x, double y, double len, double deg) {
    Saved keep(cr);
    cairo_translate(cr, s.X(x), s.Y(y));
    cairo_rotate(cr, (s.mirrored ? -deg : deg) * kPi / 180);
    // Captures by reference, which is fine because the path is used up within this call; it must
    // not be stored or returned as it stands.
    Path p = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, s.S(len * 0.3), -s.S(len * 0.45), s.S(len * 0.8), -s.S(len * 0.4), s.S(len), 0);
        cairo_curve_to(c, s.S(len * 0.7), s.S(len * 0.35), s.S(len * 0.3), s.S(len * 0.3), 0, 0);
        cairo_close_path(c);
    };
    paint(cr, p, soft(palette::green, s, 1.6).noShadow());
    stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.S(len * 0.1), 0);
        cairo_line_to(c, s.S(len * 0.8), 0);
    }, palette::green.darker(0.35), s.S(1.2));
}

// Gives the bare silhouette of a kind. fruit paints it as skin, and fruitHalf uses it twice, for
// the skin and, shrunk, for the flesh, so a change here reaches both drawings. fruitDetails places
// stalks and seeds to match these numbers and has to follow.
Path fruitBody(const Space& s, Fruit k) {
    switch (k) {
        case Fruit::Apple: return both(both(circleAt(s, 38, 56, 29), circleAt(s, 62, 56, 29)), ellipseAt(s, 50, 72, 34, 22));
        case Fruit::Orange: return circleAt(s, 50, 56, 38);
        case Fruit::Banana:
            // Each row holds two control points and an end point, and the last row returns to the
            // starting point at 14, 30.
            return curves(s, {14, 30}, {{20, 80, 70, 94, 92, 62}, {93, 57, 90, 53, 86, 55}, {66, 76, 36, 66, 24, 27}, {21, 24, 15, 25, 14, 30}});
        case Fruit::Watermelon:
            // Captures the Space by value because the path outlives this call; a reference would
            // depend on the caller's s staying alive. The arc from 0 to pi is the lower half of
            // the circle, and closing it draws the flat cut along y 34.
            return [s](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, s.X(50), s.Y(34), s.S(44), 0, kPi);
                cairo_close_path(cr);
            };
        case Fruit::Strawberry:
            return curves(s, {50, 94}, {{20, 82, 8, 52, 16, 38}, {26, 24, 74, 24, 84, 38}, {92, 52, 80, 82, 50, 94}});
        // The trapezium fills the waist between the large lower circle and the small upper one.
        case Fruit::Pear: return both(both(circleAt(s, 50, 68, 29), circleAt(s, 50, 38, 18)), polygon(s, {{34, 40}, {66, 40}, {76, 62}, {24, 62}}));
        case Fruit::Grapes: {
            // Starts with the lowest grape and joins ten more to it, so the whole bunch is a
            // single shape for painting, shrinking and clipping.
            Path p = circleAt(s, 50, 86, 10);
            for (auto [x, y] : {std::pair{29.0, 34.0}, {50.0, 32.0}, {71.0, 34.0}, {39.0, 51.0}, {61.0, 51.0}, {28.0, 52.0},
                                {72.0, 52.0}, {50.0, 67.0}, {36.0, 69.0}, {64.0, 69.0}})
                p = both(p, circleAt(s, x, y, 11));
            return p;
        }
        case Fruit::Cherry: return both(circleAt(s, 32, 72, 18), circleAt(s, 68, 68, 18));
        case Fruit::Lemon:
            // The two small ellipses are centred at x 12 and 88, exactly the ends of the large
            // one, so half of each sticks out as a tip.
            return both(ellipseAt(s, 50, 56, 38, 30), both(ellipseAt(s, 12, 56, 8, 6), ellipseAt(s, 88, 56, 8, 6)));
        case Fruit::Plum: return ellipseAt(s, 50, 58, 34, 38);
    }
    return circleAt(s, 50, 50, 40);
}

// Must run after the body is painted, since everything here lies on top of it.
void fruitDetails(cairo_t* cr, const Space& s, Fruit k) {
    Color stalk = palette::brown;
    switch (k) {
        case Fruit::Apple:
        case Fruit::Pear:
            // The stalk starts just inside the fruit so that no gap shows: the dip between the
            // apple's two circles is at about y 29.6 and its stalk begins at 32, while the pear's
            // top is at 20 and its stalk begins at 22.
            line(cr, s, {{50, k == Fruit::Pear ? 22.0 : 32.0}, {52, 24}, {55, k == Fruit::Pear ? 8.0 : 14.0}}, stalk, 4.5);
            leafAt(cr, s, 55, k == Fruit::Pear ? 14 : 20, 28, -25);
            break;
        case Fruit::Orange:
            for (auto [x, y] : {std::pair{38.0, 48.0}, {60.0, 44.0}, {52.0, 64.0}, {34.0, 70.0}, {68.0, 66.0}, {46.0, 34.0}})
                fill(cr, circleAt(s, x, y, 1.6), palette::orange.darker(0.2).alpha(0.7));
            leafAt(cr, s, 50, 20, 26, -30);
            break;
        case Fruit::Banana:
            fill(cr, circleAt(s, 15, 28, 3.5), palette::brown);
            fill(cr, circleAt(s, 89, 58, 3), palette::brown);
            break;
        // The braces are required: Saved is a local with a constructor, and later case labels may
        // not jump past it. The half discs share one centre with radii 44, 38 and 34, which leaves
        // a green rind of 6 units and a pale band of 4.
        case Fruit::Watermelon: {
            Saved keep(cr);
            fill(cr, [&](cairo_t* c) { cairo_arc(c, s.X(50), s.Y(34), s.S(38), 0, kPi); cairo_close_path(c); }, palette::cream);
            fill(cr, [&](cairo_t* c) { cairo_arc(c, s.X(50), s.Y(34), s.S(34), 0, kPi); cairo_close_path(c); }, insideColor(k));
            for (auto [x, y] : {std::pair{36.0, 46.0}, {50.0, 52.0}, {64.0, 46.0}, {42.0, 60.0}, {58.0, 60.0}, {50.0, 40.0}, {28.0, 40.0}, {72.0, 40.0}})
                fill(cr, ellipseAt(s, x, y, 1.8, 3), palette::ink);
            break;
        }
        case Fruit::Strawberry:
            for (auto [x, y] : {std::pair{34.0, 46.0}, {50.0, 44.0}, {66.0, 46.0}, {28.0, 58.0}, {42.0, 58.0}, {58.0, 58.0},
                                {72.0, 58.0}, {36.0, 70.0}, {50.0, 72.0}, {64.0, 70.0}, {50.0, 84.0}})
                fill(cr, ellipseAt(s, x, y, 1.6, 2.4), palette::yellow);
            paint(cr, star(s.X(50), s.Y(30), s.S(20), s.S(8), 6), soft(palette::green, s, 1.6).noShadow());
            break;
        case Fruit::Grapes:
            line(cr, s, {{50, 22}, {52, 12}, {58, 6}}, stalk, 4);
            leafAt(cr, s, 53, 14, 24, -10);
            break;
        case Fruit::Cherry:
            // Two stalks in one path. The second move_to starts a separate line, so the cherries
            // are not connected at the bottom; both stalks end at 56, 12, where the leaf is
            // attached. They begin 2 units below the top of each cherry.
            stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, s.X(32), s.Y(56));
                cairo_curve_to(c, s.X(36), s.Y(36), s.X(46), s.Y(20), s.X(56), s.Y(12));
                cairo_move_to(c, s.X(68), s.Y(52));
                cairo_curve_to(c, s.X(66), s.Y(36), s.X(62), s.Y(22), s.X(56), s.Y(12));
            }, palette::green.darker(0.3), s.S(3.5));
            leafAt(cr, s, 56, 12, 24, -20);
            break;
        case Fruit::Lemon:
            for (auto [x, y] : {std::pair{36.0, 50.0}, {58.0, 46.0}, {50.0, 64.0}})
                fill(cr, circleAt(s, x, y, 1.4), palette::gold.alpha(0.7));
            break;
        case Fruit::Plum:
            // The crease runs from y 24 to 94, just inside the plum's own 20 to 96.
            stroke(cr, [&](cairo_t* c) {
                cairo_move_to(c, s.X(50), s.Y(24));
                cairo_curve_to(c, s.X(40), s.Y(44), s.X(42), s.Y(72), s.X(50), s.Y(94));
            }, fruitColor(k).darker(0.3).alpha(0.6), s.S(2));
            line(cr, s, {{50, 22}, {53, 12}}, stalk, 3.5);
            break;
    }
}

}  // namespace

void fruit(cairo_t* cr, Fruit kind, Box box) {
    Space s(box, 100, 100);
    Saved keep(cr);
    Color c = fruitColor(kind);
    paint(cr, fruitBody(s, kind), soft(c, s, 2.4));
    fruitDetails(cr, s, kind);
}

// Draws the whole fruit under a clip that lets one side through. The seeds and the cut line are
// drawn here; fruitDetails is not called, so a half has no stalk or leaf.
void fruitHalf(cairo_t* cr, Fruit kind, Box box, bool rightHalf) {
    Space s(box, 100, 100);
    Saved keep(cr);
    double cut = 50;
    // Drops any leftover path, which would otherwise become part of the clip.
    cairo_new_path(cr);
    // The clip is 70 by 120 units, larger than half the design, so that outlines reaching past the
    // fruit survive on the outer sides and the trimming happens at the cut.
    if (rightHalf)
        cairo_rectangle(cr, s.X(cut), s.box.y - s.S(10), s.S(70), s.S(120));
    else
        cairo_rectangle(cr, s.X(cut) - s.S(70), s.box.y - s.S(10), s.S(70), s.S(120));
    cairo_clip(cr);
    Color c = fruitColor(kind);
    paint(cr, fruitBody(s, kind), soft(c, s, 2.4));
    // the cut face: the inside, a little smaller than the skin
    {
        Saved inner(cr);
        // The flesh is the same silhouette at 86 percent, shrunk about a point on the cut line.
        // The watermelon shrinks about y 34, its flat top, so the flesh still reaches that edge;
        // other kinds use 58. An orange of radius 38 gets flesh of radius 32.7.
        double cx = s.X(50), cy = s.Y(kind == Fruit::Watermelon ? 34 : 58);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 0.86, 0.86);
        cairo_translate(cr, -cx, -cy);
        fill(cr, fruitBody(s, kind), insideColor(kind));
    }
    // Two seeds close to the cut, at x 56 and 58 on the right half and mirrored to 44 and 42 on
    // the left. The watermelon ends at y 78, so its seeds sit 10 units higher.
    for (auto [x, y] : {std::pair{rightHalf ? 56.0 : 44.0, 54.0}, {rightHalf ? 58.0 : 42.0, 66.0}})
        fill(cr, ellipseAt(s, x, kind == Fruit::Watermelon ? y - 10 : y, 2, 3.2), kind == Fruit::Apple || kind == Fruit::Pear ? palette::brown : palette::ink);
    // Centred on the clip's edge, so half of the 2.5 width shows on each half of the fruit.
    line(cr, s, {{cut, 10}, {cut, 96}}, palette::white.alpha(0.8), 2.5);
}

void candy(cairo_t* cr, Box box, const Color& color) {
    Space s(box, 100, 60);
    Saved keep(cr);
    Color wrap = color.lighter(0.35);
    // The twisted ends are mirror images about x 50 and are painted first; their points at 32 and
    // 68 disappear under the sweet, which spans 25 to 75.
    paint(cr, curves(s, {32, 30}, {{22, 22, 10, 10, 4, 8}, {0, 20, 0, 40, 4, 52}, {10, 50, 22, 38, 32, 30}}), soft(wrap, s, 2));
    paint(cr, curves(s, {68, 30}, {{78, 22, 90, 10, 96, 8}, {100, 20, 100, 40, 96, 52}, {90, 50, 78, 38, 68, 30}}), soft(wrap, s, 2));
    for (double x : {10.0, 90.0}) line(cr, s, {{x, 22}, {x, 38}}, wrap.darker(0.25), 1.5);
    Path body = ellipseAt(s, 50, 30, 25, 21);
    paint(cr, body, soft(color, s, 2.2));
    {
        Saved clip(cr);
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        // Slanted stripes every 12 units, running from y 8 to 52. The sweet spans 9 to 51, so the
        // clip trims both ends of the stripes to its round edge.
        for (int i = -3; i <= 3; ++i) {
            double x = 50 + i * 12;
            fill(cr, polygon(s, {{x - 3, 8}, {x + 3, 8}, {x + 11, 52}, {x + 5, 52}}), palette::white.alpha(0.55));
        }
    }
    fill(cr, ellipseAt(s, 42, 20, 8, 4), palette::white.alpha(0.6));
}

void sack(cairo_t* cr, Box box, const Color& color) {
    Space s(box, 100, 100);
    Saved keep(cr);
    // The dark opening goes first. The sack's front edge dips to about y 30 in the middle, so the
    // back of the opening, which starts at y 14, stays visible above it.
    paint(cr, ellipseAt(s, 50, 24, 34, 10), flatLook(color.darker(0.45), s));
    Path body = curves(s, {16, 26}, {{6, 50, 2, 78, 12, 92}, {28, 100, 72, 100, 88, 92}, {98, 78, 94, 50, 84, 26},
                                     {70, 32, 30, 32, 16, 26}});
    paint(cr, body, soft(color, s, 2.6));
    stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, s.X(18), s.Y(36));
        cairo_curve_to(c, s.X(36), s.Y(42), s.X(64), s.Y(42), s.X(82), s.Y(36));
    }, palette::brown.darker(0.3), s.S(4));
    paint(cr, roundedRect(s.at(58, 60, 20, 18), s.S(3)), flatLook(color.mix(palette::orange, 0.4), s, 1.4));
    {
        // The dash pattern is part of cairo's drawing state, so it needs its own scope; otherwise
        // the weave marks below would be dashed too.
        Saved d(cr);
        double dash[] = {s.S(2.5), s.S(2)};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, roundedRect(s.at(60.5, 62.5, 15, 13), s.S(2)), color.darker(0.5), s.S(0.9));
    }
    for (auto [x, y] : {std::pair{28.0, 58.0}, {40.0, 74.0}, {30.0, 84.0}, {66.0, 86.0}})
        line(cr, s, {{x, y}, {x + 6, y + 1}}, color.darker(0.3).alpha(0.6), 1.4);
}

// Paints the cone, then the scoops from the bottom up so that each overlaps the one below, then
// the sprinkles and the cherry on the topmost one.
void iceCream(cairo_t* cr, Box box, int scoops) {
    Space s(box, 80, 120);
    Saved keep(cr);
    Path cone = polygon(s, {{15, 62}, {65, 62}, {41, 117}, {39, 117}});
    paint(cr, cone, soft(palette::sand, s));
    {
        Saved clip(cr);
        cairo_new_path(cr);
        cone(cr);
        cairo_clip(cr);
        // The two lines of each pass mirror each other about x 40. Stepping one family right and
        // the other left by 10 builds the waffle lattice, and the clip cuts it to the cone.
        for (int i = -4; i < 6; ++i) {
            line(cr, s, {{10 + i * 10.0, 60}, {40 + i * 10.0, 120}}, palette::brown.alpha(0.45), 1.6);
            line(cr, s, {{70 - i * 10.0, 60}, {40 - i * 10.0, 120}}, palette::brown.alpha(0.45), 1.6);
        }
    }
    const Color flavour[] = {palette::pink, Color::hex(0x9BE8C8), Color::hex(0xA86B4C)};
    const double ys[] = {52, 34, 18}, rs[] = {23, 20, 17};
    // Keeps n within the three entries of the arrays; n is also used as n - 1 below, so zero would
    // read before their start.
    int n = std::clamp(scoops, 1, 3);
    for (int i = 0; i < n; ++i) {
        // A scoop is a ball with two small blobs low on its sides. For the first, radius 23 at y
        // 52, the left blob reaches down to about y 74, over the cone's rim at 62, like melting
        // ice.
        Path p = both(circleAt(s, 40, ys[i], rs[i]), both(circleAt(s, 40 - rs[i] * 0.6, ys[i] + rs[i] * 0.55, rs[i] * 0.42),
                                                            circleAt(s, 40 + rs[i] * 0.55, ys[i] + rs[i] * 0.6, rs[i] * 0.38)));
        paint(cr, p, soft(flavour[i], s));
    }
    // The top of the highest scoop: 29, 14 or 1 for one, two or three scoops. The sprinkles and
    // the cherry are placed from it, so they move with the count.
    double top = ys[n - 1] - rs[n - 1];
    for (auto [x, y, c] : {std::tuple{32.0, 6.0, palette::yellow}, {44.0, 4.0, palette::blue}, {50.0, 10.0, palette::green},
                           {28.0, 14.0, palette::purple}})
        fill(cr, roundedRect(s.at(x, top + y + 6, 5, 2.4), s.S(1.2)), c);
    paint(cr, circleAt(s, 42, top - 2, 6.5), soft(palette::red, s, 1.6));
    line(cr, s, {{42, top - 8}, {46, top - 16}}, palette::green.darker(0.3), 1.8);
}

// Uses a square design so that the rocket can turn about its centre without outgrowing it: the
// nose is 56 units from the centre and the flame's tip 59, both under the half side of 60.
// Positive degrees turn it clockwise.
void rocket(cairo_t* cr, Box box, double degrees) {
    Space s(box, 120, 120);
    Saved keep(cr);
    cairo_translate(cr, s.X(60), s.Y(60));
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_translate(cr, -s.X(60), -s.Y(60));
    // A 60 by 120 grid in the middle of the square at the same scale, so the rocket is drawn
    // upright and the rotation above does the rest.
    Space r(s.at(30, 0, 60, 120), 60, 120);
    // the flame, pointing down out of the tail
    paint(cr, curves(r, {30, 119}, {{20, 108, 15, 98, 17, 90}, {20, 84, 40, 84, 43, 90}, {45, 98, 40, 108, 30, 119}}),
          Look(palette::orange).noOutline().noShadow());
    fill(cr, ellipseAt(r, 30, 98, 6, 10), palette::yellow);
    paint(cr, polygon(r, {{12, 66}, {2, 92}, {14, 88}}), soft(palette::red, r));
    paint(cr, polygon(r, {{48, 66}, {58, 92}, {46, 88}}), soft(palette::red, r));
    Path body = curves(r, {30, 4}, {{44, 16, 48, 40, 48, 70}, {48, 80, 48, 88, 46, 92}, {36, 92, 24, 92, 14, 92}, {12, 88, 12, 80, 12, 70}, {12, 40, 16, 16, 30, 4}});
    paint(cr, body, soft(palette::snow, r).lineColor(palette::slate));
    {
        Saved clip(cr);
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        fill(cr, [&](cairo_t* c) { cairo_rectangle(c, r.X(0), r.Y(0), r.S(60), r.S(24)); }, palette::red);
        fill(cr, [&](cairo_t* c) { cairo_rectangle(c, r.X(0), r.Y(78), r.S(60), r.S(6)); }, palette::red);
    }
    // The red nose and band cover the inner half of the outline painted earlier, so it is stroked
    // again on top.
    stroke(cr, body, palette::slate, ow(r));
    paint(cr, circleAt(r, 30, 48, 11), flatLook(palette::sky, r, 2.6).lineColor(palette::slate));
    fill(cr, circleAt(r, 27, 45, 3.5), palette::white.alpha(0.8));
}

void planet(cairo_t* cr, Box box, const Color& color, bool ring) {
    Space s(box, 100, 100);
    Saved keep(cr);
    Color ringColor = palette::yellow.lighter(0.2);
    // Builds half of the ring. The back half is painted before the planet and the front half after
    // it, so the ring seems to pass around.
    auto ringPath = [&](bool front) {
        // front is copied because it is a parameter of ringPath and is gone when the returned path
        // runs; the names taken by reference belong to planet and still exist then.
        return [&, front](cairo_t* c) {
            // cairo stores path points already transformed, so the tilt and the squash can be
            // undone once the path is built. The outline stroked later then keeps an even width.
            Saved m(c);
            cairo_translate(c, s.X(50), s.Y(52));
            cairo_rotate(c, -0.3);
            cairo_scale(c, 1, 0.28);
            cairo_new_sub_path(c);
            cairo_arc(c, 0, 0, s.S(48), front ? 0 : kPi, front ? kPi : 2 * kPi);
            // Runs back along the inner radius in the opposite direction, so that closing the path
            // gives a band from 38 to 48 and not a filled half disc.
            cairo_arc_negative(c, 0, 0, s.S(38), front ? kPi : 2 * kPi, front ? 0 : kPi);
            cairo_close_path(c);
        };
    };
    if (ring) paint(cr, ringPath(false), Look(ringColor).noShadow().width(ow(s, 1.6)));
    paint(cr, circleAt(s, 50, 52, 30), soft(color, s));
    {
        Saved clip(cr);
        cairo_new_path(cr);
        circleAt(s, 50, 52, 30)(cr);
        cairo_clip(cr);
        // The bands are 80 units wide and the planet 60, so the clip gives them their ends at its
        // rim.
        for (double y : {38.0, 56.0, 70.0}) fill(cr, ellipseAt(s, 50, y, 40, 4), color.darker(0.15).alpha(0.5));
    }
    if (ring) paint(cr, ringPath(true), Look(ringColor).noShadow().width(ow(s, 1.6)));
}

// The holes are listed as x, y and radius and drawn at 0.8 of their width in height, so they look
// slightly flattened.
void sponge(cairo_t* cr, Box box) {
    Space s(box, 70, 92);
    Saved keep(cr);
    paint(cr, roundedRect(s.at(4, 4, 62, 84), s.S(14)), soft(palette::yellow, s, 2.4));
    for (auto [x, y, r] : {std::tuple{20.0, 24.0, 5.0}, {44.0, 18.0, 4.0}, {52.0, 40.0, 6.0}, {22.0, 50.0, 4.0},
                           {38.0, 62.0, 5.5}, {54.0, 72.0, 4.0}, {16.0, 74.0, 3.5}, {34.0, 36.0, 3.0}})
        fill(cr, ellipseAt(s, x, y, r, r * 0.8), palette::orange.alpha(0.55));
    fill(cr, roundedRect(s.at(10, 8, 20, 6), s.S(3)), palette::white.alpha(0.5));
}

void sun(cairo_t* cr, Box box, bool face) {
    Space s(box, 100, 100);
    Saved keep(cr);
    // The inner radius of the rays is 36 and the disc's is 33, so an orange ring stays visible
    // between them.
    paint(cr, star(s.X(50), s.Y(50), s.S(48), s.S(36), 12), soft(palette::orange, s).noShadow());
    paint(cr, circleAt(s, 50, 50, 33), soft(palette::yellow, s));
    if (!face) return;
    // The face has its own 40 by 34 grid at the same scale; its middle falls at 50, 51 of the sun,
    // so the face can be moved as one by changing this box.
    Space f(s.at(30, 34, 40, 34), 40, 34);
    fill(cr, ellipseAt(f, 11, 10, 3.5, 4.8), palette::ink);
    fill(cr, ellipseAt(f, 29, 10, 3.5, 4.8), palette::ink);
    fill(cr, circleAt(f, 12.3, 8, 1.4), palette::white);
    fill(cr, circleAt(f, 30.3, 8, 1.4), palette::white);
    stroke(cr, [&](cairo_t* c) { cairo_arc(c, f.X(20), f.Y(16), f.S(9), 0.15 * kPi, 0.85 * kPi); }, palette::ink, f.S(2.6));
    fill(cr, ellipseAt(f, 4, 20, 4.5, 2.8), palette::rose.alpha(0.4));
    fill(cr, ellipseAt(f, 36, 20, 4.5, 2.8), palette::rose.alpha(0.4));
}

// Works in drawing coordinates with no Space, and takes its sizes from r. The gradient starts from
// a small circle up and to the left, and its alpha rises from 0.10 there to 0.70 at the rim, so
// the middle stays clear.
void bubble(cairo_t* cr, double cx, double cy, double r) {
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.25, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.10);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.75, 0.9, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.93, 0.85, 0.7, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.95, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so the one from
    // creation has to be released here.
    cairo_pattern_destroy(g);
    stroke(cr, circle(cx, cy, r), palette::sky.darker(0.2).alpha(0.6), std::max(0.6, r * 0.07));
    // With y pointing down, 1.1 to 1.45 pi is the upper left, on the side where the gradient
    // starts.
    stroke(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r * 0.7, 1.1 * kPi, 1.45 * kPi); }, palette::white.alpha(0.9), std::max(0.6, r * 0.12));
    fill(cr, circle(cx + r * 0.42, cy + r * 0.4, r * 0.08), palette::white.alpha(0.8));
}

void pointingHand(cairo_t* cr, Box box) {
    Space s(box, 60, 180);
    Saved keep(cr);
    Color edge = palette::slate;
    auto gl = [&] { return Look(palette::white).width(ow(s, 2.4)).lineColor(edge); };
    paint(cr, roundedRect(s.at(13, 116, 36, 64), s.S(9)), soft(palette::blue, s, 2.4));
    paint(cr, roundedRect(s.at(8, 100, 46, 24), s.S(9)), soft(palette::sky, s, 2.4));
    // The finger reaches down to y 64 and the hand painted next begins at 44, which hides the
    // finger's lower end.
    paint(cr, roundedRect(s.at(21, 2, 18, 62), s.S(9)), gl());
    paint(cr, roundedRect(s.at(6, 44, 50, 60), s.S(18)), gl());
    // the curled fingers and the thumb across the front
    for (double y : {58.0, 72.0, 86.0}) line(cr, s, {{38, y}, {53, y}}, edge.alpha(0.7), 2);
    paint(cr, roundedRect(s.at(2, 62, 26, 16), s.S(8)), gl().noShadow());
    fill(cr, roundedRect(s.at(25, 7, 5, 16), s.S(2.5)), palette::white.alpha(0.9));
}

// Petal centres lie 0.55 r from the middle with radius 0.45 r, so the flower reaches exactly r.
// The top petal starts the path and the loop adds the other four at steps of 72 degrees, the first
// at -18.
void flower(cairo_t* cr, double cx, double cy, double r, const Color& petals) {
    Path p = circle(cx, cy - r * 0.55, r * 0.45);
    for (int i = 1; i < 5; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 5;
        p = both(p, circle(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45));
    }
    paint(cr, p, Look(petals).width(std::max(0.6, r * 0.1)).noShadow());
    paint(cr, circle(cx, cy, r * 0.32), Look(palette::yellow).width(std::max(0.5, r * 0.08)).noShadow());
}

void tree(cairo_t* cr, Box box) {
    Space s(box, 60, 90);
    Saved keep(cr);
    // The trunk starts at y 50, under the crown, whose lowest circle reaches 66, so the two meet
    // without a gap.
    paint(cr, roundedRect(s.at(25, 50, 10, 38), s.S(4)), soft(palette::brown, s));
    paint(cr, both(both(circleAt(s, 30, 26, 22), circleAt(s, 16, 44, 15)), both(circleAt(s, 44, 44, 15), circleAt(s, 30, 50, 16))),
          soft(palette::green, s));
    for (auto [x, y] : {std::pair{20.0, 30.0}, {38.0, 22.0}, {36.0, 46.0}}) fill(cr, circleAt(s, x, y, 3), palette::red);
}

}  // namespace assetgen
