#pragma once
// The legacy scene of the bubbles game.
namespace Scenes::Games::old::Bubbles {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Bubbles";

}  // namespace Scenes::Games::old::Bubbles
