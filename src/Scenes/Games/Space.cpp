#include "Scenes/Games/Space.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::Space {
namespace {

[[maybe_unused]] const bool declared = declareGame({.scene = kSceneName});

}  // namespace
}  // namespace Scenes::Games::Space
