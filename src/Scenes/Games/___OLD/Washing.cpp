#include "Scenes/Games/___OLD/Washing.hpp"

#include "Classes/_____OLD___Games/Washing/Washing.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Washing {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::old_games::Washing::Washing::construct(); }

// The row of the legacy template. Its hide calls the game's destroy, which stops the sponge's
// or the hose's loop when the scene is left in the middle of a drag.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/washing/washing-bg.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .releaseOnHide = Release::Destroy,
    .soundFolder = "Washing",
    .effects = {{"show_sponge"}, {"show_hose"}, {"bubbles", "Assets/Sounds/Washing/bubbles1.mp3"},
                 {"hose"}, {"sparkle"}, {"soap_finish"}},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::Washing
