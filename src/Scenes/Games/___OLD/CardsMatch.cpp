/*
 * Enters the card-matching game in the legacy registry during static initialisation; the scene
 * made from the row calls the hook to get its game. Two of its eight effects are kept on destroy,
 * so disposedNames returns the other six.
 */
#include "Scenes/Games/___OLD/CardsMatch.hpp"

#include "Classes/_____OLD___Games/CardsMatch/CardsMatch.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::CardsMatch {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    // The game takes its size from the scene's content area, so the hook needs the scene that is
    // being built.
    return std::make_shared<Classes::old_games::CardsMatch::CardsMatch>(scene.W(), scene.H());
}

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/cards-matching/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Bottom,
    .soundFolder = "CardsMatch",
    .effects = {{"wrong-placed"}, {"card-pop-on-off"}, {"pick-up"}, {"right-placed"}, {"cards-falling"},
                 {"cards-appearing"}, {"bottom-shadow-appearing"}, {"bottom-left-card-appearing"}},
    .keptOnDestroy = {"card-pop-on-off", "pick-up"},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::CardsMatch
