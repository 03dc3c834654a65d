#include "Scenes/Games/CandyCatch.hpp"

#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "Classes/Games/CandyCatch/CandyCatch.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::CandyCatch {
namespace {

constexpr double kGroundScale = 1.5, kGroundHeight = 49;

// The ground strip, centred across the screen with its top 1.5 x 49 above the bottom.
void addGround(SceneBase& scene) {
    auto ground = Assets::Images::Games::CandyCatch::CandyCatch().image(scene.view(), "bottom");
    ground->name = "ground";
    ground->xScale = ground->yScale = kGroundScale;
    ground->anchorX = 0.5, ground->anchorY = 0;
    ground->x = scene.W() / 2;
    ground->y = scene.H() - kGroundScale * kGroundHeight;
}

// The sack's base line lies a third of the way down the ground strip.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase& scene) {
    return Classes::Games::CandyCatch::CandyCatch::construct(scene.H() - kGroundHeight);
}

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.background = "Assets/Images/Games/CandyCatch/Background.png"},
    .completionEvent = Classes::Games::CandyCatch::kGameEndEvent,
    .build = buildGame,
    .decorate = addGround,
});

}  // namespace
}  // namespace Scenes::Games::CandyCatch
