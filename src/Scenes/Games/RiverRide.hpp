#pragma once
// The scene of the river ride on the live game template. Not built
// yet: it follows the template, and its declaration has no build hook, so its card logs one
// line and the menu stays.
namespace Scenes::Games::RiverRide {

inline constexpr const char* kSceneName = "Scenes.Games.RiverRide";

}  // namespace Scenes::Games::RiverRide
