// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E1.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E1 {

// Gives the two banks of one river segment as a single body. The first six polygons are the left
// bank, from x -192 to its inner edge, and the last six the right bank, from its inner edge to
// 192.
Assets::PhysicsData physicsData(double scale) {
    // Each bank is a stack of bands from y -256 to 256 that meet at shared corners. The channel is
    // 243 wide at both ends, from -121 to 122, and 215 wide at y 0, from -120 to 95.
    static const Assets::BodyList written = {
        {"E1",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -140, -170, -192, -170, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-140, -170, -160, -85, -192, -85, -192, -170}),
             Assets::polygonFixture(2, 0, 0, {-160, -85, -139.6, -42.5, -120, 0, -192, 0, -192, -85}),
             Assets::polygonFixture(2, 0, 0, {-120, 0, -102.1, 42.5, -85, 85, -192, 85, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-85, 85, -100, 170, -192, 170, -192, 85}),
             Assets::polygonFixture(2, 0, 0, {-100, 170, -121, 256, -192, 256, -192, 170}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -170, 103.9, -170, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -170, 192, -85, 76, -85, 103.9, -170}),
             Assets::polygonFixture(2, 0, 0, {192, -85, 192, 0, 95, 0, 76, -85}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85, 107, 85, 100.6, 42.5, 95, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85, 192, 170, 127, 170, 107, 85}),
             Assets::polygonFixture(2, 0, 0, {192, 170, 192, 256, 122, 256, 127, 170}),
         }},
    };
    // The list is built once and kept unscaled, so calls may ask for different scales.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E1
