// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E5.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E5 {

// The first two pieces belong together: the quad follows the chord from (-121, -256) to (-144.9,
// -153.6), which crosses y -204.8 at about -133, and the triangle adds the spur out to -93.
// Changing either end of that chord means changing both.
Assets::PhysicsData physicsData(double scale) {
    // The right bank juts across the centre line to x 16 at y 51.2, while the left one draws back
    // to -189, a strip only 3 wide. The river bends round the spur and is still 205 wide there.
    static const Assets::BodyList written = {
        {"E5",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -93, -204.8, -144.9, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-121, -256, -144.9, -153.6, -192, -153.6, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-144.9, -153.6, -130, -102.4, -192, -102.4, -192, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-130, -102.4, -160, -51.2, -192, -51.2, -192, -102.4}),
             Assets::polygonFixture(2, 0, 0, {-160, -51.2, -166.9, 0, -192, 0, -192, -51.2}),
             Assets::polygonFixture(2, 0, 0, {-166.9, 0, -189, 51.2, -192, 51.2, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-189, 51.2, -170, 102.4, -192, 102.4, -192, 51.2}),
             Assets::polygonFixture(2, 0, 0, {-170, 102.4, -140, 153.6, -192, 153.6, -192, 102.4}),
             Assets::polygonFixture(2, 0, 0, {-140, 153.6, -125, 204.8, -192, 204.8, -192, 153.6}),
             Assets::polygonFixture(2, 0, 0, {-125, 204.8, -121, 256, -192, 256, -192, 204.8}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -153.6, 139, -153.6, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -153.6, 192, -51.2, 60, -51.2, 139, -153.6}),
             Assets::polygonFixture(2, 0, 0, {192, -51.2, 192, 51.2, 16, 51.2, 60, -51.2}),
             Assets::polygonFixture(2, 0, 0, {192, 51.2, 192, 153.6, 95, 153.6, 16, 51.2}),
             Assets::polygonFixture(2, 0, 0, {192, 153.6, 192, 256, 122, 256, 95, 153.6}),
         }},
    };
    // The table is shared between calls, so the scale must stay out of it and be applied here.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E5
