#include "Scenes/Games/Cleaning.hpp"

#include "Classes/Games/Cleaning/Cleaning.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Cleaning {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::Cleaning::Cleaning::construct(); }

// The game draws its own sky, so the template lays no background.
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
    .completionEvent = Classes::Games::Cleaning::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Cleaning
