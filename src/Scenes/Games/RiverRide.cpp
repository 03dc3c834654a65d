#include "Scenes/Games/RiverRide.hpp"

#include "Scenes/Games/GameDeclaration.hpp"

namespace Scenes::Games::RiverRide {
namespace {

[[maybe_unused]] const bool declared = declareGame({.scene = kSceneName});

}  // namespace
}  // namespace Scenes::Games::RiverRide
