#include "Scenes/Games/___OLD/TapFly.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::TapFly {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/tap-fly/Background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .releaseOnHide = Release::Clean,
    .soundFolder = "TapFly",
    .effects = {{"cloud-puff"}, {"fly1"}, {"fly2"}, {"fly3"}, {"hit1"}, {"hit2"}},
});

}  // namespace
}  // namespace Scenes::Games::old::TapFly
