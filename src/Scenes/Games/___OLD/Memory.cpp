#include "Scenes/Games/___OLD/Memory.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Memory {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/memory/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .showOnDid = false,
    .activityIndicatorOff = true,
    .soundFolder = "Memory",
    .effects = {{"eggs-2wrong-close"}, {"egg-open"}, {"egg-match-correct"}, {"egg-appearing"}, {"1"},
                 {"2"}, {"3"}, {"4"}, {"5"}, {"6"}},
    .keptOnDestroy = {"egg-appearing"},
});

}  // namespace
}  // namespace Scenes::Games::old::Memory
