/*
 * Supplies the car's body from a table built once and scaled on each call.
 */
#include "Assets/Images/Games/Space/car.hpp"

namespace Assets::Images::Games::Space::car {

Assets::PhysicsData physicsData(double scale) {
    // The pieces share whole edges, or meet along x 0 in the cabin, so the outline has no gaps
    // from y -104 to 104.
    static const Assets::BodyList written = {
        {"car1",
         {
             Assets::polygonFixture(2, 0, 0, {-40, -104, 40, -104, 50.5, -80, -50.5, -80}),
             Assets::polygonFixture(2, 0, 0, {-50.5, -80, 50.5, -80, 50.5, -30, -50.5, -30}),
             Assets::polygonFixture(2, 0, 0, {-50.5, -30, 0, -30, 0, 30, -50.5, 30}),
             Assets::polygonFixture(2, 0, 0, {0, -30, 50.5, -30, 50.5, 30, 0, 30}),
             Assets::polygonFixture(2, 0, 0, {-50.5, 30, 50.5, 30, 50.5, 80, -50.5, 80}),
             Assets::polygonFixture(2, 0, 0, {-50.5, 80, 50.5, 80, 40, 104, -40, 104}),
         }},
    };
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::Space::car
