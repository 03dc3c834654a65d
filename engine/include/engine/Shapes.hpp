#pragma once
// Vector shapes: rectangles, rounded rectangles, circles, lines and polygons; fill and stroke.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Display.hpp"

namespace engine {

class Shape : public DisplayObject {
public:
    Color strokeColor = Color::white();
    double strokeWidth = 0;  // 0: no stroke
    void setStrokeColor(const Color& c) { strokeColor = c; }
};

class Rect : public Shape {
public:
    Rect(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }
    double cornerRadius = 0;  // rounded rectangle when above 0

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;

private:
    double w_, h_;
};

class Circle : public Shape {
public:
    explicit Circle(double r) : radius(r) {}
    double radius;
    double width() const override { return 2 * radius; }
    double height() const override { return 2 * radius; }
    void setWidth(double w) override { radius = w / 2; }
    void setHeight(double h) override { radius = h / 2; }

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;
};

// A polygon (or, with closed = false, a polyline) through points in its own frame, centred
// on the points' bounding box as its box. Convex or not; filled by ear clipping.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Vec2> points, bool closed = true);
    const std::vector<Vec2>& points() const { return points_; }
    bool closed() const { return closed_; }
    double width() const override;
    double height() const override;
    Bounds localBounds() const override;

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;

private:
    std::vector<Vec2> points_;
    Bounds box_;
    bool closed_;
    std::vector<std::uint32_t> fill_;  // triangles of the fill, made once
};

// Factories: x, y place the anchor point, as for every object.
std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h);
std::shared_ptr<Rect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius);
std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius);
// A line from (x1, y1) to (x2, y2) and on through `more`; stroke only.
std::shared_ptr<Polygon> newLine(Group* parent, double x1, double y1, double x2, double y2,
                                 std::vector<Vec2> more = {});
// Vertices as x1, y1, x2, y2, ...; the polygon's anchor point sits at (x, y).
std::shared_ptr<Polygon> newPolygon(Group* parent, double x, double y, const std::vector<double>& vertices);

}  // namespace engine
