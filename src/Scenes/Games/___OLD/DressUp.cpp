#include "Scenes/Games/___OLD/DressUp.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::DressUp {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/dressup/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Top,
    .soundFolder = "DressUp",
    .effects = {{"appearing"}, {"right-placed"}, {"wrong-placed"}, {"pick-up"}},
    .keptOnDestroy = {"pick-up"},
});

}  // namespace
}  // namespace Scenes::Games::old::DressUp
