#pragma once
// The one loose value type: event fields, preferences, descriptors, logs.
#include <nlohmann/json.hpp>

namespace engine {
using Value = nlohmann::json;
}
