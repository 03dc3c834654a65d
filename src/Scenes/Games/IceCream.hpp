#pragma once
// The scene of the ice-cream game on the live game template: the game (which draws its own
// backdrop) and the completion dialog on the game's onGameEnd.
namespace Scenes::Games::IceCream {

inline constexpr const char* kSceneName = "Scenes.Games.IceCream";

}  // namespace Scenes::Games::IceCream
