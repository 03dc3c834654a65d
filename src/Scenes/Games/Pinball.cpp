#include "Scenes/Games/Pinball.hpp"

#include "Classes/Games/Pinball/Pinball.hpp"
#include "Scenes/Games/SceneBase.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace Scenes::Games::Pinball {
namespace {

// The table is seen from above: nothing falls. The stop at the hide gives the next game the
// default gravity again.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    engine::physics(engine::rt()).setGravity(0, 0);
    return Classes::Games::Pinball::Pinball::construct();
}

[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .completionEvent = Classes::Games::Pinball::kGameEndEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::Pinball
