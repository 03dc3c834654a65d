#pragma once
// The scene of the fruit slicing on the live game template: its declaration holds where the
// scene differs from the template and builds the game, which draws its own background.
namespace Scenes::Games::FruitNinja {

inline constexpr const char* kSceneName = "Scenes.Games.FruitNinja";

}  // namespace Scenes::Games::FruitNinja
