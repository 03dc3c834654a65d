// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and
// run it again rather than editing the numbers here.
#include "Assets/Images/Games/RiverRide/Physics/Start.hpp"

namespace Assets::Images::Games::RiverRide::Physics::Start {

Assets::PhysicsData physicsData(double scale) {
    static const Assets::BodyList written = {
        {"Start",
         {
             Assets::polygonFixture(2, 0, 0, {-121, -256, -121, 256, -192, 256, -192, -256}),
             Assets::polygonFixture(2, 0, 0, {192, -256, 192, 256, 122, 256, 122, -256}),
         }},
    };
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Physics::Start
