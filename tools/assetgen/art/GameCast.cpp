/*
 * Draws the unicorn from the front, upright and side-on in jointed poses, along with skies,
 * shadows, splats and chequered bands. The small helpers at the top turn design units of a Space
 * into Paths and Looks, and the figures are built from them in back-to-front order. The front
 * views nest: uprightUnicorn adds a belly, legs and tail to unicornBust, which adds a chest and
 * front legs to unicornFace, where the mood picks the eyes and mouth. posedUnicorn instead borrows
 * unicornHead for its side view and hangs two-part legs on the body by stacking cairo rotations,
 * so the order of its transforms matters.
 */
#include "art/GameCast.hpp"

#include <cmath>
#include <vector>

#include "art/Palette.hpp"
#include "art/Scenery.hpp"

namespace assetgen::cast {

namespace {
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180; }
}  // namespace

// The lower limit is applied to the scaled width, so outlines stay visible when the box is tiny.
double outline(const Space& s, double w) { return std::max(0.7, s.S(w)); }
Look soft(const Color& c, const Space& s, double w) { return Look(c).width(outline(s, w)); }
Look flat(const Color& c, const Space& s, double w) { return Look(c).width(outline(s, w)).noGloss().noShadow(); }

Path circleAt(const Space& s, double x, double y, double r) { return circle(s.X(x), s.Y(y), s.S(r)); }

Path ellipseAt(const Space& s, double x, double y, double rx, double ry) {
    return ellipse(Box::around(s.X(x), s.Y(y), s.S(2 * rx), s.S(2 * ry)));
}

// x and y are the top left corner here, not the centre as in circleAt and ellipseAt.
Path boxAt(const Space& s, double x, double y, double w, double h, double radius) {
    return roundedRect(s.at(x, y, w, h), s.S(radius));
}

// Makes a rounded closed outline that passes through the given points. The path copies the Space
// and the points, so it can be kept after the caller's vector is gone. Fewer than three points add
// nothing.
Path smoothClosed(const Space& s, const std::vector<std::pair<double, double>>& pts) {
    return [=](cairo_t* cr) {
        size_t n = pts.size();
        if (n < 3) return;
        auto at = [&](size_t i) { return pts[i % n]; };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s.X(at(0).first), s.Y(at(0).second));
        // Catmull-Rom through every point, as cubic curves
        for (size_t i = 0; i < n; ++i) {
            // Adds n - 1 where one would expect to subtract 1: the index is unsigned, and 0 - 1
            // would wrap to a huge number before the modulo.
            auto p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
            // The control points lie a sixth of the way along the chord between each point's
            // neighbours, which gives both curves meeting at a point the same tangent. For the
            // square (0,0), (6,0), (6,6), (0,6) the first side gets controls (1,-1) and (5,-1), so
            // it bulges outwards.
            double c1x = p1.first + (p2.first - p0.first) / 6, c1y = p1.second + (p2.second - p0.second) / 6;
            double c2x = p2.first - (p3.first - p1.first) / 6, c2y = p2.second - (p3.second - p1.second) / 6;
            cairo_curve_to(cr, s.X(c1x), s.Y(c1y), s.X(c2x), s.Y(c2y), s.X(p2.first), s.Y(p2.second));
        }
        cairo_close_path(cr);
    };
}

void line(cairo_t* cr, const Space& s, std::initializer_list<std::pair<double, double>> pts, const Color& c, double w) {
    // Copies the list into a vector because the drawing loop needs an index to tell the first
    // point from the rest.
    std::vector<std::pair<double, double>> v(pts);
    stroke(cr, [&](cairo_t* k) {
        for (size_t i = 0; i < v.size(); ++i)
            i ? cairo_line_to(k, s.X(v[i].first), s.Y(v[i].second)) : cairo_move_to(k, s.X(v[i].first), s.Y(v[i].second));
    }, c, s.S(w));
}

// Angles are in degrees and grow clockwise on screen, since y points down: 0 to 180 is the lower
// half. In a mirrored space 0 to 90 becomes 90 to 180, with the ends swapped so that cairo still
// sweeps from the smaller angle to the larger.
void arc(cairo_t* cr, const Space& s, double x, double y, double r, double fromDeg, double toDeg, const Color& c, double w) {
    // a mirrored space turns clockwise arcs around: mirror the angles instead
    double a0 = s.mirrored ? 180 - toDeg : fromDeg, a1 = s.mirrored ? 180 - fromDeg : toDeg;
    stroke(cr, [&](cairo_t* k) { cairo_arc(k, s.X(x), s.Y(y), s.S(r), rad(a0), rad(a1)); }, c, s.S(w));
}

// Limits drawing to a path for as long as the object lives. The old path is cleared first, since
// anything left in it would join the clip. A clip can only shrink an earlier one, which is why the
// state is saved before it.
ClipTo::ClipTo(cairo_t* cr, const Path& p) : cr_(cr) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    p(cr_);
    cairo_clip(cr_);
}

// Restoring also undoes other state changed in the meantime, such as transforms or dashes. Saves
// and restores must pair up, so inner guards have to end before this one.
ClipTo::~ClipTo() { cairo_restore(cr_); }

void eye(cairo_t* cr, const Space& s, double x, double y, double size, const Color& iris) {
    fill(cr, ellipseAt(s, x, y, size * 0.78, size), palette::ink);
    fill(cr, ellipseAt(s, x, y + size * 0.3, size * 0.5, size * 0.55), iris);
    fill(cr, circleAt(s, x + size * 0.28, y - size * 0.38, size * 0.3), palette::white);
    fill(cr, circleAt(s, x - size * 0.24, y + size * 0.45, size * 0.14), palette::white.alpha(0.9));
}

// An arch from 200 to 340 degrees, the top of its circle. For size 8 the centre lies 3.2 below y
// and the radius is 6, so the lid peaks 2.8 above y, near the middle of where an open eye would
// be.
void closedEye(cairo_t* cr, const Space& s, double x, double y, double size) {
    arc(cr, s, x, y + size * 0.4, size * 0.75, 200, 340, palette::ink, size * 0.32);
}

// --- the unicorn from the front -----------------------------------------------------------------

namespace {

// The same mix that unicornHead uses for its outline, so in posedUnicorn the head and the body
// drawn here match.
Color edgeOf(const PonyColors& c) { return c.body.darker(0.45).mix(palette::purple, 0.25); }

// Both eyes are drawn at y 52 with the same shapes, at x 35 and 65; the lashes are the one part
// that is mirrored.
void frontEyes(cairo_t* cr, const Space& s, Mood mood) {
    const double ex[] = {35, 65};
    switch (mood) {
        case Mood::Happy:
        case Mood::Chew:
            for (double x : ex) closedEye(cr, s, x, 52, 8);
            break;
        case Mood::Wait:
            for (double x : ex) {
                fill(cr, ellipseAt(s, x, 52, 7.5, 9.5), palette::ink);
                fill(cr, ellipseAt(s, x, 54, 5, 5), palette::purple);
                fill(cr, circleAt(s, x + 1.5, 46, 3.2), palette::white);  // looking up
                fill(cr, circleAt(s, x - 2.5, 56, 1.3), palette::white.alpha(0.9));
            }
            break;
        case Mood::Dizzy:
            for (double x : ex) {
                fill(cr, circleAt(s, x, 52, 9), palette::white);
                stroke(cr, [&](cairo_t* k) {
                    for (int i = 0; i <= 40; ++i) {
                        // Two full turns in 40 straight steps, with the radius growing from 1 to 8
                        // units, just inside the white disc of 9.
                        double t = i / 40.0, a = t * 4 * kPi, r = s.S(1 + 7 * t);
                        double px = s.X(x) + r * std::cos(a), py = s.Y(52) + r * std::sin(a);
                        i ? cairo_line_to(k, px, py) : cairo_move_to(k, px, py);
                    }
                }, palette::ink, s.S(1.8));
            }
            break;
        // Moods without a case of their own get the plain open eye, slightly larger for Wow.
        default:
            for (double x : ex) eye(cr, s, x, 52, mood == Mood::Wow ? 10.5 : 9.5, palette::purple);
            break;
    }
    if (mood != Mood::Dizzy)
        for (double x : ex) {  // lashes on the outer side
            // The sign points away from the face's middle, so one set of offsets serves both
            // sides: at x 35 the first lash runs from (29, 44) to (25, 40). Closed eyes get lashes
            // too.
            double d = x < 50 ? -1 : 1;
            line(cr, s, {{x + d * 6, 44}, {x + d * 10, 40}}, palette::ink, 1.6);
            line(cr, s, {{x + d * 7.5, 47.5}, {x + d * 12, 45.5}}, palette::ink, 1.6);
        }
}

// There is no default case, so a mood added to the enum has no mouth until it gets one here.
void frontMouth(cairo_t* cr, const Space& s, Mood mood, const Color& edge) {
    Color mouth = Color::hex(0x7A1F3D);
    switch (mood) {
        case Mood::Smile:
        case Mood::Wait:
            arc(cr, s, 50, 86, mood == Mood::Wait ? 5 : 8, 25, 155, edge, 2);
            break;
        case Mood::Happy: {
            Path m = curves(s, {38, 88}, {{42, 88, 58, 88, 62, 88}, {60, 100, 40, 100, 38, 88}});
            paint(cr, m, flat(mouth, s, 1.6).lineColor(edge));
            fill(cr, ellipseAt(s, 50, 95, 6, 2.6), palette::pink);
            break;
        }
        case Mood::Chomp: {
            paint(cr, ellipseAt(s, 50, 91, 14, 10), flat(mouth, s, 1.8).lineColor(edge));
            fill(cr, ellipseAt(s, 50, 97, 8, 3.5), palette::pink);
            // The teeth start at y 81.5, just under the top of the mouth at 81, and leave a gap of
            // 2 units between them.
            fill(cr, boxAt(s, 43, 81.5, 6, 5, 1.5), palette::white);
            fill(cr, boxAt(s, 51, 81.5, 6, 5, 1.5), palette::white);
            break;
        }
        case Mood::Chew:
            line(cr, s, {{42, 90}, {46, 92}, {50, 90}, {54, 92}, {58, 90}}, edge, 2);
            break;
        case Mood::Dizzy:
            line(cr, s, {{40, 90}, {44, 87}, {48, 91}, {52, 87}, {56, 91}, {60, 88}}, edge, 2);
            break;
        case Mood::Wow:
            paint(cr, ellipseAt(s, 50, 91, 6, 7), flat(mouth, s, 1.6).lineColor(edge));
            break;
    }
}

}  // namespace

// Paints mane, ears, head, features, horn and forelock in that order. The forelock comes last to
// hide the flat base of the horn, and it is drawn even when horn_ is off.
void unicornFace(cairo_t* cr, Box box, Mood mood, const PonyColors& c) {
    Space s(box, 100, 110);
    Saved keep(cr);
    const Color edge = edgeOf(c);
    Look body = Look(c.body).width(outline(s)).lineColor(edge);
    // the mane falls behind the head on both sides
    // the mane falls mostly down the left side, a shorter lock on the right
    const double curls[][3] = {{26, 26, 13}, {15, 40, 12}, {10, 56, 11.5}, {11, 72, 10.5}, {16, 87, 9}, {24, 99, 7.5}, {74, 26, 12}, {84, 40, 10}, {87, 53, 8}};
    // Curls 0 to 5 fall on the left and 6 to 8 on the right. Counting down puts the upper curls of
    // each lock on top of the lower ones.
    for (int i = 8; i >= 0; --i) paint(cr, circleAt(s, curls[i][0], curls[i][1], curls[i][2]), soft(c.mane[i % 3], s));
    for (double d : {-1.0, 1.0}) {
        // d mirrors the ear about x 50: the offsets along x are multiplied by it, so both tips
        // lean outwards.
        double x = 50 + d * 22;
        paint(cr, polygon(s, {{x - d * 8, 34}, {x + d * 4, 8}, {x + d * 10, 30}}), body);
        fill(cr, polygon(s, {{x - d * 3, 30}, {x + d * 4, 14}, {x + d * 7, 29}}), palette::pink.lighter(0.3));
    }
    Path head = both(ellipseAt(s, 50, 55, 31, 29), ellipseAt(s, 50, 83, 23, 17));
    // The cheeks join the head's path before it is painted, so they become part of one outlined
    // shape and not discs laid on the face.
    if (mood == Mood::Chew) head = both(head, both(ellipseAt(s, 27, 76, 12, 10), ellipseAt(s, 73, 76, 12, 10)));  // full cheeks
    paint(cr, head, body);
    fill(cr, ellipseAt(s, 50, 85, 19, 12.5), palette::pink.lighter(0.55).alpha(0.75));
    for (double x : {43.0, 57.0}) fill(cr, ellipseAt(s, x, 82, 2.6, 1.8), edge);
    for (double x : {25.0, 75.0}) fill(cr, ellipseAt(s, x, 68, 6, 3.5), palette::rose.alpha(0.35));
    frontEyes(cr, s, mood);
    frontMouth(cr, s, mood, edge);
    if (c.horn_) {
        paint(cr, polygon(s, {{43, 30}, {57, 30}, {50, 2}}), soft(c.horn, s).shade(0.4));
        // The grooves widen with the horn. Its half-width grows by 0.25 per unit of height, and
        // 0.22 keeps their ends close to the edges: at y 25 they reach about 5.1 to each side.
        for (double y : {12.0, 19.0, 25.0}) line(cr, s, {{50 - (y - 2) * 0.22, y + 1.5}, {50 + (y - 2) * 0.22, y - 1.5}}, c.horn.darker(0.35), 1.3);
    }
    paint(cr, circleAt(s, 38, 31, 7.5), soft(c.mane[2], s).noShadow());
    paint(cr, circleAt(s, 62, 31, 7.5), soft(c.mane[1], s).noShadow());
    paint(cr, circleAt(s, 50, 33, 6.5), soft(c.mane[0], s).noShadow());
}

// The order of the legs against the face is what sets the pose apart: lowered legs are drawn
// before the face, raised or holding ones after it, so that the hooves come in front. Hooves::None
// draws no legs.
void unicornBust(cairo_t* cr, Box box, Mood mood, Hooves hooves, const PonyColors& c) {
    Space s(box, 100, 140);
    Saved keep(cr);
    const Color edge = edgeOf(c);
    Look body = Look(c.body).width(outline(s)).lineColor(edge);
    auto leg = [&](double x0, double y0, double x1, double y1) {
        // The leg is drawn lying along the x axis and then turned about its start. From (36, 118)
        // to (36, 139) the length is 21 and the angle 90 degrees, which points it straight down.
        double len = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
        Saved k(cr);
        cairo_translate(cr, s.X(x0), s.Y(y0));
        cairo_rotate(cr, s.mirrored ? kPi - a : a);
        cairo_translate(cr, -s.X(x0), -s.Y(y0));
        paint(cr, roundedRect({s.X(x0), s.Y(y0) - s.S(6), s.S(len), s.S(12)}, s.S(6)), Look(body).noGloss());
        // The hoof covers the last 9 units of the leg and extends 1 unit past its end.
        paint(cr, roundedRect({s.X(x0) + s.S(len - 9), s.Y(y0) - s.S(6.5), s.S(10), s.S(13)}, s.S(3.5)), soft(c.hoof, s).noGloss());
    };
    // neck and chest
    paint(cr, both(polygon(s, {{34, 92}, {66, 92}, {72, 124}, {28, 124}}), ellipseAt(s, 50, 126, 32, 16)), body);
    fill(cr, ellipseAt(s, 50, 128, 22, 8), c.body.darker(0.06).alpha(0.6));
    if (hooves == Hooves::Down) {
        leg(36, 118, 36, 139);
        leg(64, 118, 64, 139);
    }
    // The box has nearly the 100 by 110 proportions of unicornFace, so the face fills it. It ends
    // at y 101 and covers the top of the neck, which begins at 92.
    unicornFace(cr, s.at(4, 0, 92, 101), mood, c);
    if (hooves == Hooves::Up) {
        leg(30, 122, 8, 78);
        leg(70, 122, 92, 78);
    } else if (hooves == Hooves::Holding) {
        // The hooves stop at x 40 and 60, leaving 20 units between them for something to hold.
        leg(26, 126, 40, 108);
        leg(74, 126, 60, 108);
    }
}

// The bust box is 100 by 140, the bust's own design size, so both share one scale. It starts at x
// 18, which puts the bust's centre line at 68, the middle of the belly and halfway between the
// legs.
void uprightUnicorn(cairo_t* cr, Box box, Mood mood, const PonyColors& col) {
    Space s(box, 139, 239);
    Saved keep(cr);
    Look body = Look(col.body).width(outline(s)).lineColor(edgeOf(col));
    for (int i = 4; i >= 0; --i) paint(cr, circleAt(s, 22 - i * 3.0, 176 + i * 9.0, 12 - i), soft(col.mane[i % 3], s));
    for (double x : {50.0, 86.0}) {
        paint(cr, boxAt(s, x - 9, 182, 18, 50, 9), Look(body).noGloss());
        paint(cr, boxAt(s, x - 10, 222, 20, 14, 4), soft(col.hoof, s).noGloss());
    }
    paint(cr, ellipseAt(s, 68, 166, 36, 36), body);
    fill(cr, ellipseAt(s, 68, 174, 22, 20), col.body.darker(0.05).alpha(0.6));
    unicornBust(cr, s.at(18, 0, 100, 140), mood, Hooves::None, col);
}

// --- the unicorn side-on in a pose -------------------------------------------------------------------

void posedUnicorn(cairo_t* cr, Box box, const Pose& pose, bool left, const PonyColors& c) {
    // a bigger head makes the design taller, never wider
    const double head = 58 * pose.headScale, dy = std::max(0.0, head - 58);
    // At headScale 1.55 the head is 89.9 units, dy is 31.9 and the design 161.9 tall. A scale
    // below 1 shrinks the head but leaves dy at 0.
    const double W = 150, H = 130 + dy, ground = 128 + dy;
    Space s(box, W, H, left);
    Saved keep(cr);
    const Color edge = edgeOf(c);
    const double bodyY = 72 + dy - pose.rise, cx = 74;
    // everything turns about the middle of the body
    cairo_translate(cr, s.X(cx), s.Y(bodyY));
    // A positive tilt lifts the head end in both directions; the sign flips because rotations are
    // not mirrored by the Space. The turn stays in force for all that follows, so legs, tail and
    // head tilt with the body.
    cairo_rotate(cr, rad(left ? pose.tilt : -pose.tilt));
    cairo_translate(cr, -s.X(cx), -s.Y(bodyY));
    auto leg = [&](double hipX, double hipY, const Pose::Leg& l, bool far) {
        Saved k(cr);
        // dy cancels out, so the leg is 54 units long for any head size, and rise lifts the whole
        // figure without stretching it.
        double len = ground - (72 + dy) - 2, upper = len * 0.52, lower = len - upper;
        Color coat = far ? c.body.darker(0.1) : c.body;
        Look look = Look(coat).width(outline(s)).lineColor(edge).noGloss();
        cairo_translate(cr, s.X(hipX), s.Y(hipY));
        // A positive hip angle swings the leg backwards, whichever way the unicorn faces.
        cairo_rotate(cr, rad(left ? -l.hip : l.hip));
        paint(cr, roundedRect({-s.S(5.5), -s.S(3), s.S(11), s.S(upper + 6)}, s.S(5.5)), look);
        // Moves on to the knee inside the already turned frame, so the knee angle adds to the
        // hip's: a hip of -55 and a knee of 95 leave the shin 40 degrees behind the vertical. The
        // two parts overlap by 5 units here, which hides the joint.
        cairo_translate(cr, 0, s.S(upper));
        cairo_rotate(cr, rad(left ? -l.knee : l.knee));
        paint(cr, roundedRect({-s.S(5), -s.S(2), s.S(10), s.S(lower)}, s.S(5)), look);
        paint(cr, roundedRect({-s.S(5.5), s.S(lower - 8), s.S(11), s.S(8)}, s.S(3)), soft(c.hoof, s).noGloss());
    };
    // the tail, hanging or streaming out behind
    for (int i = 4; i >= 0; --i) {
        double t = i / 4.0, lift = pose.tailLift;
        // Blends a hanging tail with a streaming one. The last curl sits at x 22, 28 below bodyY,
        // for a lift of 0, and at x 8, 4 below, for a lift of 1; the first curl stays at its root
        // in both.
        double x = 42 - 5 * i - lift * 3.5 * i, y = bodyY - 8 + (1 - lift) * 9 * i + lift * 1.5 * i * (i - 2);
        paint(cr, circleAt(s, x, y, 10 - 1.2 * t * 4 * 0.5), soft(c.mane[i % 3], s));
    }
    leg(56, bodyY + 4, pose.backFar, true);
    leg(94, bodyY + 2, pose.frontFar, true);
    // The head goes before the torso, which then covers the lower end of the neck, and after the
    // far legs.
    unicornHead(cr, s.at(W - head - 4, bodyY - 10 - head + 8, head, head), left, c);
    paint(cr, both(ellipseAt(s, 70, bodyY, 34, 19), circleAt(s, 94, bodyY - 4, 14)), Look(c.body).width(outline(s)).lineColor(edge));
    fill(cr, ellipseAt(s, 70, bodyY + 12, 22, 5), c.body.darker(0.08).alpha(0.5));
    paint(cr, star(s.X(50), s.Y(bodyY - 2), s.S(6), s.S(2.8)), soft(palette::pink, s, 1.2).noShadow());
    leg(46, bodyY + 4, pose.backNear, false);
    leg(86, bodyY + 4, pose.frontNear, false);
}

Pose hopperStanding() {
    Pose pose;
    pose.headScale = 1.55;
    return pose;
}

Pose hopperLeaping() {
    Pose pose;
    pose.headScale = 1.5;
    pose.tilt = 12;
    pose.rise = 10;
    pose.tailLift = 0.9;
    // The front legs reach forwards with the knees folded back, while the back legs trail; the far
    // pair uses slightly smaller angles so that it does not hide behind the near one.
    pose.frontNear = {-55, 95};
    pose.frontFar = {-45, 85};
    pose.backNear = {40, -10};
    pose.backFar = {30, -5};
    return pose;
}

// --- shadows, streaks, skies ---------------------------------------------------------------------

void softShadow(cairo_t* cr, Box b, double alpha) {
    Saved keep(cr);
    cairo_translate(cr, b.cx(), b.cy());
    // Turns a unit circle into an ellipse that fills the box, and the gradient with it. The box
    // needs a width and height above zero, as cairo cannot draw with a scale of 0.
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Color& k = palette::ink;
    cairo_pattern_add_color_stop_rgba(g, 0, k.r, k.g, k.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, k.r, k.g, k.b, alpha * 0.6);
    // Fades to the same colour with no alpha, so the edge does not shift in hue on its way out.
    cairo_pattern_add_color_stop_rgba(g, 1, k.r, k.g, k.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A beam that is narrow and transparent at the top and ends in a warm, nearly solid round tip. The
// half circle reaches halfWidth below the tip line, so tipInset has to be at least halfWidth for
// the streak to stay inside b.
void lightStreak(cairo_t* cr, Box b, double halfWidth, double tipInset) {
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.85, 0.9);
    double tip = b.bottom() - tipInset;
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx() - halfWidth * 0.15, b.y);
    cairo_line_to(cr, b.cx() + halfWidth * 0.15, b.y);
    cairo_line_to(cr, b.cx() + halfWidth, tip);
    cairo_arc(cr, b.cx(), tip, halfWidth, 0, kPi);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sunnySky(cairo_t* cr, Box b, Random& r, const SunnySky& sky) {
    skyGradient(cr, b, sky.top, sky.bottom);
    double sx = b.x + b.w * sky.sunX, sy = b.y + b.h * sky.sunY;
    sunRays(cr, b, sx, sy, palette::white.alpha(0.3), 14);
    // Both sides come from the width of b, so the sun stays round in a tall or wide sky. It is
    // drawn over its rays, and the clouds may drift across both.
    sun(cr, Box::around(sx, sy, b.w * sky.sunSize, b.w * sky.sunSize), true);
    for (int i = 0; i < sky.clouds; ++i) {
        double w = b.w * r.uniform(0.14, 0.24);
        Box cloudBox = Box::around(b.x + b.w * r.uniform(0.05, 0.95), b.y + b.h * r.uniform(sky.cloudsTop, sky.cloudsBottom), w, w * 0.55);
        fluffyCloud(cr, cloudBox, 0.9);
    }
}

// --- splats and bands ------------------------------------------------------------------------------

void splat(cairo_t* cr, Box box, Random& r, const Color& color, bool outlined) {
    Box core = box.sub(0.22, 0.22, 0.56, 0.56);
    // the parts overlap with either turning, so each is outlined and filled on its own
    // (outlines first, fills over them) rather than joined into one path
    std::vector<Path> parts{ellipse(core)};
    int arms = 7 + r.range(0, 3);
    for (int i = 0; i < arms; ++i) {
        // Arms are spread evenly and then nudged by up to 0.25 radians. With seven arms the step
        // is about 0.9, more than two nudges can close, so neighbours keep their order.
        double a = i * 2 * kPi / arms + r.uniform(-0.25, 0.25);
        double reach = r.uniform(0.28, 0.4), rr = box.minSide() * r.uniform(0.07, 0.12);
        double x = box.cx() + std::cos(a) * box.w * reach, y = box.cy() + std::sin(a) * box.h * reach;
        // an arm: a tapering bridge from the core out to a round end
        double bx = box.cx() + std::cos(a) * box.w * 0.2, by = box.cy() + std::sin(a) * box.h * 0.2;
        // The unit vector across the arm; the bridge is laid out on both sides of its centre line
        // with it, narrowing from 1.6 rr at the core to 0.7 rr at the end.
        double nx = -std::sin(a), ny = std::cos(a);
        parts.push_back(polygon({{bx + nx * rr * 1.6, by + ny * rr * 1.6}, {x + nx * rr * 0.7, y + ny * rr * 0.7},
                                 {x - nx * rr * 0.7, y - ny * rr * 0.7}, {bx - nx * rr * 1.6, by - ny * rr * 1.6}}));
        parts.push_back(circle(x, y, rr));
        if (r.uniform() < 0.7) {
            double d = r.uniform(0.43, 0.48);
            parts.push_back(circle(box.cx() + std::cos(a + 0.2) * box.w * d, box.cy() + std::sin(a + 0.2) * box.h * d,
                                   box.minSide() * 0.035 * r.uniform(0.8, 1.3)));
        }
    }
    if (outlined) {
        double w = std::max(0.6, box.minSide() * 0.025);
        // Strokes at twice the wanted width, because the fills that follow cover the inner half.
        // For a box of 100 the stroke is 5 wide and 2.5 of it stays visible.
        for (const Path& part : parts) stroke(cr, part, color.darker(0.5), 2 * w);
    }
    for (const Path& part : parts) fill(cr, part, color);
    fill(cr, ellipse(core.sub(0.15, 0.12, 0.35, 0.25)), palette::white.alpha(0.35));
}

// The rows set the size of the squares, so columns are added until the width is covered and the
// clip trims the last one: with squares of 10 and a width of 95, the tenth column shows 5. The
// height must be above zero, or the columns would never advance. The top left square takes c2.
void chequer(cairo_t* cr, Box b, int rows, const Color& a, const Color& c2) {
    Saved keep(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    double side = b.h / rows;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col * side < b.w; ++col) {
            setColor(cr, (row + col) % 2 ? a : c2);
            // The extra 0.05 makes neighbouring squares overlap, so that no hairline of the
            // background shows between them.
            cairo_rectangle(cr, b.x + col * side, b.y + row * side, side + 0.05, side + 0.05);
            cairo_fill(cr);
        }
}

}  // namespace assetgen::cast
