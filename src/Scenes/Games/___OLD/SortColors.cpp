#include "Scenes/Games/___OLD/SortColors.hpp"

#include "Classes/_____OLD___Games/SortColors/SortColors.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Scenes::Games::old::SortColors {
namespace {

// The band over the background: as wide as the screen, 500 high, from half the screen's height,
// under the game.
void band(SceneBase& scene) {
    auto r = engine::newRect(scene.view(), 0, scene.H() / 2, scene.W(), 500);
    r->anchorX = r->anchorY = 0;
    r->x = 0;
    r->y = scene.H() / 2;
    r->setFillColor(engine::Color::rgb255(0x27, 0x6A, 0x53));
}

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    auto game = std::make_shared<Classes::old_games::SortColors::SortColors>(scene.W(), scene.H());
    game->construct();
    return game;
}

// The row of the legacy template.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/sorting-colors/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Top,
    .releaseOnHide = Release::Destroy,
    .soundFolder = "SortColors",
    .effects = {{"wrong-placed"}, {"pick-up"}, {"right-placed"}, {"right-dino-going-inside-pipe"},
                 {"chain-loop", "Assets/Sounds/SortColors/chain-loop.wav"}},
    .keptOnDestroy = {"pick-up"},
    .build = buildGame,
    .decorate = band,
});

}  // namespace
}  // namespace Scenes::Games::old::SortColors
