#pragma once
// The scene of the stepping stones (docs/games/SteppingStones.md).
namespace Scenes::Games::Jump {

inline constexpr const char* kSceneName = "Scenes.Games.Jump";

}  // namespace Scenes::Games::Jump
