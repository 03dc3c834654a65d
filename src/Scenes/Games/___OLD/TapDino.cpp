/*
 * Declares the tap-the-dinosaur row, with a builder that passes the scene's size to the game's own
 * factory.
 */
#include "Scenes/Games/___OLD/TapDino.hpp"

#include "Classes/_____OLD___Games/TapDino/TapDino.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::TapDino {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    return Classes::old_games::TapDino::TapDino::construct(scene.W(), scene.H());
}

// Runs as a static initializer, so the row is declared without any call from elsewhere; the scene
// name is a compile-time constant and needs no initialization order.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/tap-the-dino/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .soundFolder = "TapDino",
    .effects = {{"trap"}, {"bomb"}, {"horn"}, {"show"}, {"unhit-dino-going-back"}, {"rocks-appearing"},
                 {"hitting-dino"}, {"dino-appearing"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::TapDino
