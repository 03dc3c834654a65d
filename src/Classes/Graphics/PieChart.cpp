#include "Classes/Graphics/PieChart.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Shapes.hpp"

// The pie is a group so that its centre, not its box, is what the caller places.

namespace Classes::Graphics::PieChart {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kStepsPerTurn = 120;  // points along the rim of a whole disc

}  // namespace

std::shared_ptr<engine::DisplayObject> create(double radius, double percent, const engine::Color& colour) {
    auto pie = std::make_shared<engine::Group>();
    const double p = std::clamp(percent, 0.0, 100.0);
    if (p <= 0) return pie;
    std::shared_ptr<engine::Shape> shape;
    if (p >= 100) {
        shape = std::make_shared<engine::Circle>(radius);
        shape->anchorX = shape->anchorY = 0.5;
    } else {
        // The centre, then the rim from twelve o'clock clockwise (y grows downwards).
        const double sweep = 2 * kPi * p / 100;
        const int steps = std::max(2, static_cast<int>(std::ceil(kStepsPerTurn * p / 100)));
        std::vector<engine::Vec2> points{{0, 0}};
        engine::Vec2 low{0, 0};
        for (int i = 0; i <= steps; ++i) {
            const double a = sweep * i / steps;
            points.push_back({radius * std::sin(a), -radius * std::cos(a)});
            low = {std::min(low.x, points.back().x), std::min(low.y, points.back().y)};
        }
        shape = std::make_shared<engine::Polygon>(std::move(points));
        // A polygon's box sits at its anchor: with the top-left there, the points keep their
        // own places and the disc's centre stays at the group's origin.
        shape->anchorX = shape->anchorY = 0;
        shape->x = low.x;
        shape->y = low.y;
    }
    shape->setFillColor(colour);
    pie->insert(shape);
    return pie;
}

}  // namespace Classes::Graphics::PieChart
