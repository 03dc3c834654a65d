/*
 * Declares the habitat-sorting row, whose builder turns a scene into a finished game object.
 */
#include "Scenes/Games/___OLD/SortHabitat.hpp"

#include "Classes/_____OLD___Games/SortHabitat/SortHabitat.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::SortHabitat {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    // The size is read from the scene when the builder runs, not when the row is declared, since
    // no scene is at hand during static initialization.
    auto game = std::make_shared<Classes::old_games::SortHabitat::SortHabitat>(scene.W(), scene.H());
    // Must come before the return: the caller gets the game already constructed.
    game->construct();
    return game;
}

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/sorting-habitat/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .soundFolder = "SortHabitat",
    .effects = {{"wrong"}, {"pick-up"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"more-appearing"},
                 {"right"}},
    .keptOnDestroy = {"pick-up"},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::SortHabitat
