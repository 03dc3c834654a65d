#include "Scenes/Games/___OLD/BallThrow.hpp"

#include "Classes/_____OLD___Games/BallThrow/BallThrow.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::BallThrow {
namespace {

// The host the game never had: a plain sky behind the ledges, the home button at the top, the
// panels as for the others; the game starts the world itself, and on hide it is cleaned (which
// ends a flick under way) and the world stops.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/ball-throw/background.png",
    .physics = PhysicsUse::StartedByGame,
    .stopsPhysicsOnHide = true,
    .home = HomePlace::Top,
    .showOnDid = false,
    .releaseOnHide = Release::Clean,
    .soundFolder = "BallThrow",
    .effects = {{"ball-in"}, {"throw"}, {"hit"}, {"dino-appear"}},
    .build = [](SceneBase&) { return Classes::old_games::BallThrow::buildForScene(); },
});

}  // namespace
}  // namespace Scenes::Games::old::BallThrow
