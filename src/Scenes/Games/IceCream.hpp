#pragma once
// The scene of the ice cream on the live game template. Not built yet: its declaration holds only
// where the scene differs from the template, so its card logs one line and the menu stays.
namespace Scenes::Games::IceCream {

inline constexpr const char* kSceneName = "Scenes.Games.IceCream";

}  // namespace Scenes::Games::IceCream
