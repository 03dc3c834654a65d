#pragma once
// The legacy scene of the washing game.
namespace Scenes::Games::old::Washing {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Washing";

}  // namespace Scenes::Games::old::Washing
