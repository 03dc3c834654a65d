// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E12.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E12 {

// Builds the shape from horizontal slices: a bank that bends in and out is not convex as a whole,
// but a slice with level ends and straight sides is, whichever way its river side leans.
Assets::PhysicsData physicsData(double scale) {
    // The outer edges stay at x -192 and 192, and at y -256 and 256 the river runs from -121 to
    // 122, 243 wide. The islands come last: two pieces joined along y -121, then a single one from
    // y 88 to 159.
    static const Assets::BodyList written = {
        {"E12",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -184, -153.6, -192, -153.6, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-184, -153.6, -170, -51.2, -192, -51.2, -192, -153.6}),
             Assets::polygonFixture(2, 0, 0, {-170, -51.2, -160, 51.2, -192, 51.2, -192, -51.2}),
             Assets::polygonFixture(2, 0, 0, {-160, 51.2, -140, 153.6, -192, 153.6, -192, 51.2}),
             Assets::polygonFixture(2, 0, 0, {-140, 153.6, -121, 256, -192, 256, -192, 153.6}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -153.6, 185, -153.6, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -153.6, 192, -85.3, 170, -85.3, 185, -153.6}),
             Assets::polygonFixture(2, 0, 0, {192, -85.3, 192, 0, 165, 0, 170, -85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 85.3, 150, 85.3, 165, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 85.3, 192, 170.7, 121.7, 170.7, 150, 85.3}),
             Assets::polygonFixture(2, 0, 0, {192, 170.7, 192, 256, 122, 256, 121.7, 170.7}),
             Assets::polygonFixture(2, 0, 0, {-28.5, -150, -5.5, -150, 6, -121, -40, -121}),
             Assets::polygonFixture(2, 0, 0, {-40, -121, 6, -121, 0.7, -106.5, -5.5, -92, -28.5, -92, -34.7, -106.5}),
             Assets::polygonFixture(2, 0, 0, {11.4, 88, 36.7, 88, 47, 159, 1, 159}),
         }},
    };
    // The scale is applied here on each call; inside the static table, which is filled only once,
    // the first caller's scale would stick.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E12
