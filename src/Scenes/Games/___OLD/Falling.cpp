/*
 * Enters the falling-food game in the legacy registry during static initialisation, with a hook
 * that constructs the game.
 */
#include "Scenes/Games/___OLD/Falling.hpp"

#include "Classes/_____OLD___Games/Falling/Falling.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Falling {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::old_games::Falling::Falling::construct(); }

// Release::Destroy leaves the base rule cleanGame false; LegacyScene::hide does this release
// itself, after the base hide has run.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/falling-objects/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .stopsPhysicsOnHide = true,
    .home = HomePlace::Top,
    .releaseOnHide = Release::Destroy,
    .soundFolder = "Falling",
    .effects = {{"rock-hitting"}, {"rock-falling"}, {"fruit-falling"}, {"fruit-eating"}, {"dino-step"}},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::Falling
