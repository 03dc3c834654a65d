#pragma once
// Shape descriptor module "Assets/Images/Games/RiverRide/Boat": the outline of a small boat, one
// body "boat" of three fixtures. Nothing loads it.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::RiverRide::Boat {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Assets::Images::Games::RiverRide::Boat
