#include "Scenes/Games/JumpUp.hpp"

#include "Classes/Games/JumpUp/Jumping.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::JumpUp {
namespace {

// The room kept under the arrows' top line.
constexpr double kBottomMargin = 70;

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    return Classes::Games::JumpUp::Jumping::construct(kBottomMargin);
}

// The pause dialog only covers the climb: a landing, a fall or the finish under way runs on. The
// hide cancels the tweens and marks the game cleaned, so that its waits do nothing more.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.background = "Assets/Images/Games/JumpUp/Background.png",
              .physics = PhysicsUse::NotUsed,
              .backHandlerBeforeAds = true,
              .hide = {.stopPhysics = false},
              .destroyRemovesGame = true,
              .pause = {.dialogPausesGame = false}},
    .completionEvent = Classes::Games::JumpUp::kGameFinishedEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::JumpUp
