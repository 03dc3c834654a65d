/*
 * Declares the tap-the-fly row and the builder that its scene name leads to.
 */
#include "Scenes/Games/___OLD/TapFly.hpp"

#include "Classes/_____OLD___Games/TapFly/TapFly.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::TapFly {
namespace {

// Unlike a make_shared builder, this needs no second step, as the static construct returns the
// game itself.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    return Classes::old_games::TapFly::TapFly::construct(scene.W(), scene.H());
}

// The flag only gives the declaring call a place to run at namespace scope.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/tap-fly/Background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .releaseOnHide = Release::Clean,
    .soundFolder = "TapFly",
    .effects = {{"cloud-puff"}, {"fly1"}, {"fly2"}, {"fly3"}, {"hit1"}, {"hit2"}},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::TapFly
