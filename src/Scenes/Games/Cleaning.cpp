#include "Scenes/Games/Cleaning.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::Cleaning {
namespace {

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .physics = PhysicsUse::NotUsed,
        .loadInterstitialOnCreate = true,
        .backHandlerBeforeAds = true,
        .hide = {.onWill = true, .onDid = true, .clearPauseDialog = true, .cancelTweens = true, .stopPhysics = false},
        .destroyRemovesGame = true,
        .pause = {.dialogPausesGame = false, .buttonSound = false},
    },
});

}  // namespace
}  // namespace Scenes::Games::Cleaning
