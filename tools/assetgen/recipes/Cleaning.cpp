// The pony-washing game's sheet (Assets/Images/Games/Cleaning/Cleaning): the unicorn, the
// four tools and their effects (wind, sponge and foam, rain, sun), the leaves and stains to
// clean away, the stage bar with its icons, and the dress-up accessories.
#include <cmath>

#include "Recipes.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"
#include "art/Palette.hpp"
#include "art/Widgets.hpp"

namespace assetgen {
namespace {

namespace p = palette;
constexpr double kPi = 3.14159265358979323846;

// Five per cent of the shorter side, but never under 0.7, so small frames keep a visible line: a
// 22-unit box gets 1.1, and below 14 units the floor takes over.
double edge(const Box& b) { return std::max(0.7, b.minSide() * 0.05); }

// --- the stage bar --------------------------------------------------------------------------

void barBase(Canvas& c) {
    Box b = c.box().inset(0.6);
    paint(c.cr(), roundedRect(b, b.h / 2), Look(p::white).lineColor(p::purple.darker(0.3)).width(1.1).noShadow());
    // The corner radius shrinks by the same 2 units as the inset, so the groove's round ends stay
    // parallel to the bar's rim.
    fill(c.cr(), roundedRect(b.inset(2, 2), b.h / 2 - 2), p::purple.darker(0.5).alpha(0.4));
}

void barProgress(Canvas& c) { rainbowBar(c.cr(), c.box().inset(0.4), false); }

void barTarget(Canvas& c) {
    Box b = c.box();
    goldStar(c.cr(), b.cx(), b.cy() + b.h * 0.04, b.minSide() * 0.48);
}

// The icons of the four stages: each on a small white disc so they read at 22 units.
void iconDisc(cairo_t* cr, Box b) {
    Box d = insetForPaint(b).square();
    paint(cr, circle(d.cx(), d.cy(), d.w / 2), Look(p::white).lineColor(p::purple.darker(0.2)).width(edge(b) * 0.8));
}

// Three wavy strokes, the middle one longer and plain, the outer two ending in a curl. The bar
// icon and the wind tool share it, each passing its own line width.
void windLines(cairo_t* cr, Box b, const Color& color, double width) {
    stroke(cr, [&](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
            double y = b.y + b.h * (0.28 + i * 0.22), x0 = b.x + b.w * (i == 1 ? 0.05 : 0.15), x1 = b.x + b.w * (i == 1 ? 0.8 : 0.7);
            cairo_move_to(c, x0, y);
            // The control points pull 8% of the height up and then down, so the wave ends at the
            // height where it began.
            cairo_curve_to(c, x0 + (x1 - x0) * 0.4, y - b.h * 0.08, x0 + (x1 - x0) * 0.7, y + b.h * 0.08, x1, y);
            // With y pointing down, angle kPi / 2 is the circle's lowest point, which is exactly
            // (x1, y), so the curl starts where the wave ends. It sweeps 324 degrees and so stays
            // open.
            if (i != 1) cairo_arc(c, x1, y - b.h * 0.08, b.h * 0.08, kPi / 2, kPi / 2 + 1.8 * kPi);
        }
    }, color, width);
}

void barBlow(Canvas& c) {
    iconDisc(c.cr(), c.box());
    windLines(c.cr(), c.box().inset(c.box().w * 0.2), p::blue, std::max(0.8, c.box().w * 0.08));
}

// The drops are painted before the cloud, so the cloud covers any part of them that reaches under
// it.
void rainCloud(cairo_t* cr, Box b, bool face) {
    Box cloudBox = b.sub(0, 0, 1, 0.62);
    for (int i = 0; i < 3; ++i) {
        // The middle drop hangs 12% lower than its neighbours, centred at 0.84 of the height
        // against 0.72.
        Box d = Box::around(b.x + b.w * (0.25 + i * 0.25), b.y + b.h * (0.72 + (i % 2) * 0.12), b.w * 0.13, b.h * 0.22);
        paint(cr, drop(d), Look(p::sky).width(std::max(0.6, b.w * 0.025)).noShadow());
    }
    paint(cr, cloud(cloudBox), Look(p::sky.lighter(0.45)).lineColor(p::blue.darker(0.3)).width(std::max(0.7, b.w * 0.035)));
    if (face) smile(cr, cloudBox.sub(0.32, 0.35, 0.36, 0.45), p::ink);
}

void barRain(Canvas& c) {
    iconDisc(c.cr(), c.box());
    rainCloud(c.cr(), c.box().inset(c.box().w * 0.18), false);
}

void barSponge(Canvas& c) {
    iconDisc(c.cr(), c.box());
    sponge(c.cr(), c.box().inset(c.box().w * 0.22));
}

void barSun(Canvas& c) {
    Box b = c.box();
    // Unlike the other three stage icons, the sun is drawn without the white disc behind it.
    sun(c.cr(), b.fit(1, 1).inset(b.w * 0.02), false);
}

// --- the tools and their effects ----------------------------------------------------------------

// The wind tool: a little cloud with puffed cheeks, blowing to the right.
void blowTool(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Box body = b.sub(0, 0.05, 0.78, 0.9);
    paint(cr, cloud(body), Look(p::white).lineColor(p::blue.darker(0.2)));
    // Eyes, mouth and cheek are placed as fractions of this box, so moving or resizing it carries
    // the whole face along. The mouth sits at its right end, the side the wind leaves from.
    Box face = body.sub(0.35, 0.3, 0.42, 0.45);
    fill(cr, ellipse(Box::around(face.x + face.w * 0.25, face.y + face.h * 0.3, face.w * 0.12, face.h * 0.22)), p::ink);
    fill(cr, ellipse(Box::around(face.x + face.w * 0.6, face.y + face.h * 0.3, face.w * 0.12, face.h * 0.22)), p::ink);
    fill(cr, ellipse(Box::around(face.x + face.w * 0.9, face.y + face.h * 0.7, face.w * 0.22, face.h * 0.3)), p::rose.darker(0.2));
    fill(cr, circle(face.x + face.w * 0.05, face.y + face.h * 0.72, face.w * 0.14), p::rose.alpha(0.4));
    // These lines start at 0.7 of the width while the body reaches 0.78, so they overlap the
    // cloud's edge and have to be painted after it.
    windLines(cr, b.sub(0.7, 0.25, 0.3, 0.55), p::sky.darker(0.1), std::max(0.8, b.h * 0.045));
}

void blowStream(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    for (int i = 0; i < 3; ++i) {
        double y = b.y + b.h * (0.25 + i * 0.25);
        Saved keep(cr);
        // The gradient runs along x only, so its y values do not matter and all three streaks fade
        // alike, from nearly opaque on the left to clear on the right.
        cairo_pattern_t* g = cairo_pattern_create_linear(b.x, 0, b.right(), 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.85, 1, 0.0);
        cairo_new_path(cr);
        cairo_move_to(cr, b.x + b.w * 0.02, y);
        cairo_curve_to(cr, b.x + b.w * 0.35, y - b.h * 0.14, b.x + b.w * 0.6, y + b.h * 0.14, b.right() - 2, y);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, b.h * 0.13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The context took its own reference in cairo_set_source, so this gives up only the one
        // from the create call. Without it each streak would leak a pattern.
        cairo_pattern_destroy(g);
    }
}

void windPuff(Canvas& c) {
    // The inset is larger than half the line width set below, floor values included (0.7 against
    // 0.35), which leaves room for the outline.
    Box b = c.box().inset(std::max(0.7, c.box().h * 0.06));
    paint(c.cr(), cloud(b), Look(p::white.alpha(0.95)).lineColor(p::sky.darker(0.1)).width(std::max(0.7, b.h * 0.07)).noShadow());
}

void soapBubble(Canvas& c) {
    Box b = c.box().inset(1).square();
    bubble(c.cr(), b.cx(), b.cy(), b.w / 2);
}

// A clump of foam: soapy circles in an arrangement of its own for each frame.
void foam(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(std::max(0.8, c.box().minSide() * 0.06));
    Random& r = c.random();
    // This local path does not hide the palette alias: a name before :: is looked up only among
    // namespaces and types, so p::white still means the colour.
    Path p = ellipse(b.sub(0.12, 0.4, 0.76, 0.55));
    // There are at least five circles, so the division by n - 1 below cannot be by zero.
    int n = 5 + r.range(0, 2);
    for (int i = 0; i < n; ++i) {
        double rad = b.h * r.uniform(0.2, 0.3);
        // Centres are spread evenly between the two ends, less one radius each, and shifted by up
        // to a fifth of a step. With n = 5 a step is a quarter of that free width.
        double x = b.x + rad + (b.w - 2 * rad) * (i + r.uniform(-0.2, 0.2)) / (n - 1);
        double y = b.y + rad + (b.h - 2 * rad) * r.uniform(0.1, 0.9);
        p = both(p, circle(x, y, rad));
    }
    paint(cr, p, Look(p::white).lineColor(p::sky.darker(0.1)).width(std::max(0.7, b.h * 0.05)).noShadow());
    for (int i = 0; i < 3; ++i)
        bubble(cr, b.x + b.w * r.uniform(0.2, 0.8), b.y + b.h * r.uniform(0.25, 0.6), b.h * r.uniform(0.08, 0.13));
}

void rainTool(Canvas& c) { rainCloud(c.cr(), insetForPaint(c.box()), true); }

// Both drops share one shape and highlight; the flag changes only the fill colour.
void rainDrop(Canvas& c, bool second) {
    Box b = c.box().inset(0.8);
    paint(c.cr(), drop(b), Look(second ? p::sky : p::blue.lighter(0.2)).width(std::max(0.6, b.w * 0.08)).noShadow());
    fill(c.cr(), ellipse(b.sub(0.25, 0.5, 0.2, 0.25)), p::white.alpha(0.8));
}

void spongeTool(Canvas& c) { sponge(c.cr(), insetForPaint(c.box())); }

void sunCorona(Canvas& c) {
    Box b = c.box().square();
    cairo_t* cr = c.cr();
    Saved keep(cr);
    // The glow is a ring: cairo extends the clear first stop inwards, so the middle stays empty.
    // The strongest stop, 0.35, falls at radius 0.25 + 0.35 * 0.25 = 0.3375 of the width, and the
    // last is clear at the rim, so no hard edge shows.
    cairo_pattern_t* g = cairo_pattern_create_radial(b.cx(), b.cy(), b.w * 0.25, b.cx(), b.cy(), b.w / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.3, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.85, 0.25, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.75, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0.0);
    cairo_arc(cr, b.cx(), b.cy(), b.w / 2, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        // The sparkles stand 45 degrees apart at 0.4 of the width, which is the gradient's 0.6
        // stop, where the glow is already fading.
        sparkle(cr, b.cx() + b.w * 0.4 * std::cos(a), b.cy() + b.w * 0.4 * std::sin(a), b.w * 0.06, p::white.alpha(0.9));
    }
}

void sunDisc(Canvas& c) { sun(c.cr(), insetForPaint(c.box()), true); }

// --- what the pony gets clean of ------------------------------------------------------------------

// Leaves, each its own shape, colour and lean, fitted to its frame.
void leafFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box();
    Random& r = c.random();
    const Color colors[] = {p::green, p::lime, p::orange, p::gold, Color::hex(0xE8642C), p::green.darker(0.1)};
    // The upper bound is the last index of the colour list, so it has to change whenever the list
    // does.
    Color color = colors[r.range(0, 5)];
    double aspect = b.w / b.h;
    // the blade keeps a leaf's proportions; a wide frame gets a leaning leaf
    double lean = aspect > 0.8 ? (r.uniform() < 0.5 ? -0.5 : 0.5) : r.uniform(-0.15, 0.15);
    Saved keep(cr);
    // The origin moves to the frame's centre before the rotation, so the leaf turns about its own
    // middle. All coordinates from here on are relative to that centre.
    cairo_translate(cr, b.cx(), b.cy());
    cairo_rotate(cr, lean);
    // A wide frame sizes the blade from its diagonal, a narrow one from its height. A 100 x 100
    // frame gives h = 91 and w = 56; a 40 x 100 frame gives h = 92 and w = 34.
    double h = (aspect > 0.8 ? std::hypot(b.w, b.h) * 0.7 : b.h) * 0.92, w = h * (aspect > 0.8 ? 0.62 : std::min(0.7, aspect * 0.92));
    Box blade = Box::around(0, 0, w, h);
    bool maple = r.uniform() < 0.35;
    double lw = std::max(0.7, w * 0.05);
    if (maple) {
        Box top = blade.sub(0, 0, 1, 0.8);
        paint(cr, star(top.cx(), top.cy(), top.minSide() / 2, top.minSide() * 0.3, 5), Look(color).width(lw).noShadow());
        // The stalk starts at the star's centre, 0.1 h above the origin, and ends 0.4 h below it,
        // still inside the blade's box.
        fill(cr, roundedRect({-w * 0.04, top.cy(), w * 0.08, h * 0.5}, w * 0.04), color.darker(0.4));
    } else {
        paint(cr, leaf(blade), Look(color).width(lw).noShadow());
    }
    // Both leaf shapes get these veins, so they are stroked after either branch has painted its
    // body.
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, 0, blade.y + h * 0.12);
        cairo_line_to(k, 0, blade.y + h * 0.86);
        for (int i = 1; i < 4; ++i) {
            // Each pair of side veins leaves the midrib 6% of h below y and ends 2% above it, so
            // it slants towards the top: for i = 1 it runs from 0.42 to 0.34 of the height.
            double y = blade.y + h * (0.2 + i * 0.16);
            cairo_move_to(k, 0, y + h * 0.06);
            cairo_line_to(k, -w * 0.22, y - h * 0.02);
            cairo_move_to(k, 0, y + h * 0.06);
            cairo_line_to(k, w * 0.22, y - h * 0.02);
        }
    }, color.darker(0.35).alpha(0.8), lw * 0.8);
}

// Mud splats: a lumpy blob with a few drips and darker spots.
void stain(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = c.box().inset(std::max(0.6, c.box().minSide() * 0.06));
    Random& r = c.random();
    Color mud = p::brown.darker(0.15);
    Path p = ellipse(b.sub(0.15, 0.15, 0.7, 0.7));
    int lumps = 5 + r.range(0, 3);
    for (int i = 0; i < lumps; ++i) {
        // Lumps are spaced evenly round the centre, then nudged by up to 0.3 radians. Even with
        // eight of them the step is 0.785, so neighbours cannot change places.
        double a = i * 2 * kPi / lumps + r.uniform(-0.3, 0.3), d = r.uniform(0.22, 0.32);
        double rad = b.minSide() * r.uniform(0.12, 0.2);
        // The distance scales with width and height separately while the radius uses the shorter
        // side, so the ring stretches with a long frame but the lumps stay round.
        p = both(p, circle(b.cx() + std::cos(a) * b.w * d, b.cy() + std::sin(a) * b.h * d, rad));
    }
    paint(cr, p, Look(mud).width(std::max(0.5, b.minSide() * 0.04)).noShadow().noGloss());
    for (int i = 0; i < 3; ++i)
        fill(cr, circle(b.x + b.w * r.uniform(0.3, 0.7), b.y + b.h * r.uniform(0.3, 0.7), b.minSide() * r.uniform(0.05, 0.1)),
             mud.darker(0.3).alpha(0.7));
    fill(cr, ellipse(b.sub(0.3, 0.25, 0.2, 0.12)), p::white.alpha(0.25));
}

// --- dress-up ---------------------------------------------------------------------------------------

// A sparkly tiara.
void tiara(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    // The shapes are laid out on a 60 by 76 grid: X and Y place points and S scales lengths and
    // line widths.
    Space s(b, 60, 76);
    Path band = polygon(s, {{4, 70}, {4, 40}, {16, 54}, {30, 20}, {44, 54}, {56, 40}, {56, 70}});
    paint(cr, band, Look(p::gold).shade(0.4).width(s.S(2.2)));
    paint(cr, circle(s.X(30), s.Y(48), s.S(7)), Look(p::pink).width(s.S(1.6)).noShadow());
    for (double x : {12.0, 48.0}) paint(cr, circle(s.X(x), s.Y(62), s.S(4)), Look(p::sky).width(s.S(1.2)).noShadow());
    // The star spans y 2 to 22 and so covers the band's middle peak at y 20; it must be painted
    // after the band.
    paint(cr, star(s.X(30), s.Y(12), s.S(10), s.S(4.5)), Look(p::yellow).width(s.S(1.6)).noShadow());
    sparkle(cr, s.X(50), s.Y(22), s.S(5), p::white);
}

// A big pink bow.
void bow(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Space s(b, 58, 42);
    Look l = Look(p::pink).width(s.S(2));
    // Two closed loops meet at (29, 21). The right one mirrors the left, each x becoming 58 - x,
    // so a change to one needs the same change in the other.
    paint(cr, [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, s.X(29), s.Y(21));
        cairo_curve_to(k, s.X(16), s.Y(2), s.X(2), s.Y(4), s.X(3), s.Y(20));
        cairo_curve_to(k, s.X(4), s.Y(36), s.X(18), s.Y(38), s.X(29), s.Y(21));
        cairo_close_path(k);
        cairo_new_sub_path(k);
        cairo_move_to(k, s.X(29), s.Y(21));
        cairo_curve_to(k, s.X(42), s.Y(2), s.X(56), s.Y(4), s.X(55), s.Y(20));
        cairo_curve_to(k, s.X(54), s.Y(36), s.X(40), s.Y(38), s.X(29), s.Y(21));
        cairo_close_path(k);
    }, l);
    // The knot is centred on (29, 21) and painted later, which hides the point where the loops
    // meet.
    paint(cr, roundedRect(s.at(23, 13, 12, 16), s.S(5)), Look(p::rose).width(s.S(1.8)).noShadow());
    // The list's element type is deduced from the first entry alone, so that one has to keep its
    // std::pair.
    for (auto [x, y] : {std::pair{12.0, 14.0}, {44.0, 14.0}, {10.0, 26.0}, {46.0, 26.0}}) fill(cr, circle(s.X(x), s.Y(y), s.S(2)), p::white.alpha(0.8));
}

// A garland of flowers.
void garland(Canvas& c) {
    cairo_t* cr = c.cr();
    Box b = insetForPaint(c.box());
    Space s(b, 122, 56);
    stroke(cr, [&](cairo_t* k) {
        cairo_move_to(k, s.X(6), s.Y(12));
        cairo_curve_to(k, s.X(30), s.Y(56), s.X(92), s.Y(56), s.X(116), s.Y(12));
    }, p::green.darker(0.2), s.S(4));
    // One colour for each flower: the loop below indexes this list directly, so its count and the
    // list's length must agree.
    const Color colors[] = {p::pink, p::yellow, p::purple, p::sky, p::coral, p::pink, p::yellow};
    for (int i = 0; i < 7; ++i) {
        // The sine follows the sag of the stem: at i = 3 the flower sits at (61, 42), just above
        // the stem's lowest point at (61, 45).
        double t = i / 6.0, x = 10 + 102 * t, y = 14 + 28 * std::sin(kPi * t);
        flower(cr, s.X(x), s.Y(y), s.S(9), colors[i]);
    }
}

void standingUnicorn(Canvas& c) { unicorn(c.cr(), insetForPaint(c.box()), false, PonyColors::unicorn(), 1.15); }

// Ties frame names to the functions that draw them. A name ending in a star stands for a family of
// frames sharing one function, and the two rain drops need lambdas because rainDrop takes a second
// argument.
const PictureRecipes cleaning("Cleaning", __FILE__, {
    {"Unicorn", standingUnicorn},
    {"bar-base", barBase},
    {"bar-progress", barProgress},
    {"bar-target", barTarget},
    {"bar-blow", barBlow},
    {"bar-rain", barRain},
    {"bar-sponge", barSponge},
    {"bar-sun", barSun},
    {"blow-eff", blowStream},
    {"blow-p*", windPuff},
    {"blow", blowTool},
    {"bubble", soapBubble},
    {"foam*", foam},
    {"leaf*", leafFrame},
    {"rain-drop1", [](Canvas& c) { rainDrop(c, false); }},
    {"rain-drop2", [](Canvas& c) { rainDrop(c, true); }},
    {"rain", rainTool},
    {"sponge", spongeTool},
    {"stain*", stain},
    {"sun-corona", sunCorona},
    {"sun", sunDisc},
    {"uacc1", tiara},
    {"uacc2", bow},
    {"uacc3", garland},
});

}  // namespace
}  // namespace assetgen
