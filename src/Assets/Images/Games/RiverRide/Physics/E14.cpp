// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E14.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E14 {

// The banks are sliced independently, the left into three bands and the right into six, so their
// cuts need not line up across the river; within one bank, neighbours must share the same edge or
// a gap opens.
Assets::PhysicsData physicsData(double scale) {
    // The right bank comes in to x 108 at y 170.7, nearer the centre than its 122 at both ends.
    // The island is two pieces back to back on y 8.5, its widest line, from -32 to -1.
    static const Assets::BodyList written = {
        {"E14",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -160, -85.3, -192, -85.3, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-160, -85.3, -134, 85.3, -192, 85.3, -192, -85.3}),
             Assets::polygonFixture(2, 0, 0, {-134, 85.3, -121, 256, -192, 256, -192, 85.3}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -170.7, 150, -170.7, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -170.7, 192, -85.3, 171, -85.3, 150, -170.7}),
             Assets::polygonFixture(2, 0, 0, {192, -85.3, 192, 0, 160, 0, 171, -85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85.3, 140, 85.3, 160, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85.3, 192, 170.7, 108, 170.7, 140, 85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 170.7, 192, 256, 122, 256, 108, 170.7}),
             Assets::polygonFixture(2, 0, 0, {-24.3, -101, -8.8, -101, -1, 8.5, -32, 8.5}),
             Assets::polygonFixture(2, 0, 0, {-32, 8.5, -1, 8.5, -8.7, 118, -24.3, 118}),
         }},
    };
    // Scaling happens after the table is built, so the static copy does not depend on the first
    // call.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E14
