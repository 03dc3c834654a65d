#pragma once
// The scene of the colour flip on the live game template: its backdrop, the game, and the
// completion dialog on the game's onGameEnd.
namespace Scenes::Games::Color {

inline constexpr const char* kSceneName = "Scenes.Games.Color";

}  // namespace Scenes::Games::Color
