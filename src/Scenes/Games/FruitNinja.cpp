/*
 * Enters the fruit slicing in the game registry as the program starts; the template calls the
 * build hook later, in each create.
 */
#include "Scenes/Games/FruitNinja.hpp"

#include "Classes/Games/FruitNinja/Ninja.hpp"
#include "Scenes/Games/GameDeclaration.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::FruitNinja {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::FruitNinja::Ninja::construct(); }

// The hide acts only in "did", so it cancels just the tweens within this scene's view. It also
// stops physics, by default, though create did not start it.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .physics = PhysicsUse::StartedByGame,
        .immersiveOnShow = true,
        .hide = {.onWill = false, .onDid = true, .clearPauseDialog = true, .cancelTimers = true, .stopListening = true},
        .destroyRemovesGame = true,
        .pause = {.beforeCompletion = true},
    },
    .completionEvent = Classes::Games::FruitNinja::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::FruitNinja
