#pragma once
// Pie pictures over the platform's polygon: one slice of a disc, beginning at twelve o'clock
// and running clockwise, its centre at the origin of the group each call makes anew.
#include <memory>

#include "engine/Color.hpp"
#include "engine/Display.hpp"

namespace Classes::Graphics::PieChart {

// A slice of `percent` (clamped to 0..100) of a disc of `radius` in `colour`, in no group: an
// empty group at 0 %, a full disc at 100 %.
std::shared_ptr<engine::DisplayObject> create(double radius, double percent, const engine::Color& colour);

}  // namespace Classes::Graphics::PieChart
