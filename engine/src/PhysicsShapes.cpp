// Fixture definitions and reading them from shape-descriptor records.
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Value.hpp"

namespace engine {

FixtureDef FixtureDef::circle(double r) {
    FixtureDef f;
    f.radius = r;
    return f;
}

FixtureDef FixtureDef::polygonOf(std::vector<Vec2> points) {
    FixtureDef f;
    f.polygon = std::move(points);
    return f;
}

FixtureDef FixtureDef::scaled(double s) const {
    FixtureDef f = *this;
    for (Vec2& p : f.polygon) p = {p.x * s, p.y * s};
    f.radius *= s;
    return f;
}

namespace {

// Reads an optional number field; false (with `why` set) when present but unusable.
bool readNumber(const Value& rec, const char* key, double& out, std::string& why) {
    auto it = rec.find(key);
    // A missing field is no error: `out` keeps the value it came in with, which is how the
    // defaults of FixtureDef survive.
    if (it == rec.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        why = std::string(key) + " is not a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

template <class Int>
bool readWhole(const Value& rec, const char* key, Int& out, std::string& why) {
    // Starts from the current value, so an absent key passes the checks below and is written back
    // unchanged. The range is tested on the double before the cast, because casting a value that
    // does not fit is undefined. 2.5 fails the floor test; 70000 fails the range test for a 16-bit
    // Int.
    double v = out;
    if (!readNumber(rec, key, v, why)) return false;
    if (v != std::floor(v) || v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) {
        why = std::string(key) + " is not a whole number in range";
        return false;
    }
    out = static_cast<Int>(v);
    return true;
}

bool readFilter(const Value& rec, CollisionFilter& f, std::string& why) {
    auto it = rec.find("filter");
    if (it == rec.end()) return true;
    if (!it->is_object()) {
        why = "filter is not a record";
        return false;
    }
    // Stops at the first bad field, so `f` may already hold the earlier ones when this returns
    // false.
    return readWhole(*it, "categoryBits", f.categoryBits, why) && readWhole(*it, "maskBits", f.maskBits, why) &&
           readWhole(*it, "groupIndex", f.groupIndex, why);
}

bool readShape(const Value& rec, double scale, FixtureDef& f, std::string& why) {
    auto it = rec.find("shape");
    // Without a shape the fixture is a circle. The scale applies to the default radius too when
    // the record gives none.
    if (it == rec.end()) {
        if (!readNumber(rec, "radius", f.radius, why)) return false;
        if (f.radius < 0) {
            why = "radius is negative";
            return false;
        }
        f.radius *= scale;
        return true;
    }
    // The points lie flat in one list, so six numbers make the smallest polygon. With scale 0.5,
    // [0, 0, 10, 0, 0, 10] becomes (0, 0), (5, 0), (0, 5).
    if (!it->is_array() || it->size() < 6 || it->size() % 2 != 0) {
        why = "shape is not a list of at least three x, y pairs";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); i += 2) {
        const Value& x = (*it)[i];
        const Value& y = (*it)[i + 1];
        if (!x.is_number() || !y.is_number()) {
            why = "shape holds something that is not a number";
            return false;
        }
        f.polygon.push_back({x.get<double>() * scale, y.get<double>() * scale});
    }
    return true;
}

bool readFixture(const Value& rec, double scale, FixtureDef& f, std::string& why) {
    if (!rec.is_object()) {
        why = "it is not a record";
        return false;
    }
    if (auto it = rec.find("isSensor"); it != rec.end()) {
        if (!it->is_boolean()) {
            why = "isSensor is not true or false";
            return false;
        }
        f.isSensor = it->get<bool>();
    }
    // The shape comes last. On failure `f` is left half filled and must be dropped, as
    // fixturesFromValue does.
    return readNumber(rec, "density", f.density, why) && readNumber(rec, "friction", f.friction, why) &&
           readNumber(rec, "bounce", f.bounce, why) && readFilter(rec, f.filter, why) && readShape(rec, scale, f, why);
}

}  // namespace

// One bad record does not spoil the list: it is skipped and the others are kept, so the result can
// be shorter than the input and its indices need not match.
std::vector<FixtureDef> fixturesFromValue(const Value& list, double scale, std::string* error) {
    std::vector<FixtureDef> out;
    const auto fail = [&](const std::string& line) {
        logLine(line);
        // Each problem is logged, but `error` keeps the first one, and only if the caller passed
        // it in empty.
        if (error && error->empty()) *error = line;
    };
    if (!std::isfinite(scale) || scale <= 0) {
        fail("physics: a fixture list's scale must be a positive number");
        return out;
    }
    if (!list.is_array()) {
        fail("physics: a fixture list must be a list of records");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        FixtureDef f;
        std::string why;
        if (readFixture(list[i], scale, f, why)) {
            out.push_back(std::move(f));
        } else {
            fail("physics: fixture " + std::to_string(i + 1) + " of the list is skipped: " + why);
        }
    }
    return out;
}

}  // namespace engine
