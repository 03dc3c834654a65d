// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E15.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E15 {

// A slice may carry an extra knot halfway down its river side only if that knot bulges outwards.
// On the left, the line from -125 to -121 passes y 224 at -123 and the knot is at -122.6, so one
// pentagon stays convex. On the right, the line from 130 to 122 passes at 126 but the knot at 128
// is a dent, so that slice is split in two at y 224.
Assets::PhysicsData physicsData(double scale) {
    // The river is narrowest at y 64, from -100 to 123.1. The first island is one hexagon; the
    // second is two hexagons meeting on y 142.5, from -9 to 31.
    static const Assets::BodyList written = {
        {"E15",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -130.1, -224, -140, -192, -192, -192, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-140, -192, -161, -128, -192, -128, -192, -192}),
             Assets::polygonFixture(2, 0, 0, {-161, -128, -150, -64, -192, -64, -192, -128}),
             Assets::polygonFixture(2, 0, 0, {-150, -64, -130, 0, -192, 0, -192, -64}),
             Assets::polygonFixture(2, 0, 0, {-130, 0, -100, 64, -192, 64, -192, 0}),
             Assets::polygonFixture(2, 0, 0, {-100, 64, -115, 128, -192, 128, -192, 64}),
             Assets::polygonFixture(2, 0, 0, {-115, 128, -125, 192, -192, 192, -192, 128}),
             Assets::polygonFixture(2, 0, 0, {-125, 192, -122.6, 224, -121, 256, -192, 256, -192, 192}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -192, 150, -192, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -192, 192, -128, 172.3, -128, 150, -192}),
             Assets::polygonFixture(2, 0, 0, {192, -128, 192, -64, 174, -64, 172.3, -128}),
             Assets::polygonFixture(2, 0, 0, {192, -64, 192, 0, 160, 0, 174, -64}),
             Assets::polygonFixture(2, 0, 0, {192, 0, 192, 64, 123.1, 64, 160, 0}),
             Assets::polygonFixture(2, 0, 0, {192, 64, 192, 128, 120, 128, 123.1, 64}),
             Assets::polygonFixture(2, 0, 0, {192, 128, 192, 192, 130, 192, 120, 128}),
             Assets::polygonFixture(2, 0, 0, {192, 192, 192, 224, 128, 224, 130, 192}),
             Assets::polygonFixture(2, 0, 0, {192, 224, 192, 256, 122, 256, 128, 224}),
             Assets::polygonFixture(2, 0, 0, {12.5, -160, 28.5, -160, 32.2, -134, 35, -108, 6, -108, 8.9, -134}),
             Assets::polygonFixture(2, 0, 0, {1, 108, 21, 108, 26.4, 125.3, 31, 142.5, -9, 142.5, -4.4, 125.3}),
             Assets::polygonFixture(2, 0, 0, {-9, 142.5, 31, 142.5, 26.4, 159.8, 21, 177, 1, 177, -4.4, 159.8}),
         }},
    };
    // Only this call uses the scale; the static table is filled once and serves later calls too.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E15
