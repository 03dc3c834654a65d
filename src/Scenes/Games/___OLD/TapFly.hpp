#pragma once
// The legacy scene of the tap-the-fly game.
namespace Scenes::Games::old::TapFly {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.TapFly";

}  // namespace Scenes::Games::old::TapFly
