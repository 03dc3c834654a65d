#pragma once
// The legacy scene of the colour-sorting game.
namespace Scenes::Games::old::SortColors {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.SortColors";

}  // namespace Scenes::Games::old::SortColors
