#pragma once
// Shape descriptor module "Assets/Images/Games/Space/car": one body "car1", a car seen from
// above in six convex pieces (bumpers, bonnet, the two halves of the cabin, the boot). The space
// ride loads it at half scale for its rocket and every object, and no body uses it.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::Space::car {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Assets::Images::Games::Space::car
