#pragma once
// Shape descriptor module "Assets/Images/Games/RiverRide/Physics/E13": the banks and islands of one river
// segment, 384 x 512 about its centre. Written by tools/riverbanks from assets/riverbanks/segments.txt;
// nothing loads it.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E13 {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Assets::Images::Games::RiverRide::Physics::E13
