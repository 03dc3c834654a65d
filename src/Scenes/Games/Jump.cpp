#include "Scenes/Games/Jump.hpp"

#include "Classes/Games/Jumping/Jumping.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Jump {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::Jumping::Jumping::construct(); }

// The game draws its own sky. The scene registers the effects, pauses the game under the pause
// dialog and tells it when it has come on screen, which starts its play-time count.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.physics = PhysicsUse::NotUsed,
              .backHandlerBeforeAds = true,
              .showsGameOnDid = true,
              .hide = {.stopPhysics = false},
              .effects = Classes::Games::Jumping::steppingStonesEffects()},
    .completionEvent = Classes::Games::Jumping::kGameOverEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Jump
