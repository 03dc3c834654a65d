#include "Scenes/Games/___OLD/Falling.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Falling {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/falling-objects/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .stopsPhysicsOnHide = true,
    .home = HomePlace::Top,
    .releaseOnHide = Release::Destroy,
    .soundFolder = "Falling",
    .effects = {{"rock-hitting"}, {"rock-falling"}, {"fruit-falling"}, {"fruit-eating"}, {"dino-step"}},
});

}  // namespace
}  // namespace Scenes::Games::old::Falling
