#pragma once
// The legacy scene of the shape-match game.
namespace Scenes::Games::old::ShapeMatch {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.ShapeMatch";

}  // namespace Scenes::Games::old::ShapeMatch
