#pragma once
// The scene of the space ride on the live game template, with the river ride's deviations: the
// world started in create, no background of the scene's own, the game paused before the
// completion dialog, and a hide that leaves the world running.
namespace Scenes::Games::Space {

inline constexpr const char* kSceneName = "Scenes.Games.Space";

}  // namespace Scenes::Games::Space
