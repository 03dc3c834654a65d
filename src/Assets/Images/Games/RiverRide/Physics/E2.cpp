// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E2.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E2 {

Assets::PhysicsData physicsData(double scale) {
    // There is no island here. The river narrows to about 174 at y 170, between -106.1 and 68, and
    // opens to 243 at both ends.
    static const Assets::BodyList written = {
        {"E2",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -121.2, -170, -192, -170, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-121.2, -170, -107.7, -127.5, -95, -85, -192, -85, -192, -170}),
             Assets::polygonFixture(2, 0, 0, {-95, -85, -73, 0, -192, 0, -192, -85}),
             Assets::polygonFixture(2, 0, 0, {-73, 0, -85, 85, -192, 85, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-85, 85, -95.1, 127.5, -106.1, 170, -192, 170, -192, 85}),
             Assets::polygonFixture(2, 0, 0, {-106.1, 170, -121, 256, -192, 256, -192, 170}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -170, 129, -170, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -170, 192, -85, 105, -85, 129, -170}),
             Assets::polygonFixture(2, 0, 0, {192, -85, 192, 85, 115, 85, 105, -85}),
             Assets::polygonFixture(2, 0, 0, {192, 85, 192, 170, 68, 170, 115, 85}),
             Assets::polygonFixture(2, 0, 0, {192, 170, 192, 256, 122, 256, 94.6, 213, 68, 170}),
         }},
    };
    // Passing the scale here keeps the once-filled table free of any one caller's size.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E2
