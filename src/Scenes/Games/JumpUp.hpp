#pragma once
// The scene of the jump-up game on the live game template. Not built
// yet: it follows the template, and its declaration has no build hook, so its card logs one
// line and the menu stays.
namespace Scenes::Games::JumpUp {

inline constexpr const char* kSceneName = "Scenes.Games.JumpUp";

}  // namespace Scenes::Games::JumpUp
