#pragma once
// The scene of the pull game on the live game template. Not built
// yet: it follows the template, and its declaration has no build hook, so its card logs one
// line and the menu stays.
namespace Scenes::Games::Pinball {

inline constexpr const char* kSceneName = "Scenes.Games.Pinball";

}  // namespace Scenes::Games::Pinball
