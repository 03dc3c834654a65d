/*
 * Enters the older stepping-stone game in the legacy registry during static initialisation, with a
 * hook that constructs the game.
 */
#include "Scenes/Games/___OLD/Jumping.hpp"

#include "Classes/_____OLD___Games/Jumping/Jumping.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Jumping {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    return Classes::old_games::Jumping::Jumping::construct();
}

// No background is given, so that rule stays empty. The sound folder, JumpDino, differs from the
// scene's name.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .grayRectToFront = true,
    .soundFolder = "JumpDino",
    .effects = {{"dino-fall-in-water"}, {"dino-go-back-from-water"}, {"JumpA1"}, {"JumpA2"},
                 {"swimming-dino"}},
    .disposesNothing = true,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::Jumping
