// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E4.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E4 {

// Two bands of the left bank are taken at a time and cut according to the knot between them. At y
// -204.8 the chord would pass -149 and the knot is at -150, a dent, so the cut runs to the outer
// corner (-192, -256). At y 102.4 the chord passes -91.85 and the knot is at -90, a bulge, so a
// triangle covers it.
Assets::PhysicsData physicsData(double scale) {
    // The left bank comes furthest in at (-48, 0), where the right one shrinks to a strip 2 wide,
    // 190 to 192. There is no island.
    static const Assets::BodyList written = {
        {"E4",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -150, -204.8, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-150, -204.8, -177, -153.6, -192, -153.6, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-177, -153.6, -140, -102.4, -192, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-140, -102.4, -100, -51.2, -192, -51.2, -192, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-100, -51.2, -48, 0, -53.7, 51.2}),
             Assets::polygonFixture(2, 0, 0, {-100, -51.2, -53.7, 51.2, -192, 51.2, -192, -51.2}),
             Assets::polygonFixture(2, 0, 0, {-53.7, 51.2, -90, 102.4, -130, 153.6}),
             Assets::polygonFixture(2, 0, 0, {-53.7, 51.2, -130, 153.6, -192, 153.6, -192, 51.2}),
             Assets::polygonFixture(2, 0, 0, {-130, 153.6, -125, 204.8, -192, 204.8, -192, 153.6}),
             Assets::polygonFixture(2, 0, 0, {-125, 204.8, -121, 256, -192, 256, -192, 204.8}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -204.8, 150, -204.8, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -204.8, 192, -102.4, 172, -102.4, 150, -204.8}),
             Assets::polygonFixture(2, 0, 0, {192, -102.4, 192, 0, 190, 0, 172, -102.4}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 102.4, 175, 102.4, 190, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 102.4, 192, 153.6, 140, 153.6, 175, 102.4}),
             Assets::polygonFixture(2, 0, 0, {192, 153.6, 192, 204.8, 130, 204.8, 140, 153.6}),
             Assets::polygonFixture(2, 0, 0, {192, 204.8, 192, 256, 122, 256, 130, 204.8}),
         }},
    };
    // The scale goes in after the table is built, since a static is initialised on the first call
    // only.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E4
