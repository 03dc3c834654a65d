#pragma once
// Shape descriptor module "Classes/Games/RiverRide/RiverObs": the six rocks, the four boats that
// drift up the river and the unicorn's tub, each drawn about its picture's centre. The game loads
// it at scale 0.5.
#include "Assets/PhysicsDescriptor.hpp"

namespace Classes::Games::RiverRide::RiverObs {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Classes::Games::RiverRide::RiverObs
