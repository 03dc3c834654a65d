#pragma once
// Shape descriptor module "Assets/Images/Games/racing/car": the outline of a racing car, body
// "car1", in pixels of the double-resolution car frame (112 x 208) around its centre. Every car
// of the race, the child's and the enemies', takes it at scale 0.5.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::racing::car {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Assets::Images::Games::racing::car
