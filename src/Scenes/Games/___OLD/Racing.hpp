#pragma once
// The legacy scene of the racing game.
namespace Scenes::Games::old::Racing {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Racing";

}  // namespace Scenes::Games::old::Racing
