/*
 * Enters the dress-up game in the legacy registry during static initialisation, with a hook the
 * scene calls for its game. Of its four effects, pick-up is kept on destroy.
 */
#include "Scenes/Games/___OLD/DressUp.hpp"

#include "Classes/_____OLD___Games/DressUp/DressUp.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::DressUp {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    auto game = std::make_shared<Classes::old_games::DressUp::DressUp>(scene.W(), scene.H());
    // A second step on the concrete type, done here because the caller receives only a GameObject
    // pointer.
    game->construct();
    return game;
}

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/dressup/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Top,
    .soundFolder = "DressUp",
    .effects = {{"appearing"}, {"right-placed"}, {"wrong-placed"}, {"pick-up"}},
    .keptOnDestroy = {"pick-up"},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::DressUp
