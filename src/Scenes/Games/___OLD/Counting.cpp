/*
 * Enters the counting game in the legacy registry during static initialisation, with a hook that
 * hands the scene a constructed game.
 */
#include "Scenes/Games/___OLD/Counting.hpp"

#include "Classes/_____OLD___Games/Counting/Counting.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Counting {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    return Classes::old_games::Counting::Counting::construct();
}

// disposesNothing makes disposedNames return an empty list, so destroy gets none of the six
// effects to dispose.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/counting/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .soundFolder = "Counting",
    .effects = {{"dino-appearing"}, {"pop"}, {"right-answer"}, {"smiley"}, {"wrong-answer"},
                 {"numbers-come"}},
    .disposesNothing = true,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::Counting
