#include "Scenes/Games/JumpUp.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::JumpUp {
namespace {

[[maybe_unused]] const bool declared = declareGame({.scene = kSceneName});

}  // namespace
}  // namespace Scenes::Games::JumpUp
