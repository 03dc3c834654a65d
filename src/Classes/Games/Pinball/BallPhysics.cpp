/*
 * Holds the outlines of the ball and the paddles as lists of corner coordinates and hands out
 * scaled copies of them. Each outline is cut into convex pieces of at most eight corners, which
 * together fill the shape. The table is built on the first request and then shared;
 * Assets::physicsData makes the scaled copy from it.
 */
#include "Classes/Games/Pinball/BallPhysics.hpp"

namespace Classes::Games::Pinball::BallPhysics {
namespace {

using Assets::polygonFixture;
using Assets::ShapeFixture;

// The ball: a round outline in six convex pieces, light and fully elastic.
std::vector<ShapeFixture> ball() {
    // Numbers go in x, y pairs around the centre: 20, -19 is a corner 20 to the right and 19 up,
    // which becomes 10, -9.5 at scale 0.5.
    const auto f = [](std::vector<double> shape) { return polygonFixture(0.2, 0.5, 1, std::move(shape)); };
    return {
        f({20, -19, 25, -12, 26, 11, 17, 21, -10, 25, -7, -26, 0, -27, 11, -25}),
        f({-14, -23, -7, -26, -10, 25, -16, 22, -25, 12, -27, 1, -25, -9, -22, -16}),
        f({-10, 25, 17, 21, 11, 25, 0, 27}),
        f({26, 11, 25, -12, 28, 2}),
        f({17, 21, 26, 11, 22, 17}),
        f({-25, 12, -16, 22, -21, 18}),
    };
}

// The paddles are heavy and springy: the ball leaves them faster than it came.
ShapeFixture paddlePart(std::vector<double> shape) { return polygonFixture(2, 0, 1.3, std::move(shape)); }

// Neighbouring pieces share corners, such as (-105.5, -17.5) and (-106.5, 3.5) in the first two,
// so a corner has to be moved in every piece that uses it.
std::vector<ShapeFixture> enemy() {
    return {
        paddlePart({-88.5, -30.5, -3.5, -32.5, 86.5, -30.5, 0.5, 22.5, -88.5, 19.5, -106.5, 3.5, -105.5, -17.5, -98.5, -26.5}),
        paddlePart({-105.5, -17.5, -106.5, 3.5, -108.5, -7.5}),
        paddlePart({-106.5, 3.5, -88.5, 19.5, -98.5, 14.5}),
        paddlePart({86.5, -30.5, 93.5, -27.5, 107.5, -5.5, 104.5, 9.5, 100.5, 14.5, 90.5, 19.5, 0.5, 22.5}),
        paddlePart({104.5, 9.5, 107.5, -5.5, 107.5, 2.5}),
        paddlePart({105.5, -14.5, 107.5, -5.5, 93.5, -27.5, 100.5, -22.5}),
    };
}

std::vector<ShapeFixture> player() {
    return {
        paddlePart({109, -6, 88, 20, -1, 24, -93, 20, -2, -34, 91, -29, 104, -21, 108, -14}),
        paddlePart({104, -21, 91, -29, 99, -26}),
        paddlePart({-107, 0, -108, -6, -103, -20, -93, -29, -2, -34, -93, 20, -99, 14, -105, 7}),
        paddlePart({88, 20, 109, -6, 108, 3, 105, 10, 97, 17}),
        paddlePart({-103, -20, -108, -6, -107, -13}),
        paddlePart({-93, -29, -103, -20, -99, -25}),
    };
}

// The names are lookup keys; Player::paddle uses one string for both the sheet frame and the body.
const Assets::BodyList& writtenBodies() {
    static const Assets::BodyList bodies = {
        {"ball", ball()},
        {"enemy", enemy()},
        {"player", player()},
        {"goal-area", {}},
    };
    return bodies;
}

}  // namespace

Assets::PhysicsData physicsData(double scale) { return Assets::physicsData(writtenBodies(), scale); }

}  // namespace Classes::Games::Pinball::BallPhysics
