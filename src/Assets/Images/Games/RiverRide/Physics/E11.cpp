// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E11.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E11 {

// Gives a narrowing river segment as a single body: five polygons for the left bank, six for the
// right, and one for an obstacle near the top, from y -236 to -127, which widens from 14.8 to 27
// on the way down.
Assets::PhysicsData physicsData(double scale) {
    // The channel is 243 wide at both ends, from -121 to 122. At y 0 the left edge lies at about
    // -70.6 and the right one at 70, so about 140.6 is left between them.
    static const Assets::BodyList written = {
        {"E11",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -121, -153.6, -192, -153.6, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-121, -153.6, -95.1, -102.4, -70, -51.2, -192, -51.2, -192, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-70, -51.2, -71.2, 51.2, -192, 51.2, -192, -51.2}),
             Assets::polygonFixture(2, 0, 0, {-71.2, 51.2, -100, 153.6, -192, 153.6, -192, 51.2}),
             Assets::polygonFixture(2, 0, 0, {-100, 153.6, -121, 256, -192, 256, -192, 153.6}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -170.7, 122.2, -170.7, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -170.7, 192, -85.3, 80, -85.3, 122.2, -170.7}),
             Assets::polygonFixture(2, 0, 0, {192, -85.3, 192, 0, 70, 0, 80, -85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85.3, 90, 85.3, 70, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85.3, 192, 170.7, 110, 170.7, 99.6, 128, 90, 85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 170.7, 192, 256, 122, 256, 110, 170.7}),
             Assets::polygonFixture(2, 0, 0, {-2.9, -236, 11.9, -236, 15.4, -181.5, 18, -127, -9, -127, -6.4, -181.5}),
         }},
    };
    // Built on the first call and reused after that, with the scale passed in afresh.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E11
