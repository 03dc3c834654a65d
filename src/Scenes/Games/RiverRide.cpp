/*
 * Enters the river ride and its rules in the game registry as the program starts; the template
 * builds the game in create, after starting physics.
 */
#include "Scenes/Games/RiverRide.hpp"

#include "Classes/Games/RiverRide/RiverRide.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::RiverRide {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::RiverRide::RiverRide::construct(); }

// The hide keeps its default phase, "will", where it cancels every tween.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.backHandlerBeforeAds = true, .hide = {.stopPhysics = false}, .pause = {.beforeCompletion = true}},
    .completionEvent = Classes::Games::RiverRide::kGameOverEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::RiverRide
