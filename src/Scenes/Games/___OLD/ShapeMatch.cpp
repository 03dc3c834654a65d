#include "Scenes/Games/___OLD/ShapeMatch.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::ShapeMatch {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/shape-match/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Bottom,
    .soundFolder = "ShapeMatch",
    .effects = {{"wrong-placed"}, {"pick-up"}, {"right-placed"}, {"dino-coming-from-right"}},
    .keptOnDestroy = {"pick-up"},
});

}  // namespace
}  // namespace Scenes::Games::old::ShapeMatch
