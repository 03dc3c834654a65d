#pragma once
// The scene of the river ride on the live game template: the world started in create with its
// default gravity, no background of the scene's own (the game draws the river), the game paused
// before the completion dialog, and a hide that leaves the world running.
namespace Scenes::Games::RiverRide {

inline constexpr const char* kSceneName = "Scenes.Games.RiverRide";

}  // namespace Scenes::Games::RiverRide
