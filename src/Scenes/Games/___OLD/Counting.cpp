#include "Scenes/Games/___OLD/Counting.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Counting {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/counting/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .soundFolder = "Counting",
    .effects = {{"dino-appearing"}, {"pop"}, {"right-answer"}, {"smiley"}, {"wrong-answer"},
                 {"numbers-come"}},
    .disposesNothing = true,
});

}  // namespace
}  // namespace Scenes::Games::old::Counting
