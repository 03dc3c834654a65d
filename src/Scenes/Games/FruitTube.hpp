#pragma once
// The scene of the fruit pipe on the live game template: its declaration holds where the scene
// differs from the template (its fifteen effects, the names its destroy frees) and builds the
// game, whose end event is "onGameOver".
#include <string>
#include <utility>
#include <vector>

namespace Scenes::Games::FruitTube {

inline constexpr const char* kSceneName = "Scenes.Games.FruitTube";

// The effects the scene registers in its create: name and file.
const std::vector<std::pair<std::string, std::string>>& effects();
// The names its destroy frees: "loop" and "eat" were never registered, and "bite1" to "bite4"
// stay for the rest of the run.
const std::vector<std::string>& disposals();

}  // namespace Scenes::Games::FruitTube
