#pragma once
// The scene of the fruit slicing on the live game template. Not built yet: its declaration holds only
// where the scene differs from the template, so its card logs one line and the menu stays.
namespace Scenes::Games::FruitNinja {

inline constexpr const char* kSceneName = "Scenes.Games.FruitNinja";

}  // namespace Scenes::Games::FruitNinja
