#include "Scenes/Games/Running.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::Running {
namespace {

[[maybe_unused]] const bool declared = declareGame({.scene = kSceneName});

}  // namespace
}  // namespace Scenes::Games::Running
