#pragma once
// The legacy scene of the counting game.
namespace Scenes::Games::old::Counting {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Counting";

}  // namespace Scenes::Games::old::Counting
