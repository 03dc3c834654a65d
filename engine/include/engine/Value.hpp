#pragma once
// The one loose value type: event fields, preferences, descriptors, logs. This is the header
// for code that reads or writes values; headers that only carry one include ValueHolder.hpp.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/ValueHolder.hpp"

namespace engine {

// A stored number read as a whole number within [lo, hi]; nothing when it is no number, has a
// fraction or lies outside. Converting an unchecked number is undefined past the type's range.
std::optional<long long> wholeNumberIn(const Value& v, long long lo, long long hi);
}
