#pragma once
// The scene of the tower climb (docs/games/TowerClimb.md).
namespace Scenes::Games::JumpUp {

inline constexpr const char* kSceneName = "Scenes.Games.JumpUp";

}  // namespace Scenes::Games::JumpUp
