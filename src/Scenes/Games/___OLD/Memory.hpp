#pragma once
// The legacy scene of the memory game.
namespace Scenes::Games::old::Memory {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Memory";

}  // namespace Scenes::Games::old::Memory
