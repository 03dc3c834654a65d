#include "Scenes/Games/Pinball.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::Pinball {
namespace {

[[maybe_unused]] const bool declared = declareGame({.scene = kSceneName});

}  // namespace
}  // namespace Scenes::Games::Pinball
