#pragma once
// The table ball's scene on the live game template: no background of its own (the game draws
// it), a world without gravity started in create, and the game's `onGameEnd`.
namespace Scenes::Games::Pinball {

inline constexpr const char* kSceneName = "Scenes.Games.Pinball";

}  // namespace Scenes::Games::Pinball
