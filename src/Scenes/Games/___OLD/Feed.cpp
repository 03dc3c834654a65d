/*
 * Enters the feeding game in the legacy registry during static initialisation, with a hook that
 * constructs the game.
 */
#include "Scenes/Games/___OLD/Feed.hpp"

#include "Classes/_____OLD___Games/Feeding/Feeding.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Feed {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::old_games::Feeding::Feeding::construct(); }

// Release::Clean becomes the base rule cleanGame, so the base hide does it. Three of the ten
// effects are kept on destroy; pick-up takes the shared file, not one under Feeding.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/feed-the-dino/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .releaseOnHide = Release::Clean,
    .soundFolder = "Feeding",
    .effects = {{"wrong-food"}, {"food-come"}, {"question-disappearing"}, {"pick-up"}, {"dino1"},
                 {"dino2"}, {"eating"}, {"question-appearing"}, {"right-food"}, {"tail-faster"}},
    .keptOnDestroy = {"food-come", "question-disappearing", "pick-up"},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::Feed
