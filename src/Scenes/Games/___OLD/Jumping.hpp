#pragma once
// The legacy scene of the older stepping-stone game.
namespace Scenes::Games::old::Jumping {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Jumping";

}  // namespace Scenes::Games::old::Jumping
