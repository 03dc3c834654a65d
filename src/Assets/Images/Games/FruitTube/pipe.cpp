#include "Assets/Images/Games/FruitTube/pipe.hpp"

namespace Assets::Images::Games::FruitTube::pipe {

// The route of a fruit: it drops into the gap right of the top block, is turned left by the upper
// right bend onto the middle shelf, rolls left and falls down the left side, where the lower left
// bend turns it right onto the lower shelf; it rolls right, falls down the right side, is turned
// left by the lower right bend and rolls along the floor to the stop post beside the flap. The
// first nine polygons are given; the rest follow the walls, corners and floor of the picture.
// The left wall lies just outside the picture, where a fruit (72 across here) needs the room to
// pass the middle shelf's end.
std::vector<Assets::ShapeFixture> pipeFixtures(double friction) {
    const auto f = [friction](std::vector<double> shape) { return Assets::polygonFixture(2, friction, 0, std::move(shape)); };
    return {
        // lower shelf
        f({224.5, 283, -39.5, 283, -222.5, 236, 224.5, 241, 231.5, 262}),
        // middle shelf
        f({222.5, 15, -236.5, 17, -233.5, -31, 226.5, -26, 231.5, -16, 232.5, -3, 229.5, 7}),
        // top block
        f({230.5, -263, 225.5, -251, -229.5, -250, -346.5, -382, 229.5, -383}),
        // lower left bend, a fan around (-346.5, 290)
        f({-346.5, 290, -255.5, 229, -222.5, 236, -39.5, 283}),
        f({-346.5, 290, -283.5, 213, -255.5, 229}),
        f({-346.5, 290, -302.5, 193, -283.5, 213}),
        f({-346.5, 290, -314.5, 168, -302.5, 193}),
        f({-346.5, 290, -322.5, 125, -314.5, 168}),
        // left end of the middle shelf
        f({-280.5, 37, -260.5, -40, -233.5, -31, -236.5, 17}),
        // upper right bend, a fan around (348, 17) under the entry's rounded corner, and the
        // middle shelf carried on to the right wall
        f({348, 17, 314.4, -67, 324, -103}),
        f({348, 17, 288, -40.6, 314.4, -67}),
        f({348, 17, 252, -26, 288, -40.6}),
        f({226.5, -26, 252, -26, 348, 17, 222.5, 15}),
        // lower right bend, a fan around (348, 383) under the right drop's rounded corner
        f({348, 383, 316, 337, 324, 307}),
        f({348, 383, 294, 359, 316, 337}),
        f({348, 383, 264, 367, 294, 359}),
        // the floor of the bottom channel, falling a little toward the stop post, and its
        // closed left end
        f({-140, 371, 264, 367, 348, 383, -140, 383}),
        f({-140, 283, -116, 283, -116, 383, -140, 383}),
        // outer walls
        f({324, -383, 348, -383, 348, 383, 324, 383}),
        f({-372, -383, -360, -383, -360, 290, -372, 290}),
        // the left wall leaning in above the lower left bend
        f({-360, 60, -322.5, 125, -346.5, 290, -360, 290}),
    };
}

Assets::PhysicsData physicsData(double scale) {
    static const Assets::BodyList written = {{"pipe", pipeFixtures(0.1)}};
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::FruitTube::pipe
