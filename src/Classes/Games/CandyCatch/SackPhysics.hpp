#pragma once
// Shape descriptor module "Classes/Games/CandyCatch/SackPhysics": the sack's front and the six
// candies, in pixels of the double-resolution pictures around each picture's centre. The game
// shows these pictures at 1.5 times their base size and asks for scale 0.75.
#include "Assets/PhysicsDescriptor.hpp"

namespace Classes::Games::CandyCatch::SackPhysics {

// A fresh copy of every body with its numbers multiplied by scale.
Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Classes::Games::CandyCatch::SackPhysics
