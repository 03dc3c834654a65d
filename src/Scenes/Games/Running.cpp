#include "Scenes/Games/Running.hpp"

#include "AppContext.hpp"
#include "Classes/Ads.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::Running {
namespace {

// The pause button's lower edge: the template puts it 20 units under the banner, 56.25 high.
constexpr double kPauseButtonBelowBanner = 20, kPauseButtonHeight = 56.25;

std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    return Classes::Games::Running::Running::construct(ctx().ads->getHeight() + kPauseButtonBelowBanner +
                                                       kPauseButtonHeight);
}

// Both phases of the hide forget the pause dialog, cancel every tween, stop listening for the
// end and clean the game (which is harmless the second time).
constexpr HideRules kHide = {.onWill = true,
                             .onDid = true,
                             .clearPauseDialog = true,
                             .cancelTimers = false,
                             .cancelTweens = true,
                             .stopPhysics = false,
                             .stopListening = true,
                             .cleanGame = true};

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {.physics = PhysicsUse::NotUsed, .hide = kHide, .destroyRemovesGame = true},
    .completionEvent = Classes::Games::Running::kGameOverEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Running
