#pragma once
// The scene of the jumping game on the live game template. Not built
// yet: it follows the template, and its declaration has no build hook, so its card logs one
// line and the menu stays.
namespace Scenes::Games::Jump {

inline constexpr const char* kSceneName = "Scenes.Games.Jump";

}  // namespace Scenes::Games::Jump
