#include "Scenes/Games/___OLD/CardsMatch.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::CardsMatch {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/cards-matching/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Bottom,
    .soundFolder = "CardsMatch",
    .effects = {{"wrong-placed"}, {"card-pop-on-off"}, {"pick-up"}, {"right-placed"}, {"cards-falling"},
                 {"cards-appearing"}, {"bottom-shadow-appearing"}, {"bottom-left-card-appearing"}},
    .keptOnDestroy = {"card-pop-on-off", "pick-up"},
});

}  // namespace
}  // namespace Scenes::Games::old::CardsMatch
