#pragma once
// Shape descriptor module "Classes/Games/Pinball/BallPhysics": the ball and the two paddles, in
// pixels of the double-resolution pictures around each picture's centre; "goal-area" has no
// fixtures (the goals are plain boxes). The game asks for scale 0.5.
#include "Assets/PhysicsDescriptor.hpp"

namespace Classes::Games::Pinball::BallPhysics {

// A fresh copy of every body with its numbers multiplied by scale.
Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Classes::Games::Pinball::BallPhysics
