#include "Scenes/Games/___OLD/Bubbles.hpp"

#include "Classes/_____OLD___Games/Bubbles/Bubbles.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Bubbles {
namespace {

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/bubbles/background.png",
    .physics = PhysicsUse::StartedInCreate,
    .stopsPhysicsOnHide = true,
    .home = HomePlace::Bottom,
    .destroyOnDestroy = true,
    .soundFolder = "Bubbles",
    .effects = {{"fruit-eating"}, {"fruit-appearing", "Assets/Sounds/Bubbles/fruit-appeaing.mp3"},
                 {"dino1"}, {"dino2"}, {"bubbleball-touch"}},
    .build = [](SceneBase&) { return Classes::old_games::Bubbles::buildForScene(); },
});

}  // namespace
}  // namespace Scenes::Games::old::Bubbles
