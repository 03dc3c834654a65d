#pragma once
// Yes/no flags about the device, worked out once per run from the system's information: the
// model name (a setting, "desktop" here), the screen's pixels, the run environment and whether
// fragments are computed at high precision. `load()` works them out the first time it is
// called in a run; later calls give the same flags. Other modules may switch `hasEffects` off.
#include <string>

namespace common::comp_device {

struct Flags {
    bool isApple = false;
    bool is_iPad = false;
    bool isAndroid = false;
    bool isGoogle = false;
    bool isKindleFire = false;
    bool isNook = false;
    bool isTall = false;
    bool isSimulator = false;
    bool hasEffects = true;
};

// The flags of this run, worked out at the first call.
Flags& load();

// The rules on their own: the flags a model name, a screen and an environment give.
Flags flagsFor(const std::string& modelName, int pixelWidth, int pixelHeight, bool simulator, bool highPrecision);

}  // namespace common::comp_device
