#pragma once
// The candy catch's scene on the game template: the physics world, the background, the ground
// strip, and the game with its sack on the strip.
#include "engine/Scene.hpp"

namespace Scenes::Games::CandyCatch {

inline constexpr const char* kSceneName = "Scenes.Games.CandyCatch";

void registerScene(engine::SceneManager& scenes);

}  // namespace Scenes::Games::CandyCatch
