#pragma once
// The scene of the running game on the live game template. Not built
// yet: it follows the template, and its declaration has no build hook, so its card logs one
// line and the menu stays.
namespace Scenes::Games::Running {

inline constexpr const char* kSceneName = "Scenes.Games.Running";

}  // namespace Scenes::Games::Running
