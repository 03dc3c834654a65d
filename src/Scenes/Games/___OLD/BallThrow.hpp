#pragma once
// The legacy scene of the ball-throw game, its host: no screen of the app leads there.
namespace Scenes::Games::old::BallThrow {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.BallThrow";

}  // namespace Scenes::Games::old::BallThrow
