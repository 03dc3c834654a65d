#include "Scenes/Games/Cleaning.hpp"

#include "Classes/Games/Cleaning/Cleaning.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Cleaning {
namespace {

constexpr double kClearOfPauseButton = 8;

// The stage bar stands at 0.21 H. Where the screen is so narrow that its left end (where each
// stage's icon starts) would lie under the pause button, it goes down to just below the button.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    auto game = Classes::Games::Cleaning::Cleaning::construct();
    const engine::Bounds button = GameScene::pauseButtonArea();
    auto& bar = *game->bar();
    const engine::Bounds b = bar.contentBounds();
    const bool besideTheButton = b.xMin < button.xMax && b.yMin < button.yMax + kClearOfPauseButton;
    if (besideTheButton) bar.y += button.yMax + kClearOfPauseButton - b.yMin;
    return game;
}

// The game draws its own sky, so the template lays no background.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .physics = PhysicsUse::NotUsed,
        .loadInterstitialOnCreate = true,
        .backHandlerBeforeAds = true,
        .hide = {.onWill = true, .onDid = true, .clearPauseDialog = true, .cancelTweens = true, .stopPhysics = false},
        .destroyRemovesGame = true,
        .pause = {.dialogPausesGame = false, .buttonSound = false},
    },
    .completionEvent = Classes::Games::Cleaning::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Cleaning
