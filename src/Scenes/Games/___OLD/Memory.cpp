/*
 * Declares the memory game's row, which ties its scene name, background, sounds and builder
 * together for the legacy template.
 */
#include "Scenes/Games/___OLD/Memory.hpp"

#include "Classes/_____OLD___Games/Memory/Memory.hpp"
#include "Scenes/Games/___OLD/LegacyDeclaration.hpp"

namespace Scenes::Games::old::Memory {
namespace {

// The scene goes unused because this game's construct takes no size.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    return Classes::old_games::Memory::Memory::construct();
}

// Exists for its initializer, which makes the declaration during static initialization; nothing
// here reads the value.
[[maybe_unused]] const bool declared = declareLegacyGame({
    .scene = kSceneName,
    .background = "Assets/Images/Games/memory/background.png",
    .physics = PhysicsUse::NotUsed,
    .home = HomePlace::Bottom,
    .showOnDid = false,
    .activityIndicatorOff = true,
    .soundFolder = "Memory",
    .effects = {{"eggs-2wrong-close"}, {"egg-open"}, {"egg-match-correct"}, {"egg-appearing"}, {"1"},
                 {"2"}, {"3"}, {"4"}, {"5"}, {"6"}},
    .keptOnDestroy = {"egg-appearing"},
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::old::Memory
