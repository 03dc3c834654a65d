// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E13.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E13 {

// The left bank mixes two kinds of cut. Where a knot bulges into the river, a quad follows the
// straight chord past it and a triangle fills the bulge: from (-168, -85) to (-140, 85) the chord
// crosses y 0 at -154, and the triangle reaches out to the knot at -150.
Assets::PhysicsData physicsData(double scale) {
    // A triangle and its quad share the chord, so moving one of its ends means changing both
    // pieces. The single island is six slices of 47.5 from y -127 to 158, widest at y 15.5 (-24 to
    // 29), each starting on the edge where the one before ends.
    static const Assets::BodyList written = {
        {"E13",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -120.7, -170, -168, -85}),
             Assets::polygonFixture(2, 0, 0, {-121, -256, -168, -85, -192, -85, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-168, -85, -150, 0, -140, 85}),
             Assets::polygonFixture(2, 0, 0, {-168, -85, -140, 85, -192, 85, -192, -85}),
             Assets::polygonFixture(2, 0, 0, {-140, 85, -130, 170, -192, 170, -192, 85}),
             Assets::polygonFixture(2, 0, 0, {-130, 170, -121, 256, -192, 256, -192, 170}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -183, 130, -183, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -183, 192, -110, 160, -110, 130, -183}),
             Assets::polygonFixture(2, 0, 0, {192, -110, 192, -37, 160, -37, 160, -110}),
             Assets::polygonFixture(2, 0, 0, {192, -37, 192, 37, 161, 37, 160, -37}),
             Assets::polygonFixture(2, 0, 0, {192, 37, 192, 110, 150, 110, 161, 37}),
             Assets::polygonFixture(2, 0, 0, {192, 110, 192, 183, 135, 183, 150, 110}),
             Assets::polygonFixture(2, 0, 0, {192, 183, 192, 256, 122, 256, 135, 183}),
             Assets::polygonFixture(2, 0, 0, {-10.8, -127, 15.8, -127, 22.4, -79.5, -17.4, -79.5}),
             Assets::polygonFixture(2, 0, 0, {-17.4, -79.5, 22.4, -79.5, 27.2, -32, -22.2, -32}),
             Assets::polygonFixture(2, 0, 0, {-22.2, -32, 27.2, -32, 29, 15.5, -24, 15.5}),
             Assets::polygonFixture(2, 0, 0, {-24, 15.5, 29, 15.5, 27.2, 63, -22.2, 63}),
             Assets::polygonFixture(2, 0, 0, {-22.2, 63, 27.2, 63, 22.4, 110.5, -17.4, 110.5}),
             Assets::polygonFixture(2, 0, 0, {-17.4, 110.5, 22.4, 110.5, 15.8, 158, -10.8, 158}),
         }},
    };
    // The table keeps its unscaled numbers, so calls with different scales can share it.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E13
