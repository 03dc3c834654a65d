#pragma once
// The legacy scene of the habitat-sorting game.
namespace Scenes::Games::old::SortHabitat {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.SortHabitat";

}  // namespace Scenes::Games::old::SortHabitat
