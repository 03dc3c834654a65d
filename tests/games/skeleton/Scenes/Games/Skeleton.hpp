#pragma once
// The skeleton game's scene on the live game template: a background and the game.
namespace Scenes::Games::Skeleton {

inline constexpr const char* kSceneName = "Scenes.Games.Skeleton";

}  // namespace Scenes::Games::Skeleton
