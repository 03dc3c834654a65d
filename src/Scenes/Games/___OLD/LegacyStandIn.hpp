#pragma once
// A stand-in game for the legacy rows whose game is not built yet, for trying the legacy form
// by hand, in tours and in the real-window test: the bubble dinosaur in the middle of the
// screen, which ends the game with three stars when tapped. The app registers it only when
// asked (MINIGAMES_STAND_IN_GAMES=1, see main), under every legacy row without a game; a
// script reaches a row with `scene Scenes.Games.___OLD.<Game>`.
namespace engine { class SceneManager; }

namespace Scenes::Games::old {

void registerLegacyStandIns(engine::SceneManager& scenes);

}  // namespace Scenes::Games::old
