// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E3.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E3 {

// A knot that dents the bank is handled by a cut to the outer corner. At y -170 the bank steps
// back to -138, so a line from there to (-192, -256) gives a triangle and a quad, both convex,
// where one piece over both bands would be concave.
Assets::PhysicsData physicsData(double scale) {
    // The left bank reaches furthest at (-34, 0), through a triangle set on the chord from (-90,
    // -85) to (-70, 85). Opposite it the right bank thins to 4 units, from 188 to 192.
    static const Assets::BodyList written = {
        {"E3",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -138, -170, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-138, -170, -90, -85, -192, -85, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-90, -85, -34, 0, -70, 85}),
             Assets::polygonFixture(2, 0, 0, {-90, -85, -70, 85, -192, 85, -192, -85}),
             Assets::polygonFixture(2, 0, 0, {-70, 85, -125, 170, -192, 170, -192, 85}),
             Assets::polygonFixture(2, 0, 0, {-125, 170, -121, 256, -192, 256, -192, 170}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -170, 120.3, -170, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -170, 192, -85, 160, -85, 120.3, -170}),
             Assets::polygonFixture(2, 0, 0, {192, -85, 192, 0, 188, 0, 160, -85}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85, 130.3, 85, 188, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85, 192, 170, 117, 170, 130.3, 85}),
             Assets::polygonFixture(2, 0, 0, {192, 170, 192, 256, 122, 256, 117, 170}),
         }},
    };
    // The static table stays unscaled; each call brings its own scale.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E3
