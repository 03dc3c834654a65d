#pragma once
// Turning outlines into triangles: ear clipping for fills, joined quads for strokes, and how
// finely to cut curves so that their edges stay smooth on screen.
#include <cstdint>
#include <vector>

#include "engine/Geometry.hpp"

namespace engine::tess {

// Triangles (three indices each, into `points`) covering a simple polygon, convex or not, in
// either winding. Degenerate and self-touching outlines still give triangles, never a hang.
void earClip(const std::vector<Vec2>& points, std::vector<std::uint32_t>& triangles);

// Triangles (three points each) of a stroke of half width `halfWidth` centred on the path.
// Joins are mitred, and bevelled where a mitre would reach beyond `miterLimit` half widths.
void strokePath(const Vec2* points, std::size_t count, bool closed, double halfWidth,
                std::vector<Vec2>& triangles, double miterLimit = 4.0);

// Segments for a full circle of `radiusPixels` so that no chord strays more than a fifth of a
// pixel from the arc.
int circleSegments(double radiusPixels);

// Appends points of an arc around (cx, cy), from angle a0 to a1 (radians), both ends included.
void appendArc(std::vector<Vec2>& out, double cx, double cy, double radius, double a0, double a1, int segments);

// The outline of a rectangle (x0, y0)-(x1, y1) with rounded corners, clockwise on screen.
void roundedRectOutline(std::vector<Vec2>& out, double x0, double y0, double x1, double y1, double radius,
                        double pixelsPerUnit);

// Twice the signed area (positive when clockwise on screen, y down).
double signedArea2(const std::vector<Vec2>& points);

}  // namespace engine::tess
