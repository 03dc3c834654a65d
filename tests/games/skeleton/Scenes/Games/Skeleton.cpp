#include "Scenes/Games/Skeleton.hpp"

#include "Classes/Games/Skeleton/Skeleton.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Skeleton {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::Skeleton::Skeleton::construct(); }

// Everything the app knows of the game: its scene, where the scene differs from the template,
// its completion event and its hooks.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.background = "Assets/Images/MainMenu/background.png", .physics = PhysicsUse::NotUsed},
    .completionEvent = Classes::Games::Skeleton::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Skeleton
