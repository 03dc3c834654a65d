/*
 * Turns written body lists into scaled copies and answers lookups on them by body name. The
 * physicsData function copies and scales, get converts a body's fixtures for the engine, and
 * getFixtureId reads one id; both lookups go through body.
 */
#include "Assets/PhysicsDescriptor.hpp"

#include "engine/Log.hpp"

namespace Assets {

// A non-empty shape wins over a radius. Numbers are taken in pairs, so an odd one at the end is
// dropped: five numbers give two points. With neither shape nor radius, the radius is 0.
engine::FixtureDef ShapeFixture::toFixtureDef() const {
    engine::FixtureDef f;
    f.density = density;
    f.friction = friction;
    f.bounce = bounce;
    f.filter = filter;
    for (std::size_t i = 0; i + 1 < shape.size(); i += 2) f.polygon.push_back({shape[i], shape[i + 1]});
    if (shape.empty()) f.radius = radius.value_or(0);
    return f;
}

ShapeFixture polygonFixture(double density, double friction, double bounce, std::vector<double> shape) {
    ShapeFixture f;
    f.density = density;
    f.friction = friction;
    f.bounce = bounce;
    f.shape = std::move(shape);
    return f;
}

// The first match wins if a name is listed twice. The pointer leads into data, so it must not
// outlive a change to it.
const std::vector<ShapeFixture>* PhysicsData::body(const std::string& bodyName) const {
    for (const auto& [name, fixtures] : data)
        if (name == bodyName) return &fixtures;
    return nullptr;
}

std::vector<engine::FixtureDef> PhysicsData::get(const std::string& bodyName) const {
    std::vector<engine::FixtureDef> out;
    const auto* fixtures = body(bodyName);
    if (!fixtures) {
        engine::logLine("physics data: no body named \"" + bodyName + "\"");
        return out;
    }
    for (const ShapeFixture& f : *fixtures) out.push_back(f.toFixtureDef());
    return out;
}

std::string PhysicsData::getFixtureId(const std::string& bodyName, int fixture) const {
    const auto* fixtures = body(bodyName);
    if (!fixtures || fixture < 1 || fixture > static_cast<int>(fixtures->size())) {
        engine::logLine("physics data: no fixture " + std::to_string(fixture) + " in \"" + bodyName + "\"");
        return "";
    }
    // Fixture numbers start at 1, so fixture 1 is element 0.
    return (*fixtures)[fixture - 1].pe_fixture_id;
}

PhysicsData physicsData(const BodyList& written, double scale) {
    PhysicsData copy;
    copy.data = written;
    for (auto& [name, fixtures] : copy.data)
        for (ShapeFixture& f : fixtures) {
            // Only the form that toFixtureDef will use is scaled: at scale 0.5 a coordinate of 40
            // becomes 20.
            if (!f.shape.empty()) {
                for (double& n : f.shape) n *= scale;
            } else if (f.radius) {
                *f.radius *= scale;
            }
        }
    return copy;
}

}  // namespace Assets
