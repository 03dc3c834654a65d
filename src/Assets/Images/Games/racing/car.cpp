#include "Assets/Images/Games/racing/car.hpp"

namespace Assets::Images::Games::racing::car {

// One convex outline along the painted body (6 to 50 across, 4 to 100 down in the 56 x 104
// frame), its corners cut where the body's corners are rounded; the wheels stand out of it by
// a few units, as they do on the picture.
Assets::PhysicsData physicsData(double scale) {
    static const Assets::BodyList written = {
        {"car1", {Assets::polygonFixture(1, 0.3, 0, {-32, -96, 32, -96, 44, -84, 44, 84, 32, 96, -32, 96, -44, 84, -44, -84})}},
    };
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::racing::car
