#include "Scenes/Games/CandyCatch.hpp"

#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/CandyCatch.hpp"
#include "Scenes/Games/GameScene.hpp"

namespace Scenes::Games::CandyCatch {
namespace {

constexpr double kGroundScale = 1.5, kGroundHeight = 49;

// The ground strip, centred across the screen with its top 1.5 x 49 above the bottom.
void addGround(GameScene& scene) {
    auto ground = Assets::Images::Games::CandyCatch::frameImage(scene.view(), "bottom");
    ground->name = "ground";
    ground->xScale = ground->yScale = kGroundScale;
    ground->anchorX = 0.5, ground->anchorY = 0;
    ground->x = scene.W() / 2;
    ground->y = scene.H() - kGroundScale * kGroundHeight;
}

}  // namespace

void registerScene(engine::SceneManager& scenes) {
    GameSetup setup;
    setup.completionEvent = Classes::Games::CandyCatch::kGameEndEvent;
    setup.decorate = addGround;
    // The sack's base line lies a third of the way down the ground strip.
    setup.build = [](GameScene& scene) { return Classes::Games::CandyCatch::CandyCatch::construct(scene.H() - kGroundHeight); };
    registerGameScene(scenes, kSceneName, setup);
}

}  // namespace Scenes::Games::CandyCatch
