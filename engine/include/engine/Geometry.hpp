/*
 * Plain value types with no shared state. A box grows as points or other boxes are added, and its
 * valid flag, not its numbers, tells whether it holds anything. Transforms are chained by product,
 * the rightmost acting first, then applied to points or inverted to map points back.
 */
#pragma once
// Points, boxes and 2D affine transforms in content units.
#include <algorithm>

namespace engine {

struct Vec2 {
    double x = 0, y = 0;
};

// An axis-aligned box; empty() until a point is added.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool valid = false;

    void add(double x, double y) {
        if (!valid) { xMin = xMax = x; yMin = yMax = y; valid = true; return; }
        xMin = std::min(xMin, x); xMax = std::max(xMax, x);
        yMin = std::min(yMin, y); yMax = std::max(yMax, y);
    }
    void add(const Bounds& b) {
        // Without this, an empty box would add its default corner (0, 0) and stretch the result to
        // the origin.
        if (!b.valid) return;
        add(b.xMin, b.yMin); add(b.xMax, b.yMax);
    }
    double width() const { return valid ? xMax - xMin : 0; }
    double height() const { return valid ? yMax - yMin : 0; }
    bool contains(double x, double y) const {
        return valid && x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotateDegrees(double deg);
    // this * o : apply o first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,
                a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Vec2 apply(Vec2 p) const { return apply(p.x, p.y); }
    double determinant() const { return a * d - b * c; }
    Affine inverse() const {
        const double det = determinant();
        // A transform that flattens the plane, such as scale(0, 1), has no inverse; the result
        // sends every point to (0, 0).
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone after the linear part: for a = d = 2, tx = 10, ia is 0.5 and the
        // new tx -5, so 10 maps back to 0.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
