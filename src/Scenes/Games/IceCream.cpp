#include "Scenes/Games/IceCream.hpp"

#include "Classes/Games/IceCream/IceCream.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::IceCream {
namespace {

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    return Classes::Games::IceCream::IceCream::construct();
}

// The game draws its own backdrop. The hide cancels every tween and marks the game cleaned,
// which ends the win's wait; the game's clean is not called.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.hide = {.cleanGame = false}},
    .completionEvent = Classes::Games::IceCream::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::IceCream
