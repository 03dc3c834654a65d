#include "Scenes/Games/___OLD/Washing.hpp"

#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Washing {
namespace {

// The row of the legacy template; the game is not built yet (no build hook).
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/washing/washing-bg.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .soundFolder = "Washing",
    .effects = {{"show_sponge"}, {"show_hose"}, {"bubbles", "Assets/Sounds/Washing/bubbles1.mp3"},
                 {"hose"}, {"sparkle"}, {"soap_finish"}},
});

}  // namespace
}  // namespace Scenes::Games::old::Washing
