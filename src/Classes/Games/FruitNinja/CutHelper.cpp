/*
 * Every item carries its own entry mark, so one stroke can be inside several items at once. The
 * first point found inside sets the mark, and the next point outside lays the slash and clears it,
 * which readies the item for another pass. Items are held weakly, and one that has expired counts
 * as a point outside.
 */
#include "Classes/Games/FruitNinja/CutHelper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Image.hpp"

namespace Classes::Games::FruitNinja {

bool CutHelper::hasCoordsCollided(const engine::DisplayObject* object, double x, double y) {
    if (!object) return false;
    const engine::Bounds b = object->contentBounds();
    return x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax;
}

std::shared_ptr<CutHelper> CutHelper::construct(std::vector<std::weak_ptr<engine::DisplayObject>> items) {
    auto helper = std::make_shared<CutHelper>();
    engine::placeNew(helper, nullptr);
    helper->updateFoodList(std::move(items));
    return helper;
}

void CutHelper::updateFoodList(std::vector<std::weak_ptr<engine::DisplayObject>> items) {
    items_.clear();
    for (auto& item : items) items_.push_back({std::move(item), std::nullopt});
}

void CutHelper::checkForCollision(double x, double y) {
    for (Item& item : items_) {
        const auto object = item.object.lock();
        const bool inside = hasCoordsCollided(object.get(), x, y);
        if (inside && !item.entered) item.entered = engine::Vec2{x, y};
        if (inside || !item.entered) continue;
        const engine::Vec2 from = *item.entered;
        // A stroke that leaves 30 units from its mark still gets a slash 70 long and 8.61 high;
        // one of 200 gets 150 by 18.45.
        const double length = std::clamp(std::hypot(x - from.x, y - from.y), kShortest, kLongest);
        auto slash = engine::newImageRect(this, kSlash, length, kAspect * length);
        // The anchor sits at the middle of the left edge, so the rotation pivots on the entry
        // point.
        slash->anchorX = 0, slash->anchorY = 0.5;
        slash->x = from.x, slash->y = from.y;
        slash->rotation = std::atan2(y - from.y, x - from.x) * 180 / 3.14159265358979323846;
        item.entered.reset();
    }
}

}  // namespace Classes::Games::FruitNinja
