#pragma once
// A physics-shape descriptor: named bodies, each a list of fixtures (material, filter, and a convex
// polygon or a circle) drawn around the centre of the body's picture. Modules keep the numbers as
// written and hand out a fresh scaled copy on every call, so copies at different scales never
// share anything.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Physics.hpp"

namespace Assets {

struct ShapeFixture {
    std::string pe_fixture_id;
    double density = 0, friction = 0, bounce = 0;
    engine::CollisionFilter filter{1, 65535, 0};
    std::vector<double> shape;     // x1, y1, x2, y2, ...; empty for a circle
    std::optional<double> radius;  // only when there is no shape

    engine::FixtureDef toFixtureDef() const;
};

// A polygon fixture with the default filter and an empty id.
ShapeFixture polygonFixture(double density, double friction, double bounce, std::vector<double> shape);

// Bodies in the order a module lists them.
using BodyList = std::vector<std::pair<std::string, std::vector<ShapeFixture>>>;

class PhysicsData {
public:
    BodyList data;

    // The fixtures of a body, in list order, ready for a body definition. An unknown name logs
    // one line and gives none.
    std::vector<engine::FixtureDef> get(const std::string& bodyName) const;
    // The id of fixture `fixture` (from 1) of a body; "" (and one line) when there is none.
    std::string getFixtureId(const std::string& bodyName, int fixture) const;
    // Null for an unknown name.
    const std::vector<ShapeFixture>* body(const std::string& bodyName) const;
};

// A copy of `written` with every shape number and every circle's radius multiplied by scale.
PhysicsData physicsData(const BodyList& written, double scale = 1);

}  // namespace Assets
