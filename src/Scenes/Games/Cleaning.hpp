#pragma once
// The scene of the pony washing on the live game template. Not built yet: its declaration holds only
// where the scene differs from the template, so its card logs one line and the menu stays.
namespace Scenes::Games::Cleaning {

inline constexpr const char* kSceneName = "Scenes.Games.Cleaning";

}  // namespace Scenes::Games::Cleaning
