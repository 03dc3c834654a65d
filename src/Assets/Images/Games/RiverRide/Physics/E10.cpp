// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E10.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E10 {

// Gives a river segment with an island as a single body: five polygons for the left bank, six for
// the right, then three for the island in midstream, which runs from y -160 to 162.
Assets::PhysicsData physicsData(double scale) {
    // The banks are cut at different heights, the left every 102.4 and the right about every 85.3,
    // so their bands do not pair up. Both swing outward to make room for the island: at y -52.7
    // its right side is at 33 and the right bank at 189, which leaves a passage of 156.
    static const Assets::BodyList written = {
        {"E10",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -160, -153.6, -192, -153.6, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-160, -153.6, -183, -51.2, -192, -51.2, -192, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-183, -51.2, -170, 51.2, -192, 51.2, -192, -51.2}),
             Assets::polygonFixture(2, 0, 0, {-170, 51.2, -150, 153.6, -192, 153.6, -192, 51.2}),
             Assets::polygonFixture(2, 0, 0, {-150, 153.6, -121, 256, -192, 256, -192, 153.6}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -153.6, 160, -153.6, 122.1, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -153.6, 192, -85.3, 189, -85.3, 160, -153.6}),
             Assets::polygonFixture(2, 0, 0, {192, -85.3, 192, 0, 189, 0, 189, -85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85.3, 190.8, 85.3, 189, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85.3, 192, 170.7, 165, 170.7, 190.8, 85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 170.7, 192, 256, 122.1, 256, 165, 170.7}),
             Assets::polygonFixture(2, 0, 0, {-16.5, -160, 16.5, -160, 33, -52.7, -33, -52.7}),
             Assets::polygonFixture(2, 0, 0, {-33, -52.7, 33, -52.7, 30.8, 54.7, -30.8, 54.7}),
             Assets::polygonFixture(2, 0, 0, {-30.8, 54.7, 30.8, 54.7, 24, 108.4, 16.5, 162, -16.5, 162, -24, 108.4}),
         }},
    };
    // The static list holds the unscaled numbers; the scale applies to this call's result alone.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E10
