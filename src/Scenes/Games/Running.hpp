#pragma once
// The scene of the three-lane race on the live game template: the game draws its own
// background and uses no physics; its hide runs in both phases and destroy removes the game.
namespace Scenes::Games::Running {

inline constexpr const char* kSceneName = "Scenes.Games.Running";

}  // namespace Scenes::Games::Running
