#pragma once
// Shape descriptor module "Assets/Images/Games/ball-throw/dinopolygons": one convex body for each
// dinosaur frame of the ball-throw sheet, "dino_1" to "dino_6", in pixels of the
// double-resolution frame (180 x 200) around its centre. The game takes them at globalScale x 0.5.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::ball_throw::dinopolygons {

Assets::PhysicsData physicsData(double scale = 1);

}  // namespace Assets::Images::Games::ball_throw::dinopolygons
