/*
 * Declares the shape-match row and supplies the builder that makes its game at the size of the
 * scene it is given.
 */
#include "Scenes/Games/___OLD/ShapeMatch.hpp"

#include "Classes/_____OLD___Games/ShapeMatch/ShapeMatch.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::ShapeMatch {
namespace {

// Works in two steps: the constructor takes the scene's width and height, and construct runs once
// a shared pointer already owns the object.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    auto game = std::make_shared<Classes::old_games::ShapeMatch::ShapeMatch>(scene.W(), scene.H());
    game->construct();
    return game;
}

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/shape-match/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Bottom,
    .soundFolder = "ShapeMatch",
    .effects = {{"wrong-placed"}, {"pick-up"}, {"right-placed"}, {"dino-coming-from-right"}},
    .keptOnDestroy = {"pick-up"},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::ShapeMatch
