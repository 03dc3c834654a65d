#include "Scenes/Games/___OLD/TapDino.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::TapDino {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/tap-the-dino/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .soundFolder = "TapDino",
    .effects = {{"trap"}, {"bomb"}, {"horn"}, {"show"}, {"unhit-dino-going-back"}, {"rocks-appearing"},
                 {"hitting-dino"}, {"dino-appearing"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}},
});

}  // namespace
}  // namespace Scenes::Games::old::TapDino
