#pragma once
// Shape descriptor module "Assets/Images/Games/FruitTube/tube": an older copy of the pipe's body
// without friction. Nothing loads it.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::FruitTube::tube {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Assets::Images::Games::FruitTube::tube
