#include "Scenes/Games/Color.hpp"

#include "Classes/Games/Color/Color.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Color {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) { return Classes::Games::Color::Color::construct(); }

// The game has no clean of its own: the hide marks it cleaned, which ends the wait between grids.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .background = "Assets/Images/Games/Color/Background.png",
        .hide = {.cleanGame = false},
    },
    .completionEvent = Classes::Games::Color::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Color
