#pragma once
// The legacy scene of the falling-food game.
namespace Scenes::Games::old::Falling {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Falling";

}  // namespace Scenes::Games::old::Falling
