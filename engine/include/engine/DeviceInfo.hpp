#pragma once
// What the app may ask about the device it runs on, beyond the screen: the model's name and
// whether its graphics processor computes fragments at high precision. Both are plain fields so
// that a test can give any device it needs.
#include <optional>
#include <string>

namespace engine {

struct DeviceInfo {
    // A setting: phones report their model here; a desktop has none, so it says "desktop".
    std::string modelName = "desktop";
    // Filled by the renderer when it opens (unless something set it before, as tests do);
    // unset while no renderer has looked.
    std::optional<bool> highPrecisionFragments;

    // No renderer has reported it: count it as absent rather than promise effects.
    bool hasHighPrecisionFragments() const { return highPrecisionFragments.value_or(false); }
};

}  // namespace engine
