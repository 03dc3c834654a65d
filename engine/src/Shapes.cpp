/*
 * Draws rectangles, circles and polygons as triangles, and offers factories that build and place
 * them. A plain rectangle goes out as a single quad; other closed shapes pass an outline to
 * drawOutline, which submits the fill and then the stroke above it. Open polygons have a stroke
 * only. Outlines for rectangles and circles are rebuilt at each draw to suit the scale on screen,
 * while a polygon's fill triangles are made once.
 */
#include "engine/Shapes.hpp"

#include <cmath>

#include "DrawHelpers.hpp"
#include "Tessellate.hpp"

namespace engine {
namespace {

// Reused between draws so that a steady frame allocates nothing.
thread_local std::vector<Vec2> t_outline;
// Kept apart from t_outline because the stroke is built while the outline is being read.
thread_local std::vector<Vec2> t_stroke;

// Fill and stroke of a closed outline (points in the shape's own frame).
// `box` is the shape's box in the frame of the points.
void drawOutline(RenderContext& rc, const Shape& shape, const Affine& m, float alpha, const std::vector<Vec2>& outline,
                 const Bounds& box, bool convex, const std::vector<std::uint32_t>* fillTriangles) {
    const DrawState state = leafState(rc, shape, nullptr);
    if (shape.fillColor().a > 0) {
        const std::uint32_t fill = RenderContext::packColor(shape.fillColor(), alpha);
        // A concave outline needs its triangles; with none given, only the stroke is drawn.
        if (convex) submitConvex(rc, state, m, outline.data(), outline.size(), fill, box);
        else if (fillTriangles)
            submitIndexed(rc, state, m, outline.data(), outline.size(), fillTriangles->data(), fillTriangles->size(), fill, box);
    }
    if (shape.strokeWidth > 0 && shape.strokeColor.a > 0) {
        t_stroke.clear();
        // Half the width goes to each side of the outline, and true joins the last point to the
        // first.
        tess::strokePath(outline.data(), outline.size(), true, shape.strokeWidth / 2, t_stroke);
        submitTriangles(rc, state, m, t_stroke.data(), t_stroke.size(), RenderContext::packColor(shape.strokeColor, alpha), box);
    }
}

}  // namespace

// --- Rect --------------------------------------------------------------------------------------------

void Rect::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    const Bounds b = localBounds();
    if (cornerRadius <= 0 && strokeWidth <= 0) {
        // The common case: one quad.
        if (fillColor().a > 0)
            rc.quad(leafState(rc, *this, nullptr), m, static_cast<float>(b.xMin), static_cast<float>(b.yMin),
                    static_cast<float>(b.xMax), static_cast<float>(b.yMax), 0, 0, 1, 1, RenderContext::packColor(fillColor(), alpha));
        return;
    }
    // The scale on screen is passed along so that the corners can be cut finely enough.
    tess::roundedRectOutline(t_outline, b.xMin, b.yMin, b.xMax, b.yMax, cornerRadius, rc.pixelsPerUnit(m));
    drawOutline(rc, *this, m, alpha, t_outline, b, true, nullptr);
}

// --- Circle -------------------------------------------------------------------------------------------

void Circle::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    if (radius <= 0) return;
    const Bounds b = localBounds();
    // The centre follows the anchor, so it is taken from the box and not assumed to be 0, 0.
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    // The outer edge of the stroke sets the number of segments: radius 10, stroke 4 and 2 pixels
    // per unit give an edge of 24 pixels.
    const double outer = radius + strokeWidth / 2;
    const int segments = tess::circleSegments(outer * rc.pixelsPerUnit(m));
    t_outline.clear();
    tess::appendArc(t_outline, cx, cy, radius, 0, 2 * M_PI, segments);
    t_outline.pop_back();  // the last point repeats the first
    drawOutline(rc, *this, m, alpha, t_outline, b, true, nullptr);
}

// --- Polygon ------------------------------------------------------------------------------------------

Polygon::Polygon(std::vector<Vec2> points, bool closed) : points_(std::move(points)), closed_(closed) {
    // The box and triangles belong to these points and are not worked out again when drawing.
    for (const auto& p : points_) box_.add(p.x, p.y);
    if (closed_) tess::earClip(points_, fill_);
}

double Polygon::width() const { return box_.width(); }
double Polygon::height() const { return box_.height(); }

Bounds Polygon::localBounds() const { return DisplayObject::localBounds(); }

void Polygon::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    if (points_.size() < 2) return;
    // The points' box is the object's box: move them so that it sits around the anchor point.
    const Bounds b = localBounds();
    // Points from x 100 to 140 with a centred anchor have a local box from -20 to 20; the shift is
    // -120, so the point at 100 is drawn at -20.
    const Affine shifted = m * Affine::translate(b.xMin - box_.xMin, b.yMin - box_.yMin);
    if (closed_) {
        // box_ goes along rather than b, since the points keep their own frame.
        drawOutline(rc, *this, shifted, alpha, points_, box_, false, &fill_);
        return;
    }
    if (strokeWidth <= 0 || strokeColor.a <= 0) return;
    t_stroke.clear();
    tess::strokePath(points_.data(), points_.size(), false, strokeWidth / 2, t_stroke);
    submitTriangles(rc, leafState(rc, *this, nullptr), shifted, t_stroke.data(), t_stroke.size(),
                    RenderContext::packColor(strokeColor, alpha), box_);
}

// --- factories ---------------------------------------------------------------------------------------

std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h) {
    auto r = std::make_shared<Rect>(w, h);
    r->x = x, r->y = y;
    placeNew(r, parent);
    return r;
}

std::shared_ptr<Rect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius) {
    auto r = newRect(parent, x, y, w, h);
    r->cornerRadius = radius;
    return r;
}

std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius) {
    auto c = std::make_shared<Circle>(radius);
    c->x = x, c->y = y;
    placeNew(c, parent);
    return c;
}

std::shared_ptr<Polygon> newLine(Group* parent, double x1, double y1, double x2, double y2, std::vector<Vec2> more) {
    // At least two points, the fewest that drawSelf will stroke.
    std::vector<Vec2> points{{x1, y1}, {x2, y2}};
    points.insert(points.end(), more.begin(), more.end());
    auto line = std::make_shared<Polygon>(std::move(points), false);
    // An open path has no fill, so without a width nothing would show.
    line->strokeWidth = 1;
    // Placed so that the points land where they were given in the parent's frame.
    Bounds box;
    for (const auto& p : line->points()) box.add(p.x, p.y);
    // Undoes the shift in drawSelf: for x from 10 to 50 and anchor 0.5 the line sits at 30, the
    // shift is -30, and the point at 10 lands on 10.
    line->x = box.xMin + line->anchorX * box.width();
    line->y = box.yMin + line->anchorY * box.height();
    placeNew(line, parent);
    return line;
}

std::shared_ptr<Polygon> newPolygon(Group* parent, double x, double y, const std::vector<double>& vertices) {
    std::vector<Vec2> points;
    // Pairs of x and y; an odd last number is ignored, so 7 numbers give 3 points. Testing i + 1
    // also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) points.push_back({vertices[i], vertices[i + 1]});
    auto poly = std::make_shared<Polygon>(std::move(points), true);
    // Here x and y place the anchor point, so the vertices give only the shape, not its place in
    // the parent as in newLine.
    poly->x = x, poly->y = y;
    placeNew(poly, parent);
    return poly;
}

}  // namespace engine
