/*
 * Declares the fruit pipe as the program starts and supplies its two sound lists. The
 * declaration's initialiser calls both list functions and copies the results into the rules. The
 * template then registers the effects in create, before the build hook runs, and frees the
 * disposals in destroy.
 */
#include "Scenes/Games/FruitTube.hpp"

#include "AppContext.hpp"
#include "Classes/Games/FruitTube/Pipe.hpp"
#include "Scenes/Games/GameDeclaration.hpp"
#include "Scenes/Games/SceneBase.hpp"

namespace Scenes::Games::FruitTube {

const std::vector<std::pair<std::string, std::string>>& effects() {
    // Made on the first call, so the list is ready even when that call comes from a
    // namespace-scope initialiser.
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::vector<std::pair<std::string, std::string>> made;
        // The name is also the file's stem: "bite1" gives
        // "Assets/Images/Games/FruitTube/Sounds/bite1.mp3".
        for (const char* name : {"pipe-flap-open", "monster-touch-to-eat-1", "monster-touch-to-eat-2",
                                 "monster-touch-to-eat-3", "monster-touch-egg-still-rolling", "monster-shaking-wrong-1",
                                 "monster-shaking-wrong-2", "egg-hitting-other-egg", "egg-falling-not-eaten",
                                 "egg-falling-into-mouth", "egg-coming", "bite1", "bite2", "bite3", "bite4"})
            made.emplace_back(name, std::string("Assets/Images/Games/FruitTube/Sounds/") + name + ".mp3");
        return made;
    }();
    return list;
}

const std::vector<std::string>& disposals() {
    static const std::vector<std::string> names = {
        "pipe-flap-open",          "monster-touch-to-eat-3",  "monster-touch-to-eat-1", "monster-touch-to-eat-2",
        "monster-touch-egg-still-rolling", "monster-shaking-wrong-1", "loop", "monster-shaking-wrong-2",
        "egg-hitting-other-egg",   "egg-falling-not-eaten",   "egg-falling-into-mouth", "egg-coming", "eat"};
    return names;
}

namespace {

// The game is also kept, weakly, as the app's current fruit pipe.
std::shared_ptr<Classes::Games::GameObject> buildGame(SceneBase&) {
    auto game = Classes::Games::FruitTube::Pipe::construct();
    ctx().game = game;
    return game;
}

// With the hide in "did" only, tweens outside this scene's view are left alone. The game is marked
// cleaned, but its clean is not called.
[[maybe_unused]] const bool declared = declareGame({
    .scene = kSceneName,
    .rules = {
        .background = "Assets/Images/Games/FruitTube/Background.png",
        .physics = PhysicsUse::StartedByGame,
        .immersiveOnShow = true,
        .hide = {.onWill = false, .onDid = true, .cancelTimers = true, .cleanGame = false},
        .effects = effects(),
        .disposedOnDestroy = disposals(),
        .pause = {.beforeCompletion = true},
    },
    .completionEvent = Classes::Games::FruitTube::kGameOverEvent,
    .build = buildGame,
});

}  // namespace
}  // namespace Scenes::Games::FruitTube
