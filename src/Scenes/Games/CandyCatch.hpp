#pragma once
// The candy catch's scene on the live game template: the background, the ground strip, and the
// game with its sack on the strip.
namespace Scenes::Games::CandyCatch {

inline constexpr const char* kSceneName = "Scenes.Games.CandyCatch";

}  // namespace Scenes::Games::CandyCatch
