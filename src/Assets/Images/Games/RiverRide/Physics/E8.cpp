// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E8.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E8 {

// The slices differ in height, from 46 to 80 on the right bank, because the cuts follow the knots
// of the profile. At y 0 the right bank is 2 wide, 190 to 192; a knot moved past 192 would turn
// its slices inside out.
Assets::PhysicsData physicsData(double scale) {
    // The first island is two pieces joined on y -101.5, from 5 to 50; their extra side knots
    // bulge slightly, 10.3 against 10.65 on the straight line, which keeps both convex. The second
    // is a single piece that widens from about 23 at y 107 to 42 at y 172.
    static const Assets::BodyList written = {
        {"E8",
         {
             Assets::polygonFixture(2, 0, 0, {-121.1, -256, -150, -183, -192, -183, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-150, -183, -181, -110, -192, -110, -192, -183}),
             Assets::polygonFixture(2, 0, 0, {-181, -110, -160, -37, -192, -37, -192, -110}),
             Assets::polygonFixture(2, 0, 0, {-160, -37, -150, 37, -192, 37, -192, -37}),
             Assets::polygonFixture(2, 0, 0, {-150, 37, -165, 110, -192, 110, -192, 37}),
             Assets::polygonFixture(2, 0, 0, {-165, 110, -140, 183, -192, 183, -192, 110}),
             Assets::polygonFixture(2, 0, 0, {-140, 183, -121.1, 256, -192, 256, -192, 183}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -190, 160, -190, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -190, 192, -110, 187.5, -110, 160, -190}),
             Assets::polygonFixture(2, 0, 0, {192, -110, 192, -64, 180, -64, 187.5, -110}),
             Assets::polygonFixture(2, 0, 0, {192, -64, 192, 0, 190, 0, 180, -64}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 64, 175, 64, 190, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 64, 192, 128, 165, 128, 175, 64}),
             Assets::polygonFixture(2, 0, 0, {192, 128, 192, 192, 140, 192, 165, 128}),
             Assets::polygonFixture(2, 0, 0, {192, 192, 192, 256, 122, 256, 140, 192}),
             Assets::polygonFixture(2, 0, 0, {16.3, -139, 38.8, -139, 50, -101.5, 5, -101.5, 10.3, -120.3}),
             Assets::polygonFixture(2, 0, 0, {5, -101.5, 50, -101.5, 44.8, -82.8, 38.8, -64, 16.3, -64, 10.3, -82.8}),
             Assets::polygonFixture(2, 0, 0, {-14.6, 107, 8.6, 107, 18, 172, -24, 172}),
         }},
    };
    // The scale enters only here, so the static numbers suit every caller.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E8
