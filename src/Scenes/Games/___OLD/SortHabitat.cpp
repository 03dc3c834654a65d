#include "Scenes/Games/___OLD/SortHabitat.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::SortHabitat {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/sorting-habitat/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .soundFolder = "SortHabitat",
    .effects = {{"wrong"}, {"pick-up"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"more-appearing"},
                 {"right"}},
    .keptOnDestroy = {"pick-up"},
});

}  // namespace
}  // namespace Scenes::Games::old::SortHabitat
