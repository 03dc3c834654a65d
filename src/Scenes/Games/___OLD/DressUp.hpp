#pragma once
// The legacy scene of the dress-up game.
namespace Scenes::Games::old::DressUp {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.DressUp";

}  // namespace Scenes::Games::old::DressUp
