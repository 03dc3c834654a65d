#include "Classes/Util/Collision.hpp"

namespace Classes::Util::Collision {
namespace {

bool within(double v, double lo, double hi) { return lo <= v && v <= hi; }

// One edge of either box lies inside the other's span.
bool meet(double aMin, double aMax, double bMin, double bMax) {
    return within(bMin, aMin, aMax) || within(aMin, bMin, bMax);
}

}  // namespace

bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b) {
    if (!a || !b) return false;
    const engine::Bounds p = a->contentBounds();
    const engine::Bounds q = b->contentBounds();
    return meet(p.xMin, p.xMax, q.xMin, q.xMax) && meet(p.yMin, p.yMax, q.yMin, q.yMax);
}

}  // namespace Classes::Util::Collision
