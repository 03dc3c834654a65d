#include "Scenes/Games/___OLD/Racing.hpp"

#include "Classes/_____OLD___Games/Racing/Racing.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Racing {
namespace {

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .physics = PhysicsUse::StartedInCreate,
    .home = HomePlace::Top,
    .showOnDid = false,
    .releaseOnHide = Release::Clean,
    .soundFolder = "Racing",
    .effects = {{"car-hit-skid"}, {"finish-line"}, {"moving-sideways-Left"}, {"moving-sideways-Right"},
                 {"Racing-Loop", "Assets/Sounds/Racing/Racing-Loop_01.wav"}},
    .disposesNothing = true,
    .build = [](SceneBase&) { return Classes::old_games::Racing::buildForScene(); },
});

}  // namespace
}  // namespace Scenes::Games::old::Racing
