// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/E7.hpp"

namespace Assets::Images::Games::RiverRide::Physics::E7 {

// Both banks are cut at the same seven heights here, so slices face each other across the river
// and its width can be read off directly: at y 110 it runs from -175 to 99, 274 wide.
Assets::PhysicsData physicsData(double scale) {
    // The island is two mirrored pieces joined on y 87, from -18 to 24. The right bank leans in
    // beside it to about 112 at that height, leaving some 88 of water on that side against about
    // 152 on the left.
    static const Assets::BodyList written = {
        {"E7",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -150, -183, -192, -183, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {-150, -183, -186, -110, -192, -110, -192, -183}),
             Assets::polygonFixture(2, 0, 0, {-186, -110, -170, -37, -192, -37, -192, -110}),
             Assets::polygonFixture(2, 0, 0, {-170, -37, -160, 37, -192, 37, -192, -37}),
             Assets::polygonFixture(2, 0, 0, {-160, 37, -175, 110, -192, 110, -192, 37}),
             Assets::polygonFixture(2, 0, 0, {-175, 110, -140, 183, -192, 183, -192, 110}),
             Assets::polygonFixture(2, 0, 0, {-140, 183, -121, 256, -192, 256, -192, 183}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, -183, 140, -183, 122, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -183, 192, -110, 166.3, -110, 140, -183}),
             Assets::polygonFixture(2, 0, 0, {192, -110, 192, -37, 167.6, -37, 166.3, -110}),
             Assets::polygonFixture(2, 0, 0, {192, -37, 192, 37, 140, 37, 167.6, -37}),
             Assets::polygonFixture(2, 0, 0, {192, 37, 192, 110, 99, 110, 140, 37}),
             Assets::polygonFixture(2, 0, 0, {192, 110, 192, 183, 122.5, 183, 99, 110}),
             Assets::polygonFixture(2, 0, 0, {192, 183, 192, 256, 122, 256, 122.5, 183}),
             Assets::polygonFixture(2, 0, 0, {-7.5, 37, 13.5, 37, 24, 87, -18, 87}),
             Assets::polygonFixture(2, 0, 0, {-18, 87, 24, 87, 13.5, 137, -7.5, 137}),
         }},
    };
    // Filled on the first call, the table outlives it; the scale therefore belongs in this call
    // and not in the numbers above.
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::E7
