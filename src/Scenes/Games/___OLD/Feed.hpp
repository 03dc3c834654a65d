#pragma once
// The legacy scene of the feeding game.
namespace Scenes::Games::old::Feed {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.Feed";

}  // namespace Scenes::Games::old::Feed
