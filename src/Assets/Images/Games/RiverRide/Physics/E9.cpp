// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E9.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E9 {

// The left bank has twelve bands, taken in pairs, and each pair becomes a triangle and a quad.
// Where the middle knot bulges, as in the first and last pairs, the triangle sits on the chord and
// reaches into the river. In the four pairs between, the cut runs from the middle knot to the
// outer corner, which also copes with a dent: at y -128 the chord would pass -169.5 and the knot
// is at -175.
Assets::PhysicsData physicsData(double scale) {
    // The right bank opens with such a bulge, its triangle listed from the far end upwards so that
    // its points still turn the same way as in the other pieces. The long island is seven slices
    // from y -168 to 188, widest on y -15.4 from -22 to 31. Each cut appears in two slices, so a
    // changed width has to be changed in both.
    static const Assets::BodyList written = {
        {"E9",
         {
             Assets::polygonFixture(2, 0, 0, {-121.3, -256, -121.2, -213.3, -150, -170.7}),
             Assets::polygonFixture(2, 0, 0, {-121.3, -256, -150, -170.7, -192, -170.7, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-150, -170.7, -175, -128, -192, -170.7}),
             Assets::polygonFixture(2, 0, 0, {-175, -128, -189, -85.3, -192, -85.3, -192, -170.7}),
             Assets::polygonFixture(2, 0, 0, {-189, -85.3, -180, -42.7, -192, -85.3}),
             Assets::polygonFixture(2, 0, 0, {-180, -42.7, -170, 0, -192, 0, -192, -85.3}),
             Assets::polygonFixture(2, 0, 0, {-170, 0, -165, 42.7, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-165, 42.7, -160, 85.3, -192, 85.3, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-160, 85.3, -150, 128, -192, 85.3}),
             Assets::polygonFixture(2, 0, 0, {-150, 128, -140, 170.7, -192, 170.7, -192, 85.3}),
             Assets::polygonFixture(2, 0, 0, {-140, 170.7, -130, 213.3, -121.3, 256}),
             Assets::polygonFixture(2, 0, 0, {-140, 170.7, -121.3, 256, -192, 256, -192, 170.7}),
             Assets::polygonFixture(2, 0, 0, {187.3, -85.3, 150, -170.7, 122.1, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -85.3, 187.3, -85.3, 122.1, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -85.3, 192, 0, 188, 0, 187.3, -85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85.3, 180, 85.3, 188, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85.3, 192, 170.7, 160, 170.7, 180, 85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 170.7, 192, 213.3, 140, 213.3, 160, 170.7}),
             Assets::polygonFixture(2, 0, 0, {192, 213.3, 192, 256, 122.1, 256, 140, 213.3}),
             Assets::polygonFixture(2, 0, 0, {-8.8, -168, 17.8, -168, 23.5, -117.1, -14.5, -117.1}),
             Assets::polygonFixture(2, 0, 0, {-14.5, -117.1, 23.5, -117.1, 28.1, -66.3, -19.1, -66.3}),
             Assets::polygonFixture(2, 0, 0, {-19.1, -66.3, 28.1, -66.3, 31, -15.4, -22, -15.4}),
             Assets::polygonFixture(2, 0, 0, {-22, -15.4, 31, -15.4, 30.7, 35.4, -21.7, 35.4}),
             Assets::polygonFixture(2, 0, 0, {-21.7, 35.4, 30.7, 35.4, 28.1, 86.3, -19.1, 86.3}),
             Assets::polygonFixture(2, 0, 0, {-19.1, 86.3, 28.1, 86.3, 23.5, 137.1, -14.5, 137.1}),
             Assets::polygonFixture(2, 0, 0, {-14.5, 137.1, 23.5, 137.1, 17.8, 188, -8.8, 188}),
         }},
    };
    // The static table is built once and kept unscaled; the scale of each call is applied to it
    // here.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E9
