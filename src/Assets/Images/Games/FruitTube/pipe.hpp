#pragma once
// Shape descriptor module "Assets/Images/Games/FruitTube/pipe": the zig-zag pipe of the fruit pipe
// game, in pixels of the double-resolution "pipe" frame (696 x 766) around its centre. The game
// shows the frame at its base size and asks for scale 0.5.
#include "Assets/PhysicsDescriptor.hpp"

namespace Assets::Images::Games::FruitTube::pipe {

Assets::PhysicsData physicsData(double scale = 1);

// The polygons of the pipe with the given friction (the older copy `tube` has none).
std::vector<Assets::ShapeFixture> pipeFixtures(double friction);

}  // namespace Assets::Images::Games::FruitTube::pipe
