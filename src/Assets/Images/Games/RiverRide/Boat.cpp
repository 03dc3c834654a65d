/*
 * Gives the boat's outline as physics data at the scale asked for.
 */
#include "Assets/Images/Games/RiverRide/Boat.hpp"

namespace Assets::Images::Games::RiverRide::Boat {

Assets::PhysicsData physicsData(double scale) {
    // Neighbouring polygons share an edge, such as (-26.5, 9) to (-18.5, 41), so a shared corner
    // must be moved in both.
    static const Assets::BodyList written = {
        {"boat",
         {Assets::polygonFixture(2, 0, 0, {17.5, 41, -18.5, 41, -26.5, 9, -21.5, -15, 15.5, -26, 19.5, -16, 26.5, 12, 27.5, 35}),
          Assets::polygonFixture(2, 0, 0, {-26.5, 9, -18.5, 41, -27.5, 36}),
          Assets::polygonFixture(2, 0, 0, {4.5, -40, 9.5, -35, 15.5, -26, -21.5, -15, -18.5, -25, -13.5, -34, -8.5, -40, -2.5, -42})}},
    };
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::RiverRide::Boat
