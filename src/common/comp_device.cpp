/*
 * Turns a model name, a screen size and two facts about the environment into flags. flagsFor holds
 * the rules and depends on its arguments alone; load feeds it the system's values once per run.
 * Callers share one kept object by reference, so a flag changed by one is seen by the others.
 */
#include "common/comp_device.hpp"

#include <optional>

#include "Classes/Util/RunLocal.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_device {
namespace {

constexpr double kTallRatio = 1.5;  // above it, not at it

// Model names are compared as they are written, capitals included.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

Classes::Util::RunLocal<std::optional<Flags>> loaded;

}  // namespace

Flags flagsFor(const std::string& model, int pixelWidth, int pixelHeight, bool simulator, bool highPrecision) {
    Flags f;
    f.isSimulator = simulator;
    f.hasEffects = highPrecision;
    // A zero width is ruled out before dividing. 1536 x 2048 gives 1.33, not tall; 1080 x 1920
    // gives 1.78, tall.
    f.isTall = pixelWidth > 0 && static_cast<double>(pixelHeight) / pixelWidth > kTallRatio;
    if (startsWith(model, "iP")) {
        f.isApple = true;
        f.is_iPad = startsWith(model, "iPad");
        return f;
    }
    // Every name not beginning with "iP" lands here, "desktop" included; the Kindle and Nook rules
    // then take isGoogle back.
    f.isAndroid = f.isGoogle = true;
    if (model == "Kindle Fire" || model == "WFJWI" || startsWith(model, "KF")) {
        f.isKindleFire = true;
        f.isGoogle = false;
    }
    if (startsWith(model, "Nook") || startsWith(model, "BNRV")) {
        f.isNook = true;
        f.isGoogle = false;
    }
    return f;
}

Flags& load() {
    std::optional<Flags>& flags = loaded.get();
    if (!flags) {
        const engine::System& sys = engine::rt().system();
        flags = flagsFor(sys.device.modelName, sys.pixelWidth, sys.pixelHeight, sys.environment == "simulator",
                         sys.device.hasHighPrecisionFragments());
    }
    return *flags;
}

}  // namespace common::comp_device
