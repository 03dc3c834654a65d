/*
 * Builds the pipe's body from the polygons of pipeFixtures with friction 0; the body's name stays
 * "pipe".
 */
#include "Assets/Images/Games/FruitTube/tube.hpp"

#include "Assets/Images/Games/FruitTube/pipe.hpp"

namespace Assets::Images::Games::FruitTube::tube {

Assets::PhysicsData physicsData(double scale) {
    static const Assets::BodyList written = {{"pipe", pipe::pipeFixtures(0)}};
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::FruitTube::tube
