/*
 * Declares the space ride while the program's statics are initialised: a hook that constructs the
 * game and a row of rules. Its completion event is the river ride's constant, not one of its own.
 */
#include "Scenes/Games/Space.hpp"

#include "Classes/Games/Space/Space.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Space {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::Space::Space::construct(); }

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.backHandlerBeforeAds = true, .hide = {.stopPhysics = false}, .pause = {.beforeCompletion = true}},
    .completionEvent = Classes::Games::RiverRide::kGameOverEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Space
