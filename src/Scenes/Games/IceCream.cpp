#include "Scenes/Games/IceCream.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::IceCream {
namespace {

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.hide = {.cleanGame = false}},
});

}  // namespace
}  // namespace Scenes::Games::IceCream
