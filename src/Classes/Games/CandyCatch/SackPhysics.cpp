/*
 * Holds the outlines of the sack and the candies as lists of x, y pairs, with y growing downwards
 * from the picture's centre. The helpers turn each list into a fixture with its density, friction
 * and bounce, and writtenBodies() gathers the fixtures under the picture names. physicsData()
 * hands that table on with the scale, so the written numbers themselves stay unscaled.
 */
#include "Classes/Games/CandyCatch/SackPhysics.hpp"

namespace Classes::Games::CandyCatch::SackPhysics {
namespace {

using Assets::polygonFixture;
using Assets::ShapeFixture;

// The open-topped sack: a left wall (fixtures 3, 8, 9, 4), a right wall (1, 2, 7, 13, 6) and the
// bottom (10, 11, 12, 5).
std::vector<ShapeFixture> sackFront() {
    // Density 2, friction 0.6 and no bounce, in the same argument order as candyPart() uses.
    const auto f = [](std::vector<double> shape) { return polygonFixture(2, 0.6, 0, std::move(shape)); };
    // A hollow shape cannot be one convex polygon, hence the pieces. Neighbours share corners,
    // such as (33, 134) in fixtures 10, 11 and 12; moving a corner in one of them alone opens a
    // gap or an overlap.
    return {
        f({99, -55, 109, -34, 92, -43, 90, -60}),
        f({109, -34, 114, -18, 100, -3, 89, -11, 92, -43}),
        f({-87, -37, -104, -6, -112, -23, -111, -39, -100, -48}),
        f({-105, 115, -97, 100, -84, 123, -90, 142, -107, 130}),
        f({76, 139, 104, 116, 110, 128}),
        f({76, 139, 72, 120, 98, 79, 112, 60, 114, 82, 104, 116}),
        f({104, 17, 89, -11, 100, -3}),
        f({-97, 48, -112, 59, -116, 43, -104, -6, -87, -37}),
        f({-97, 100, -105, 115, -113, 91, -112, 59, -97, 48}),
        f({-84, 123, 33, 134, -28, 144, -90, 142}),
        f({33, 134, 76, 139, 37, 151, -28, 144}),
        f({72, 120, 76, 139, 33, 134}),
        f({98, 79, 89, -11, 104, 17, 113, 38, 112, 60}),
    };
}

// Candies bounce a little when they land, on the strip as on the floor.
constexpr double kCandyDensity = 1, kCandyFriction = 0.3, kCandyBounce = 0.3;

ShapeFixture candyPart(std::vector<double> shape) {
    return polygonFixture(kCandyDensity, kCandyFriction, kCandyBounce, std::move(shape));
}

// A wrapped sweet: a chamfered body with a twisted bow at each end.
std::vector<ShapeFixture> wrapped(std::vector<double> body, std::vector<double> leftBow, std::vector<double> rightBow) {
    return {candyPart(std::move(body)), candyPart(std::move(leftBow)), candyPart(std::move(rightBow))};
}

// Built once, at the first call. In each wrapped candy the bows reach 4 pixels into the body, as
// with -41 against -45 in candy1, so no gap opens between the parts.
const Assets::BodyList& writtenBodies() {
    static const Assets::BodyList bodies = {
        {"sack-front", sackFront()},
        // 154 x 58
        {"candy1", wrapped({-35, -28, 35, -28, 45, -18, 45, 18, 35, 28, -35, 28, -45, 18, -45, -18},
                           {-77, -26, -41, -10, -41, 10, -77, 26}, {41, -10, 77, -26, 77, 26, 41, 10})},
        // 166 x 56
        {"candy2", wrapped({-39, -27, 39, -27, 48, -18, 48, 18, 39, 27, -39, 27, -48, 18, -48, -18},
                           {-83, -25, -44, -10, -44, 10, -83, 25}, {44, -10, 83, -25, 83, 25, 44, 10})},
        // 162 x 62
        {"candy3", wrapped({-36, -30, 36, -30, 47, -19, 47, 19, 36, 30, -36, 30, -47, 19, -47, -19},
                           {-81, -28, -43, -11, -43, 11, -81, 28}, {43, -11, 81, -28, 81, 28, 43, 11})},
        // 124 x 68
        {"candy4", wrapped({-24, -33, 24, -33, 36, -21, 36, 21, 24, 33, -24, 33, -36, 21, -36, -21},
                           {-62, -31, -32, -12, -32, 12, -62, 31}, {32, -12, 62, -31, 62, 31, 32, 12})},
        // 110 x 106 and 110 x 96: round sweets, one octagon each
        {"candy5", {candyPart({-22, -51, 22, -51, 53, -21, 53, 21, 22, 51, -22, 51, -53, 21, -53, -21})}},
        {"candy6", {candyPart({-22, -46, 22, -46, 53, -19, 53, 19, 22, 46, -22, 46, -53, 19, -53, -19})}},
    };
    return bodies;
}

}  // namespace

Assets::PhysicsData physicsData(double scale) { return Assets::physicsData(writtenBodies(), scale); }

}  // namespace Classes::Games::CandyCatch::SackPhysics
