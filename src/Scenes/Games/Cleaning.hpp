#pragma once
// The scene of the pony washing on the live game template: the game runs on under the pause
// dialog, and the pause button is silent (docs/games/Cleaning.md).
namespace Scenes::Games::Cleaning {

inline constexpr const char* kSceneName = "Scenes.Games.Cleaning";

}  // namespace Scenes::Games::Cleaning
