#pragma once
// Splitting a simple polygon into convex pieces the solver accepts: at most `maxVertices`
// vertices each, wound with a positive signed area (x1*y2 - x2*y1 summed), no two vertices
// closer than `weld`, no piece thinner than `minArea`.
#include <vector>

#include "engine/Geometry.hpp"

namespace engine {

using Outline = std::vector<Vec2>;

double signedArea(const Outline& pts);
bool isConvex(const Outline& pts);

// Drops repeated points (closer than `weld`), points on a straight line between their
// neighbours, and orients the rest with a positive area.
Outline cleanOutline(const Outline& pts, double weld);

struct ConvexSplit {
    std::vector<Outline> pieces;
    bool complete = true;  // false when part of the outline could not be split (it crosses itself)
};

// Ear clipping into triangles, then merging neighbours while they stay convex and small enough.
ConvexSplit splitIntoConvex(const Outline& pts, int maxVertices, double weld, double minArea);

}  // namespace engine
