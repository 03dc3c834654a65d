#include "Scenes/Games/FruitNinja.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::FruitNinja {
namespace {

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .physics = PhysicsUse::StartedByGame,
        .immersiveOnShow = true,
        .hide = {.onWill = false, .onDid = true, .clearPauseDialog = true, .cancelTimers = true, .stopListening = true},
        .destroyRemovesGame = true,
        .pause = {.beforeCompletion = true},
    },
});

}  // namespace
}  // namespace Scenes::Games::FruitNinja
