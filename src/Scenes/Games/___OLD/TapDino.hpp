#pragma once
// The legacy scene of the tap-the-dinosaur game.
namespace Scenes::Games::old::TapDino {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.TapDino";

}  // namespace Scenes::Games::old::TapDino
