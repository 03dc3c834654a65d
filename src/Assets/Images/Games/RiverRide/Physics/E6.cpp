// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E6.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E6 {

// The left bank has six slices and the right nine, thinner ones; the heights of the cuts are free
// as long as neighbours in the same bank repeat the same edge. Right of (190, -85) the bank is
// only 2 wide, so that knot has little room before it meets the outer edge at 192.
Assets::PhysicsData physicsData(double scale) {
    // The island is three slices of 33, widest on y 6 from -19 to 50, which leaves about 140 of
    // water on its left and 124 on its right. Its last slice has an extra knot on the left side
    // only.
    static const Assets::BodyList written = {
        {"E6",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -150, -170, -192, -170, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-150, -170, -174, -85, -192, -85, -192, -170}),
             Assets::polygonFixture(2, 0, 0, {-174, -85, -160, 0, -192, 0, -192, -85}),
             Assets::polygonFixture(2, 0, 0, {-160, 0, -140, 85, -192, 85, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-140, 85, -130, 170, -192, 170, -192, 85}),
             Assets::polygonFixture(2, 0, 0, {-130, 170, -121, 256, -192, 256, -192, 170}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -200, 150, -200, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -200, 192, -142, 175, -142, 150, -200}),
             Assets::polygonFixture(2, 0, 0, {192, -142, 192, -85, 190, -85, 175, -142}),
             Assets::polygonFixture(2, 0, 0, {192, -85, 192, -28, 180, -28, 190, -85}),
             Assets::polygonFixture(2, 0, 0, {192, -28, 192, 28, 170, 28, 180, -28}),
             Assets::polygonFixture(2, 0, 0, {192, 28, 192, 85, 160, 85, 170, 28}),
             Assets::polygonFixture(2, 0, 0, {192, 85, 192, 142, 150, 142, 160, 85}),
             Assets::polygonFixture(2, 0, 0, {192, 142, 192, 200, 135, 200, 150, 142}),
             Assets::polygonFixture(2, 0, 0, {192, 200, 192, 256, 122, 256, 135, 200}),
             Assets::polygonFixture(2, 0, 0, {-1.8, -27, 32.8, -27, 50, 6, -19, 6}),
             Assets::polygonFixture(2, 0, 0, {-19, 6, 50, 6, 47.7, 39, -16.7, 39}),
             Assets::polygonFixture(2, 0, 0, {-16.7, 39, 47.7, 39, 32.8, 72, -1.8, 72, -9.7, 55.5}),
         }},
    };
    // Each call scales from the same unscaled table, so results do not build on one another.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E6
