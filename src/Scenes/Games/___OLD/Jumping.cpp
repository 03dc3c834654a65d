#include "Scenes/Games/___OLD/Jumping.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Jumping {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .grayRectToFront = true,
    .soundFolder = "JumpDino",
    .effects = {{"dino-fall-in-water"}, {"dino-go-back-from-water"}, {"JumpA1"}, {"JumpA2"},
                 {"swimming-dino"}},
    .disposesNothing = true,
});

}  // namespace
}  // namespace Scenes::Games::old::Jumping
