#include "Scenes/Games/Jump.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::Jump {
namespace {

[[maybe_unused]] const bool declared = declareGame({.scene = kSceneName});

}  // namespace
}  // namespace Scenes::Games::Jump
