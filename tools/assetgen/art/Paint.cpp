/*
 * Turns shapes into cartoon-style artwork with cairo. A Path is a callable that appends its
 * outline to the context; the shape functions further down capture their measurements by value and
 * draw nothing until paint(), fill() or stroke() runs them. paint() builds a shape from back to
 * front: shadow, outline, fill, gloss. The automatic outline width follows the shape's size, and
 * insetForPaint() uses the same rule to reserve room for what paint() adds around it. glow() and
 * sparkle() need no Path and draw at once.
 */
#include "art/Paint.hpp"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds a unit circle under a scaled matrix. The path survives cairo_restore() while the scale does
// not, so a later stroke has an even width all round. Both radii must be non-zero: cairo_scale()
// with a zero factor puts the context in an error state.
void ellipseSubpath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Bounds of the current path alone, without any line width; an empty path gives a box of zeros.
Box pathBox(cairo_t* cr) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

// 5.5% of the shorter side, held between 0.9 and 5: a side of 50 gives 2.75, 10 gives 0.9 instead
// of 0.55, and 100 gives 5 instead of 5.5.
double outlineFor(double minSide) { return std::clamp(minSide * 0.055, 0.9, 5.0); }

void setGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);  // the context keeps its own reference
}

// Leaves an outline's width on every side and the shadow's drop below. A 100 x 100 box gives ow =
// 4.95 and a shadow of 4.95, so 90.1 x 85.15 remains. The height shrinks by at least 2.7, so b
// must be taller than that. An explicit Look outline is not taken into account.
Box insetForPaint(Box b) {
    double ow = outlineFor(b.minSide() * 0.9);
    double shadow = std::max(ow, b.h * 0.03);
    return {b.x + ow, b.y + ow, b.w - 2 * ow, b.h - 2 * ow - shadow};
}

// Returns the outline width used, 0 if there is none. The path may be run four times (bounds,
// shadow, outline, fill), so it must append the same shape each time and leave stroking and
// filling to this function.
double paint(cairo_t* cr, const Path& path, const Look& look) {
    if (look.fill.a < 1) {
        // Drawn opaque and laid down at once, so that the parts' hidden outlines stay hidden.
        Saved keep(cr);
        Look opaque = look;
        opaque.fill.a = 1;
        if (opaque.line) opaque.line->a = std::min(1.0, opaque.line->a / std::max(0.01, look.fill.a));
        cairo_push_group(cr);
        double ow = paint(cr, path, opaque);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, look.fill.a);
        return ow;
    }
    Saved keep(cr);
    cairo_new_path(cr);
    path(cr);
    Box b = pathBox(cr);
    // Negative means no outline, positive is an exact width, and zero picks the width from the
    // path's size.
    double ow = look.outline < 0 ? 0 : (look.outline > 0 ? look.outline : outlineFor(b.minSide()));
    // With the winding rule, overlapping parts that run in the same direction fill as one shape;
    // even-odd would punch holes where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (look.shadow) {
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_translate(cr, 0, std::max(ow, b.h * 0.03));
        path(cr);
        setColor(cr, look.fill.darker(0.75).alpha(0.28 * look.fill.a));
        if (ow > 0) {
            cairo_set_line_width(cr, 2 * ow);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The outline is stroked twice as wide and then covered by the fill, so only its outer
    // half shows: shapes made of several overlapping parts get one outline around them all.
    if (ow > 0) {
        cairo_new_path(cr);
        path(cr);
        setColor(cr, look.line ? *look.line : look.fill.darker(look.outlineShade));
        cairo_set_line_width(cr, 2 * ow);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    path(cr);
    if (look.gradient)
        setGradient(cr, 0, b.y, 0, b.bottom(), {{0, look.fill.lighter(0.30)}, {0.55, look.fill}, {1, look.fill.darker(0.12)}});
    else
        setColor(cr, look.fill);
    cairo_fill_preserve(cr);
    if (look.gloss) {
        // The path kept by cairo_fill_preserve() becomes the clip, so the highlight cannot spill
        // over the shape's edge. The ellipse spans 5% to 39% of the height and its gradient
        // reaches zero at 40%, so it fades out without a visible lower rim.
        cairo_clip(cr);
        cairo_new_path(cr);
        ellipseSubpath(cr, b.cx(), b.y + b.h * 0.22, b.w * 0.36, b.h * 0.17);
        setGradient(cr, 0, b.y + b.h * 0.05, 0, b.y + b.h * 0.40, {{0, Color{1, 1, 1, 0.55 * look.fill.a}}, {1, Color{1, 1, 1, 0}}});
        cairo_fill(cr);
    }
    // The path is not part of cairo's saved state; without gloss the preserved one would otherwise
    // run into the caller's next path.
    cairo_new_path(cr);
    return ow;
}

// Uses whatever fill rule the context has, unlike paint(), which sets the winding rule itself.
void fill(cairo_t* cr, const Path& path, const Color& color) {
    Saved keep(cr);
    cairo_new_path(cr);
    path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

// The width is centred on the path, half to each side, and the round caps reach half a width past
// open ends.
void stroke(cairo_t* cr, const Path& path, const Color& color, double width) {
    Saved keep(cr);
    cairo_new_path(cr);
    path(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, const Color& c) {
    Saved keep(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, c.a * 0.45);
    // Same colour at zero alpha, so the rim fades out without a hard edge or a dark tint.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, const Color& color) {
    Saved keep(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // Tips start at the top and go clockwise; m is the diagonal between two tips, where the
        // waist point lies. With r = 10 the first tip is 10 above the centre and the first waist
        // point 1.56 right of and above it.
        double a = i * kPi / 2 - kPi / 2, m = a + kPi / 4;
        double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        double ix = cx + r * 0.22 * std::cos(m), iy = cy + r * 0.22 * std::sin(m);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
        cairo_line_to(cr, ix, iy);
    }
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

Path roundedRect(Box b, double radius) {
    return [b, radius](cairo_t* cr) {
        // A radius too large for the box is cut to half the shorter side: 100 x 40 with radius 50
        // uses 20 and becomes a pill.
        double r = std::min({radius, b.w / 2, b.h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.right() - r, b.y + r, r, -kPi / 2, 0);
        cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, kPi / 2);
        cairo_arc(cr, b.x + r, b.bottom() - r, r, kPi / 2, kPi);
        cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    };
}

Path circle(double cx, double cy, double r) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_close_path(cr);
    };
}

Path ellipse(Box b) { return [b](cairo_t* cr) { ellipseSubpath(cr, b.cx(), b.cy(), b.w / 2, b.h / 2); }; }

Path star(double cx, double cy, double outer, double inner, int points, double rotation) {
    return [=](cairo_t* cr) {
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < points * 2; ++i) {
            // The -90 puts the first tip at the top for rotation 0; positive degrees turn
            // clockwise. Outer and inner points alternate, 36 degrees apart for five points.
            double a = (rotation - 90) * kPi / 180 + i * kPi / points;
            double r = i % 2 ? inner : outer;
            v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        // Rounded tips: each outer point becomes a short curve.
        auto lerp = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
            return std::pair<double, double>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
        };
        cairo_new_sub_path(cr);
        size_t n = v.size();
        for (size_t i = 0; i < n; i += 2) {
            // Adding n before subtracting keeps the unsigned index from wrapping below zero: for i
            // = 0 and n = 10 it gives 9.
            auto prev = v[(i + n - 1) % n], tip = v[i], next = v[(i + 1) % n];
            auto a = lerp(tip, prev, 0.14), b = lerp(tip, next, 0.14);
            if (i == 0) cairo_move_to(cr, a.first, a.second);
            else cairo_line_to(cr, a.first, a.second);
            // With both control points on the tip, the curve bends towards it without touching, so
            // the drawn star ends slightly inside `outer`.
            cairo_curve_to(cr, tip.first, tip.second, tip.first, tip.second, b.first, b.second);
            cairo_line_to(cr, next.first, next.second);
        }
        cairo_close_path(cr);
    };
}

Path heart(Box b) {
    return [b](cairo_t* cr) {
        auto X = [&](double f) { return b.x + b.w * f; };
        auto Y = [&](double f) { return b.y + b.h * f; };
        cairo_new_sub_path(cr);
        // Starts in the notch and runs counter-clockwise: left lobe, bottom point, right lobe.
        cairo_move_to(cr, X(0.5), Y(0.24));
        cairo_curve_to(cr, X(0.5), Y(0.10), X(0.38), Y(0.0), X(0.25), Y(0.0));
        cairo_curve_to(cr, X(0.08), Y(0.0), X(0.0), Y(0.15), X(0.0), Y(0.31));
        cairo_curve_to(cr, X(0.0), Y(0.58), X(0.26), Y(0.76), X(0.5), Y(1.0));
        cairo_curve_to(cr, X(0.74), Y(0.76), X(1.0), Y(0.58), X(1.0), Y(0.31));
        cairo_curve_to(cr, X(1.0), Y(0.15), X(0.92), Y(0.0), X(0.75), Y(0.0));
        cairo_curve_to(cr, X(0.62), Y(0.0), X(0.5), Y(0.10), X(0.5), Y(0.24));
        cairo_close_path(cr);
    };
}

Path cloud(Box b) {
    return [b](cairo_t* cr) {
        auto e = [&](double fx, double fy, double fr) {
            // The radii scale with width and height separately; 1.45 makes the puffs nearly round
            // in a 1.5 : 1 box, such as 30 x 29 for a fraction of 0.20 in 150 x 100.
            ellipseSubpath(cr, b.x + b.w * fx, b.y + b.h * fy, b.w * fr, b.h * fr * 1.45);
        };
        e(0.24, 0.64, 0.20);
        e(0.44, 0.42, 0.24);
        e(0.68, 0.46, 0.21);
        e(0.80, 0.68, 0.17);
        ellipseSubpath(cr, b.x + b.w * 0.5, b.y + b.h * 0.74, b.w * 0.40, b.h * 0.25);
    };
}

Path drop(Box b) {
    return [b](cairo_t* cr) {
        auto X = [&](double f) { return b.x + b.w * f; };
        auto Y = [&](double f) { return b.y + b.h * f; };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, X(0.5), Y(0));
        cairo_curve_to(cr, X(0.64), Y(0.24), X(1.0), Y(0.45), X(1.0), Y(0.68));
        cairo_curve_to(cr, X(1.0), Y(0.88), X(0.78), Y(1.0), X(0.5), Y(1.0));
        cairo_curve_to(cr, X(0.22), Y(1.0), X(0.0), Y(0.88), X(0.0), Y(0.68));
        cairo_curve_to(cr, X(0.0), Y(0.45), X(0.36), Y(0.24), X(0.5), Y(0));
        cairo_close_path(cr);
    };
}

Path leaf(Box b) {
    return [b](cairo_t* cr) {
        auto X = [&](double f) { return b.x + b.w * f; };
        auto Y = [&](double f) { return b.y + b.h * f; };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, X(0.5), Y(0));
        // The control points lie up to 5% outside the box, but the blade itself stays within it.
        cairo_curve_to(cr, X(1.05), Y(0.22), X(1.0), Y(0.72), X(0.5), Y(0.88));
        cairo_curve_to(cr, X(0.0), Y(0.72), X(-0.05), Y(0.22), X(0.5), Y(0));
        cairo_close_path(cr);
        // the stalk, as a thin rectangle so that it fills and outlines with the blade
        cairo_rectangle(cr, X(0.47), Y(0.8), b.w * 0.06, b.h * 0.2);
    };
}

Path polygon(std::initializer_list<std::pair<double, double>> points) {
    // Copied because the initializer list's storage ends with the caller's expression, while the
    // path runs later.
    std::vector<std::pair<double, double>> v(points);
    return [v](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < v.size(); ++i)
            i ? cairo_line_to(cr, v[i].first, v[i].second) : cairo_move_to(cr, v[i].first, v[i].second);
        cairo_close_path(cr);
    };
}

Path polygon(const Space& s, std::initializer_list<std::pair<double, double>> points) {
    std::vector<std::pair<double, double>> v(points);
    return [s, v](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < v.size(); ++i)
            i ? cairo_line_to(cr, s.X(v[i].first), s.Y(v[i].second)) : cairo_move_to(cr, s.X(v[i].first), s.Y(v[i].second));
        cairo_close_path(cr);
    };
}

// Each segment holds two control points and an end point, and starts where the last one ended. If
// the final end is not `start`, closing adds a straight edge.
Path curves(const Space& s, std::pair<double, double> start, std::initializer_list<std::array<double, 6>> segments) {
    std::vector<std::array<double, 6>> seg(segments);
    return [s, start, seg](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s.X(start.first), s.Y(start.second));
        for (const auto& g : seg) cairo_curve_to(cr, s.X(g[0]), s.Y(g[1]), s.X(g[2]), s.Y(g[3]), s.X(g[4]), s.Y(g[5]));
        cairo_close_path(cr);
    };
}

// Overlapping parts should run in the same direction: under paint()'s winding rule, a clockwise
// circle() over a counter-clockwise heart() would cancel out and leave a hole.
Path both(Path a, Path b) {
    return [a, b](cairo_t* cr) {
        a(cr);
        b(cr);
    };
}

}  // namespace assetgen
