#include "Scenes/Games/___OLD/Racing.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Racing {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Top,
    .showOnDid = false,
    .releaseOnHide = Release::Clean,
    .soundFolder = "Racing",
    .effects = {{"car-hit-skid"}, {"finish-line"}, {"moving-sideways-Left"}, {"moving-sideways-Right"},
                 {"Racing-Loop", "Assets/Sounds/Racing/Racing-Loop_01.wav"}},
    .disposesNothing = true,
});

}  // namespace
}  // namespace Scenes::Games::old::Racing
