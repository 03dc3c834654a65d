#include "Scenes/Games/Color.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::Color {
namespace {

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .background = "Assets/Images/Games/Color/Background.png",
        .hide = {.cleanGame = false},
    },
});

}  // namespace
}  // namespace Scenes::Games::Color
