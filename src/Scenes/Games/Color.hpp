#pragma once
// The scene of the colour game on the live game template. Not built yet: its declaration holds only
// where the scene differs from the template, so its card logs one line and the menu stays.
namespace Scenes::Games::Color {

inline constexpr const char* kSceneName = "Scenes.Games.Color";

}  // namespace Scenes::Games::Color
