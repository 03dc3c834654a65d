#pragma once
// The legacy scene of the cards-match game.
namespace Scenes::Games::old::CardsMatch {

inline constexpr const char* kSceneName = "Scenes.Games.___OLD.CardsMatch";

}  // namespace Scenes::Games::old::CardsMatch
