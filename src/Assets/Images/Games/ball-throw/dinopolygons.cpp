#include "Assets/Images/Games/ball-throw/dinopolygons.hpp"

namespace Assets::Images::Games::ball_throw::dinopolygons {

// Each dinosaur stands front-on in its 90 x 100 frame: a round head on a pear-shaped body,
// feet at the bottom edge. The outline follows head, shoulders, belly and feet; the little
// crest on top and the tips of the arms stay outside it. Dinosaurs 2, 4 and 6 are the plump
// ones (a wider belly).
Assets::PhysicsData physicsData(double scale) {
    const auto slim = [] { return Assets::polygonFixture(1, 0.3, 0, {-40, -84, 40, -84, 62, -40, 70, 40, 60, 96, -60, 96, -70, 40, -62, -40}); };
    const auto plump = [] { return Assets::polygonFixture(1, 0.3, 0, {-40, -84, 40, -84, 66, -40, 80, 36, 68, 96, -68, 96, -80, 36, -66, -40}); };
    static const Assets::BodyList written = {
        {"dino_1", {slim()}}, {"dino_2", {plump()}}, {"dino_3", {slim()}},
        {"dino_4", {plump()}}, {"dino_5", {slim()}}, {"dino_6", {plump()}},
    };
    return Assets::physicsData(written, scale);
}

}  // namespace Assets::Images::Games::ball_throw::dinopolygons
